#include "battle/card/itemskills/ItemSkill_Charm.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_Charm::UpdateIndicatorPosition(Engine::Vector2) {
    return {};
}

void ItemSkill_Charm::ExecuteInternal(Engine::Vector2) {}

void ItemSkill_Charm::Update() {}

}  // namespace Quillmoor::InGame
