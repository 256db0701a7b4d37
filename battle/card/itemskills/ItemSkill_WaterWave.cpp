#include "battle/card/itemskills/ItemSkill_WaterWave.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_WaterWave::UpdateIndicatorPosition(Engine::Vector2) {
    return {};
}

void ItemSkill_WaterWave::ExecuteInternal(Engine::Vector2) {}

void ItemSkill_WaterWave::Update() {}

}  // namespace Quillmoor::InGame
