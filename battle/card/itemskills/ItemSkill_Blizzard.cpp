#include "battle/card/itemskills/ItemSkill_Blizzard.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_Blizzard::UpdateIndicatorPosition(Engine::Vector2) {
    return {};
}

void ItemSkill_Blizzard::ExecuteInternal(Engine::Vector2) {}

void ItemSkill_Blizzard::Update() {}

}  // namespace Quillmoor::InGame
