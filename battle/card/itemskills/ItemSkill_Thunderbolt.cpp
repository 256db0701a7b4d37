/*
 * Strikes in two stages: the cast hits the detected units right away, then starts a task in the
 * battle scope for a ring of later strikes. The ring's settings are copied into a Strikes value,
 * so the task reads nothing from the card. Each later strike queries physics afresh, so it can
 * reach enemies that weren't detected at the cast.
 */
#include "battle/card/itemskills/ItemSkill_Thunderbolt.h"

#include "battle/card/itemskills/IndicatorStyles.h"
#include "battle/card/itemskills/ItemSkillCasts.h"
#include "core/util/CameraUtil.h"
#include "engine/Await.h"

namespace Quillmoor::InGame {

namespace {

using Character::IHittable;

// Settings of the ring: lengths in world units, delays in milliseconds.
struct Strikes {
    Engine::Vector2 center;
    std::array<Engine::Vector2, 8> directions;
    float distance = 0;
    float range = 0;
    int startDelay = 0;
    int eachDelay = 0;
};

// The eight strikes around the release point; every living enemy a circle covers is struck,
// once per circle.
Engine::Task<void> StrikeAround(CastContext cast, Strikes strikes) {
    co_await Engine::Delay(strikes.startDelay);
    for (std::size_t i = 0; i < strikes.directions.size(); ++i) {
        // The start delay already covers the first strike: with 500 and 150 ms, the strikes run
        // from 500 to 1550 ms.
        if (i > 0)
            co_await Engine::Delay(strikes.eachDelay);
        // With a distance of 2, a release at (3, 1) puts the second strike near (4.41, 2.41).
        // Neighbouring centres are about 1.53 apart, so circles of radius 1 overlap and a unit
        // between them can be hit by both.
        const Engine::Vector2 at = strikes.center + strikes.directions[i] * strikes.distance;
        for (IHittable* unit : ItemSkillCasts::LivingEnemiesInCircle(at, strikes.range)) {
            // An earlier strike of this circle may have felled it.
            if (unit->HPCur() <= 0.0f)
                continue;
            ItemSkillCasts::PlaySFX(System::SFX::SFX_Skill_Explosion1);
            const Engine::Vector2 position = ItemSkillCasts::PositionOf(unit);
            ItemSkillCasts::PlayVFX(ItemSkill_Thunderbolt::SubVFXID, position);
            ItemSkillCasts::PlayVFX(ItemSkill_Thunderbolt::HitVFXID, position, unit->Transform());
            ItemSkillBase::HitSkill(cast, unit);
        }
    }
}

int Milliseconds(float seconds) {
    return static_cast<int>(seconds * 1000.0f);
}

}  // namespace

Engine::Vector2 ItemSkill_Thunderbolt::UpdateIndicatorPosition(Engine::Vector2 worldPosition) {
    return IndicatorStyles::Point(DetectorObject(), worldPosition);
}

void ItemSkill_Thunderbolt::ExecuteInternal(Engine::Vector2 screenPosition) {
    ItemSkillCasts::Vibrate();
    const Engine::Vector3 world = Common::CameraUtil::ScreenToWorldPoint(screenPosition);
    const Engine::Vector2 center{world.x, world.y};
    ItemSkillCasts::PlayVFX(MainVFXID, center);
    const CastContext cast = TakeCastContext();
    const auto units = DetectedHittables();
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit)
        HitSkill(cast, unit->Get());
    // Filled by position, so the order must match the fields of Strikes; swapping the two floats
    // or the two delays would still compile.
    Strikes strikes{center,
                    _createSubAttackPoses,
                    _subAttackDist,
                    _subAttackRange,
                    Milliseconds(_subAttackStartDelay),
                    Milliseconds(_subAttackEachCreateDelay)};
    ItemSkillCasts::BattleScope().Run(StrikeAround(cast, strikes), "ItemSkill_Thunderbolt");
}

void ItemSkill_Thunderbolt::Update() {
    FollowCamera();
}

}  // namespace Quillmoor::InGame
