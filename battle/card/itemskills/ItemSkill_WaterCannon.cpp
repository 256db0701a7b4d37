/*
 * Notes the band's place at the cast, plays the effect and leaves the hit to a delayed task in the
 * battle scope. The place is fixed at the cast but the units are not: the task queries the box
 * after the wait, so it hits whoever stands there then.
 */
#include "battle/card/itemskills/ItemSkill_WaterCannon.h"

#include "battle/BattleLayer.h"
#include "battle/card/itemskills/IndicatorStyles.h"
#include "battle/card/itemskills/ItemSkillCasts.h"
#include "engine/Await.h"
#include "engine/physics/Physics2D.h"

namespace Quillmoor::InGame {

namespace {

using Character::IHittable;

// The band's hit, where the band stood when the card was played.
Engine::Task<void> Fire(CastContext cast, Engine::Vector2 at, int delayMilliseconds) {
    co_await Engine::Delay(delayMilliseconds);
    // The box size comes from the skill row, so without one nothing is hit.
    if (cast.skillData == nullptr)
        co_return;
    const Engine::Vector2 size{cast.skillData->HitAreaX, cast.skillData->HitAreaY};
    for (Engine::Collider2D* collider :
         Engine::Physics2D::OverlapBox(at, size, 0.0f, HITTABLE_LAYERS)) {
        if (IHittable* unit = ItemSkillCasts::LivingEnemy(collider))
            ItemSkillBase::HitSkill(cast, unit);
    }
}

}  // namespace

Engine::Vector2 ItemSkill_WaterCannon::UpdateIndicatorPosition(Engine::Vector2 worldPosition) {
    return IndicatorStyles::Row(DetectorObject(), worldPosition);
}

void ItemSkill_WaterCannon::ExecuteInternal(Engine::Vector2) {
    ItemSkillCasts::Vibrate();
    Engine::GameObject* detector = DetectorObject();
    // Without a detector, the card object's own position takes its place.
    const Engine::Vector3 p =
        detector != nullptr ? detector->transform()->Position() : transform()->Position();
    const Engine::Vector2 at{p.x, p.y};
    float bandHeight = 0.0f;
    if (Engine::SpriteRenderer* band = _indicatorSpriteRenderer.Get())
        bandHeight = band->WorldBounds().height;
    // Half the band's height to the left: a height of 2 at (0, 3) puts the effect at (-1, 3).
    // Without a renderer the shift is 0.
    ItemSkillCasts::PlayVFX(VFXID, at - Engine::Vector2{bandHeight * 0.5f, 0.0f});
    ItemSkillCasts::BattleScope().Run(
        Fire(TakeCastContext(), at, static_cast<int>(_attackDelay * 1000.0f)),
        "ItemSkill_WaterCannon");
}

void ItemSkill_WaterCannon::Update() {
    FollowCamera();
}

}  // namespace Quillmoor::InGame
