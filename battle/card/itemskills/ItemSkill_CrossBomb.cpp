#include "battle/card/itemskills/ItemSkill_CrossBomb.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_CrossBomb::UpdateIndicatorPosition(Engine::Vector2) {
    return {};
}

void ItemSkill_CrossBomb::ExecuteInternal(Engine::Vector2) {}

void ItemSkill_CrossBomb::Update() {}

}  // namespace Quillmoor::InGame
