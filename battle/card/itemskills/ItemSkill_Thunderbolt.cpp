#include "battle/card/itemskills/ItemSkill_Thunderbolt.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_Thunderbolt::UpdateIndicatorPosition(Engine::Vector2) {
    return {};
}

void ItemSkill_Thunderbolt::ExecuteInternal(Engine::Vector2) {}

void ItemSkill_Thunderbolt::Update() {}

}  // namespace Quillmoor::InGame
