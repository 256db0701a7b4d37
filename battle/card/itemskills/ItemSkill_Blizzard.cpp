/*
 * Plays the effect once, hits the detected units at once and leaves the remaining ticks to a task
 * in the battle scope. The unit list is taken a single time and then moved into the task, so each
 * tick goes to the same units.
 */
#include "battle/card/itemskills/ItemSkill_Blizzard.h"

#include <utility>
#include <vector>

#include "battle/card/itemskills/IndicatorStyles.h"
#include "battle/card/itemskills/ItemSkillCasts.h"
#include "core/util/CameraUtil.h"
#include "engine/Await.h"

namespace Quillmoor::InGame {

namespace {

using Character::IHittable;

// The ticks after the first; the units are the ones under the indicator when it was played.
Engine::Task<void> LaterTicks(CastContext cast, std::vector<Engine::Ref<IHittable>> units,
                              int count, int gapMilliseconds) {
    for (int tick = 1; tick < count; ++tick) {
        co_await Engine::Delay(gapMilliseconds);
        ItemSkillCasts::HitEach(cast, units);
    }
}

}  // namespace

Engine::Vector2 ItemSkill_Blizzard::UpdateIndicatorPosition(Engine::Vector2 worldPosition) {
    return IndicatorStyles::Bars(_upIndicator.Get(), _downIndicator.Get(), DetectorObject(),
                                 _upIndicatorPos, _downIndicatorPos, worldPosition);
}

void ItemSkill_Blizzard::ExecuteInternal(Engine::Vector2) {
    ItemSkillCasts::PlayVFX(mainVFXID, Common::CameraUtil::CameraPosition() + _createMainVFXPos);
    // Also keeps a zero count out of the division below. The effect has already been started by
    // then.
    if (_subAttackCount <= 0)
        return;
    const CastContext cast = TakeCastContext();
    std::vector<Engine::Ref<IHittable>> units = DetectedHittables();
    ItemSkillCasts::HitEach(cast, units);
    // 3.0 s over 4 ticks gives 750 ms, so the hits fall at 0, 750, 1500 and 2250 ms.
    const int gap =
        static_cast<int>(_subAttackDuration / static_cast<float>(_subAttackCount) * 1000.0f);
    ItemSkillCasts::BattleScope().Run(LaterTicks(cast, std::move(units), _subAttackCount, gap),
                                      "ItemSkill_Blizzard");
}

void ItemSkill_Blizzard::Update() {
    FollowCamera();
}

}  // namespace Quillmoor::InGame
