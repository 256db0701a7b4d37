/*
 * Aims a card by a band between two bars and, on release, runs HitSkill on the units its detector
 * lists.
 */
#include "battle/card/itemskills/ItemSkill_WoollyArmor.h"

#include "battle/card/itemskills/IndicatorStyles.h"
#include "battle/card/itemskills/ItemSkillCasts.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_WoollyArmor::UpdateIndicatorPosition(Engine::Vector2 worldPosition) {
    return IndicatorStyles::Bars(_upIndicator.Get(), _downIndicator.Get(), DetectorObject(),
                                 _upIndicatorPos, _downIndicatorPos, worldPosition);
}

void ItemSkill_WoollyArmor::ExecuteInternal(Engine::Vector2) {
    const CastContext cast = TakeCastContext();
    for (const auto& unit : DetectedHittables()) {
        // The release point plays no part. Each listed ref is resolved again here, so destroyed
        // units and units at 0 HP are skipped.
        if (IHittable* hittable = unit.Get(); hittable != nullptr && hittable->HPCur() > 0.0f)
            HitSkill(cast, hittable);
    }
}

void ItemSkill_WoollyArmor::Update() {
    FollowCamera();
}

}  // namespace Quillmoor::InGame
