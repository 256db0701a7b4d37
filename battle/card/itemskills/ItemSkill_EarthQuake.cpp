/*
 * Walks the detected units in one call, hitting each living one and marking it with an effect,
 * under a single CastContext.
 */
#include "battle/card/itemskills/ItemSkill_EarthQuake.h"

#include "battle/card/itemskills/IndicatorStyles.h"
#include "battle/card/itemskills/ItemSkillCasts.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_EarthQuake::UpdateIndicatorPosition(Engine::Vector2 worldPosition) {
    return IndicatorStyles::OwnBars(_upIndicator.Get(), _downIndicator.Get(), DetectorObject(),
                                    worldPosition);
}

void ItemSkill_EarthQuake::ExecuteInternal(Engine::Vector2) {
    const CastContext cast = TakeCastContext();
    for (const auto& unit : DetectedHittables()) {
        IHittable* hittable = unit.Get();
        // Tested just before each hit, so a unit that lost its HP earlier in this loop gets
        // neither hit nor effect.
        if (hittable == nullptr || hittable->HPCur() <= 0.0f)
            continue;
        HitSkill(cast, hittable);
        ItemSkillCasts::PlayVFX(VFXID, ItemSkillCasts::PositionOf(hittable));
    }
}

void ItemSkill_EarthQuake::Update() {
    FollowCamera();
}

}  // namespace Quillmoor::InGame
