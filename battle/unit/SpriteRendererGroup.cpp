/*
 * Drives the sprite renderers of a unit together, skipping those whose reference no longer
 * resolves. Showing and hiding can be immediate or delayed; both cancel the change still waiting
 * in one shared scope, so the latest request wins.
 */
#include "battle/unit/SpriteRendererGroup.h"

#include "engine/Await.h"
#include "engine/Transform.h"

namespace Quillmoor::Character {
namespace {

constexpr const char* HIT_STATE = "Unit_SpriteContainer_Hit";
constexpr float FACING_THRESHOLD = 0.01f;

}  // namespace

void SpriteRendererGroup::SetColor(Engine::Color color) {
    for (const auto& renderer : _renderers) {
        if (Engine::SpriteRenderer* r = renderer.Get())
            r->SetColor(color);
    }
}

void SpriteRendererGroup::SetEnable(bool isEnable) {
    // A change asked for now wins over one still waiting (a re-spawn over its last death).
    _delayedEnable.Cancel();
    ApplyEnable(isEnable);
}

void SpriteRendererGroup::SetEnable(bool isEnable, float delay) {
    _delayedEnable.Cancel();
    // The product is cut to whole milliseconds: 0.25 gives 250, and 0.0005 gives 0.
    _delayedEnable.Run(SetEnableAsync(isEnable, static_cast<int>(delay * 1000.0f)));
}

void SpriteRendererGroup::PlayHitEffect() {
    Engine::Animator* animator = _animator.Get();
    if (animator != nullptr && animator->HasState(0, HIT_STATE))
        animator->Play(HIT_STATE, 0, 0.0f);
}

void SpriteRendererGroup::SetDirection(Engine::Vector2 direction) {
    // Starting from the present x keeps the last facing when the direction is nearly vertical, so
    // the unit does not flip to and fro.
    float x = transform()->LocalScale().x;
    if (direction.x > FACING_THRESHOLD)
        x = 1.0f;
    else if (direction.x < -FACING_THRESHOLD)
        x = -1.0f;
    transform()->SetLocalScale({x, 1.0f, 1.0f});
}

Engine::Task<void> SpriteRendererGroup::SetEnableAsync(bool isEnable, int milliseconds) {
    co_await Engine::Delay(milliseconds);
    // ApplyEnable and not SetEnable, which would cancel the scope this task is running in.
    ApplyEnable(isEnable);
}

void SpriteRendererGroup::ApplyEnable(bool isEnable) {
    for (const auto& renderer : _renderers) {
        if (Engine::SpriteRenderer* r = renderer.Get())
            r->SetEnabled(isEnable);
    }
}

}  // namespace Quillmoor::Character
