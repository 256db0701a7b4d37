#include "battle/card/itemskills/ItemSkill_Paralysis.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_Paralysis::UpdateIndicatorPosition(Engine::Vector2) {
    return {};
}

void ItemSkill_Paralysis::ExecuteInternal(Engine::Vector2) {}

void ItemSkill_Paralysis::Update() {}

}  // namespace Quillmoor::InGame
