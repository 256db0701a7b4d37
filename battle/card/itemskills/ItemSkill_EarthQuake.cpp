#include "battle/card/itemskills/ItemSkill_EarthQuake.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_EarthQuake::UpdateIndicatorPosition(Engine::Vector2) {
    return {};
}

void ItemSkill_EarthQuake::ExecuteInternal(Engine::Vector2) {}

void ItemSkill_EarthQuake::Update() {}

}  // namespace Quillmoor::InGame
