/*
 * Gives a default vector for any aim; casting and the frame update do nothing.
 */
#include "battle/card/itemskills/ItemSkill_Vine.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_Vine::UpdateIndicatorPosition(Engine::Vector2) {
    return {};
}

void ItemSkill_Vine::ExecuteInternal(Engine::Vector2) {}

void ItemSkill_Vine::Update() {}

}  // namespace Quillmoor::InGame
