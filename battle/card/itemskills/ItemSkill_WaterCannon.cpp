#include "battle/card/itemskills/ItemSkill_WaterCannon.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_WaterCannon::UpdateIndicatorPosition(Engine::Vector2) {
    return {};
}

void ItemSkill_WaterCannon::ExecuteInternal(Engine::Vector2) {}

void ItemSkill_WaterCannon::Update() {}

}  // namespace Quillmoor::InGame
