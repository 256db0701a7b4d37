#include "battle/unit/SpriteRendererGroup.h"

namespace Quillmoor::Character {

void SpriteRendererGroup::SetColor(Engine::Color) {}

void SpriteRendererGroup::SetEnable(bool) {}

void SpriteRendererGroup::SetEnable(bool, float) {}

void SpriteRendererGroup::PlayHitEffect() {}

void SpriteRendererGroup::SetDirection(Engine::Vector2) {}

Engine::Task<void> SpriteRendererGroup::SetEnableAsync(bool, int) {
    co_return;
}

}  // namespace Quillmoor::Character
