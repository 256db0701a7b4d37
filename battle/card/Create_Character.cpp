#include "battle/card/Create_Character.h"

namespace Quillmoor::InGame {

Engine::Vector2 Create_Character::UpdateIndicatorPosition(Engine::Vector2) {
    return {};
}

void Create_Character::ExecuteInternal(Engine::Vector2) {}

void Create_Character::Update() {}

}  // namespace Quillmoor::InGame
