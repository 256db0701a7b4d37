/*
 * Gives a default vector for any aim; casting and the frame update do nothing.
 */
#include "battle/card/itemskills/ItemSkill_Advance.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_Advance::UpdateIndicatorPosition(Engine::Vector2) {
    return {};
}

void ItemSkill_Advance::ExecuteInternal(Engine::Vector2) {}

void ItemSkill_Advance::Update() {}

}  // namespace Quillmoor::InGame
