/*
 * Hits the detected units in one call under a single CastContext and shows an effect on each.
 */
#include "battle/card/itemskills/ItemSkill_Paralysis.h"

#include "battle/card/itemskills/IndicatorStyles.h"
#include "battle/card/itemskills/ItemSkillCasts.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_Paralysis::UpdateIndicatorPosition(Engine::Vector2 worldPosition) {
    return IndicatorStyles::Point(DetectorObject(), worldPosition);
}

void ItemSkill_Paralysis::ExecuteInternal(Engine::Vector2) {
    const CastContext cast = TakeCastContext();
    for (const auto& unit : DetectedHittables()) {
        IHittable* hittable = unit.Get();
        // Only cleared references are skipped. HP isn't tested here, so a listed unit at 0 HP
        // still goes to HitSkill and gets the effect.
        if (hittable == nullptr)
            continue;
        HitSkill(cast, hittable);
        ItemSkillCasts::PlayVFX(VFXID, ItemSkillCasts::PositionOf(hittable));
    }
}

void ItemSkill_Paralysis::Update() {
    FollowCamera();
}

}  // namespace Quillmoor::InGame
