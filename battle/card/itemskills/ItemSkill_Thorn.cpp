/*
 * Gives a default vector for any aim; casting and the frame update do nothing.
 */
#include "battle/card/itemskills/ItemSkill_Thorn.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_Thorn::UpdateIndicatorPosition(Engine::Vector2) {
    return {};
}

void ItemSkill_Thorn::ExecuteInternal(Engine::Vector2) {}

void ItemSkill_Thorn::Update() {}

}  // namespace Quillmoor::InGame
