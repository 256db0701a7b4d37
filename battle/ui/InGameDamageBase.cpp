#include "battle/ui/InGameDamageBase.h"

#include <string>

#include "battle/pool/BattlePools.h"

namespace Quillmoor::InGame {

namespace {

constexpr const char* RELEASE_CALL = "Release";
/// Seconds of engine time a number stays.
constexpr float SHOW_TIME = 1.0f;

}  // namespace

void InGameDamageBase::Initialize(float damage, Engine::Color color) {
    if (Engine::Text* text = _damageText.Get()) {
        text->SetText(std::to_string(static_cast<int>(damage)));
        text->SetColor(color);
    }
    // A number taken again from the pool starts its own second.
    CancelInvoke(RELEASE_CALL);
    Invoke(RELEASE_CALL, SHOW_TIME, [this] { Release(); });
}

void InGameDamageBase::Release() {
    CancelInvoke(RELEASE_CALL);
    Pool::DamageTextPool::Release(this);
}

}  // namespace Quillmoor::InGame
