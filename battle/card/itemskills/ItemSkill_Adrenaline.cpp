#include "battle/card/itemskills/ItemSkill_Adrenaline.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_Adrenaline::UpdateIndicatorPosition(Engine::Vector2) {
    return {};
}

void ItemSkill_Adrenaline::ExecuteInternal(Engine::Vector2) {}

void ItemSkill_Adrenaline::Update() {}

}  // namespace Quillmoor::InGame
