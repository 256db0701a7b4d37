/*
 * Creates a WaterWave object below the camera centre at the release point's x and gives it a
 * callback that applies the skill to a unit. The card's part ends once the object is initialized:
 * later hits use the CastContext the callback carries, not the card.
 */
#include "battle/card/itemskills/ItemSkill_WaterWave.h"

#include "battle/card/WaterWave.h"
#include "battle/card/itemskills/IndicatorStyles.h"
#include "battle/field/InGameWave.h"
#include "battle/stage/InGameStageManager.h"
#include "core/data/GetData.h"
#include "core/data/rows/SkillData.h"
#include "core/util/AddressableUtil.h"
#include "core/util/CameraUtil.h"

namespace Quillmoor::InGame {

namespace {

/// Below the camera centre, in camera heights, where the wave starts.
constexpr float START_BELOW = 0.25f;

}  // namespace

Engine::Vector2 ItemSkill_WaterWave::UpdateIndicatorPosition(Engine::Vector2 worldPosition) {
    return IndicatorStyles::Column(DetectorObject(), worldPosition);
}

void ItemSkill_WaterWave::ExecuteInternal(Engine::Vector2 screenPosition) {
    using Common::CameraUtil;
    const Engine::Vector3 release = CameraUtil::ScreenToWorldPoint(screenPosition);
    // The release height is ignored. With the camera at y 10 and a camera height of 16, the start
    // is y 6, halfway from the centre to the bottom edge.
    const Engine::Vector3 start{
        release.x, CameraUtil::CameraPosition().y - START_BELOW * CameraUtil::CameraHeight(), 0.0f};
    InGameWave* wave = InGameStageManager::Instance().CurWave();
    auto* rising = Common::AddressableUtil::Instantiate<WaterWave>(
        PrefabKey, wave != nullptr ? wave->transform() : nullptr, start, 0.0f);
    if (rising == nullptr || _itemSkillData == nullptr)
        return;
    // The wave's target type is the card's own skill's, not its level's.
    const auto& active =
        Tamsel::DataControl::GetData<Tamsel::Zqv::SkillData>::Find(_itemSkillData->ActiveSkillId);
    const CastContext cast = TakeCastContext();
    // The callback captures cast by value, so it stays usable after this call has returned.
    rising->Initialize(active.TargetType, _moveSpeed,
                       [cast](Character::IHittable* unit) { ItemSkillBase::HitSkill(cast, unit); });
}

void ItemSkill_WaterWave::Update() {
    FollowCamera();
}

}  // namespace Quillmoor::InGame
