/*
 * Plays the effect at the release point and hits the detected units in one call, leaving nothing
 * to run later.
 */
#include "battle/card/itemskills/ItemSkill_CrossBomb.h"

#include "battle/card/itemskills/IndicatorStyles.h"
#include "battle/card/itemskills/ItemSkillCasts.h"
#include "core/util/CameraUtil.h"

namespace Quillmoor::InGame {

Engine::Vector2 ItemSkill_CrossBomb::UpdateIndicatorPosition(Engine::Vector2 worldPosition) {
    return IndicatorStyles::Point(DetectorObject(), worldPosition);
}

void ItemSkill_CrossBomb::ExecuteInternal(Engine::Vector2 screenPosition) {
    ItemSkillCasts::Vibrate();
    const Engine::Vector3 at = Common::CameraUtil::ScreenToWorldPoint(screenPosition);
    ItemSkillCasts::PlayVFX(VFXID, {at.x, at.y});
    const CastContext cast = TakeCastContext();
    // A list of this call's own, so the backward walk keeps valid iterators even if a hit changes
    // what the detector holds.
    const auto units = DetectedHittables();
    // The last to enter is hit first.
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit)
        HitSkill(cast, unit->Get());
}

void ItemSkill_CrossBomb::Update() {
    FollowCamera();
}

}  // namespace Quillmoor::InGame
