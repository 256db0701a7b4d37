#include "battle/card/itemskills/ItemSkill_WoollyArmor.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_WoollyArmor::UpdateIndicatorPosition(Engine::Vector2) {
    return {};
}

void ItemSkill_WoollyArmor::ExecuteInternal(Engine::Vector2) {}

void ItemSkill_WoollyArmor::Update() {}

}  // namespace Quillmoor::InGame
