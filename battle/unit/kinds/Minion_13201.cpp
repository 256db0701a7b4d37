/*
 * Recolours a minion's body after each hit by the share of HP it has left.
 */
#include "battle/unit/kinds/Minion_13201.h"

#include <algorithm>
#include <cmath>

#include "battle/unit/CharacterInGameStat.h"

namespace Quillmoor::Character {

namespace {

constexpr float TINT_POWER = 0.45454544f;

}  // namespace

void Minion_13201::Hit(IAttacker* attacker, float damage) {
    MinionBase::Hit(attacker, damage);
    ChangeBodyColor();
}

void Minion_13201::ChangeBodyColor() {
    Engine::SpriteRenderer* body = _bodySR.Get();
    if (body == nullptr)
        return;
    const CharacterInGameStat* stat = InGameStat();
    const float max = stat != nullptr ? stat->HPMax() : 0.0f;
    // No maximum reads as full health rather than a colour of NaN.
    const float share = max > 0 ? std::clamp(HPCur() / max, 0.0f, 1.0f) : 1.0f;
    // A power below 1 makes the red rise quickly at first: at half HP x is 0.5 ^ 0.45454544, about
    // 0.73, and the colour is about (1, 0.27, 0.27, 1).
    const float x = std::pow(1.0f - share, TINT_POWER);
    body->SetColor({1.0f, 1.0f - x, 1.0f - x, 1.0f});
}

}  // namespace Quillmoor::Character
