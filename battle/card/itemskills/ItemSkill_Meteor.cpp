/*
 * Runs the meteor series as a task in the battle scope. Each turn picks a target from the enemies
 * present at that moment, creates a meteor under the current wave and waits a random gap. The hits
 * come from the meteor through a callback, not from the series itself.
 */
#include "battle/card/itemskills/ItemSkill_Meteor.h"

#include <vector>

#include "battle/card/Meteor.h"
#include "battle/card/itemskills/IndicatorStyles.h"
#include "battle/card/itemskills/ItemSkillCasts.h"
#include "battle/field/InGameCharacterManager.h"
#include "battle/field/InGameWave.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/unit/CharacterBase.h"
#include "core/util/AddressableUtil.h"
#include "core/util/CameraUtil.h"
#include "core/util/RandomUtil.h"
#include "engine/Await.h"

namespace Quillmoor::InGame {

namespace {

using Common::RandomUtil;

/// World units around the camera centre where a meteor falls without a target, and around
/// its target.
constexpr float NO_TARGET_SCATTER = 5.0f;
constexpr float TARGET_SCATTER = 1.0f;
/// Seconds of engine time between two meteors, at least.
constexpr float MIN_GAP = 0.25f;

// Without an enemy the two scatters add up: up to 5, then up to 1, so at most 6 from the camera
// centre on each axis. Both are drawn from squares, so the offset around an enemy can reach about
// 1.41 on the diagonal.
Engine::Vector2 NextTarget() {
    std::vector<Character::CharacterBase*> enemies =
        InGameCharacterManager::Instance().GetCharacters(Character::CharacterTeam::Enemy, false);
    Engine::Vector2 target;
    if (!enemies.empty()) {
        const Engine::Vector3 p = RandomUtil::GetRandomValue(enemies)->transform()->Position();
        target = {p.x, p.y};
    } else {
        target = Common::CameraUtil::CameraPosition() +
                 RandomUtil::GetRandomVector2(-NO_TARGET_SCATTER, NO_TARGET_SCATTER,
                                              -NO_TARGET_SCATTER, NO_TARGET_SCATTER);
    }
    return target + RandomUtil::GetRandomVector2(-TARGET_SCATTER, TARGET_SCATTER, -TARGET_SCATTER,
                                                 TARGET_SCATTER);
}

Engine::Task<void> MeteorSeries(CastContext cast, int count, float maxGap) {
    for (int i = 0; i < count; ++i) {
        const Engine::Vector2 target = NextTarget();
        InGameWave* wave = InGameStageManager::Instance().CurWave();
        auto* meteor = Common::AddressableUtil::Instantiate<Meteor>(
            ItemSkill_Meteor::PrefabKey, wave != nullptr ? wave->transform() : nullptr);
        // A meteor that can't be created is skipped, yet the wait still follows. The callback
        // holds its own copy of cast, so it doesn't depend on the series still running.
        if (meteor != nullptr)
            meteor->Initialize(target, [cast](Character::IHittable* unit) {
                ItemSkillBase::HitSkill(cast, unit);
            });
        const float gap = Engine::Random::Range(MIN_GAP, maxGap);
        co_await Engine::Delay(static_cast<int>(gap * 1000.0f));
    }
}

}  // namespace

Engine::Vector2 ItemSkill_Meteor::UpdateIndicatorPosition(Engine::Vector2 worldPosition) {
    return IndicatorStyles::Bars(_upIndicator.Get(), _downIndicator.Get(), DetectorObject(),
                                 _upIndicatorPos, _downIndicatorPos, worldPosition);
}

void ItemSkill_Meteor::ExecuteInternal(Engine::Vector2) {
    // 3.0 s over 12 meteors gives 0.25 s, the same as MIN_GAP, so the last meteor starts about
    // 2.75 s after the first. A count of 0 skips the division, and the series then ends at once.
    const float maxGap = _attackCount > 0 ? _duration / static_cast<float>(_attackCount) : MIN_GAP;
    ItemSkillCasts::BattleScope().Run(MeteorSeries(TakeCastContext(), _attackCount, maxGap),
                                      "ItemSkill_Meteor");
}

void ItemSkill_Meteor::Update() {
    FollowCamera();
}

}  // namespace Quillmoor::InGame
