/*
 * Gives a default vector for any aim; casting and the frame update do nothing.
 */
#include "battle/card/itemskills/ItemSkill_Silence.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_Silence::UpdateIndicatorPosition(Engine::Vector2) {
    return {};
}

void ItemSkill_Silence::ExecuteInternal(Engine::Vector2) {}

void ItemSkill_Silence::Update() {}

}  // namespace Quillmoor::InGame
