/*
 * Applies the card's skill to the hero, wherever the card is released.
 */
#include "battle/card/itemskills/ItemSkill_Adrenaline.h"

#include "battle/card/itemskills/IndicatorStyles.h"
#include "battle/card/itemskills/ItemSkillCasts.h"
#include "battle/field/InGameCharacterManager.h"
#include "battle/unit/CharacterBase.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_Adrenaline::UpdateIndicatorPosition(Engine::Vector2 worldPosition) {
    return IndicatorStyles::Bars(_upIndicator.Get(), _downIndicator.Get(), DetectorObject(),
                                 _upIndicatorPos, _downIndicatorPos, worldPosition);
}

void ItemSkill_Adrenaline::ExecuteInternal(Engine::Vector2) {
    // HitSkill gets null when Hero() gives null or a unit that isn't an IHittable, since the
    // dynamic_cast yields null for both.
    HitSkill(dynamic_cast<IHittable*>(InGameCharacterManager::Instance().Hero()));
}

void ItemSkill_Adrenaline::Update() {
    FollowCamera();
}

}  // namespace Quillmoor::InGame
