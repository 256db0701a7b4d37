#include "battle/card/itemskills/ItemSkill_Meteor.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_Meteor::UpdateIndicatorPosition(Engine::Vector2) {
    return {};
}

void ItemSkill_Meteor::ExecuteInternal(Engine::Vector2) {}

void ItemSkill_Meteor::Update() {}

}  // namespace Quillmoor::InGame
