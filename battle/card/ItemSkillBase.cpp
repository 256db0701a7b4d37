/*
 * Carries a card from its data rows to its effect on units. Initialize resolves the rows and the
 * detector, Execute pays the cost and runs the derived class's ExecuteInternal, and HitSkill
 * applies damage, buffs and skills to one unit. Damage and the rows travel in a CastContext, so a
 * hit that lands later needs nothing from this object. Initialize must come before Execute, which
 * refuses to run without the rows.
 */
#include "battle/card/ItemSkillBase.h"

#include <string>

#include "battle/buff/BuffContainer.h"
#include "battle/card/IndicatorDetector.h"
#include "battle/field/InGameWave.h"
#include "battle/skill/SkillContainer.h"
#include "battle/skill/value/SkillValueHelper.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/unit/CharacterBase.h"
#include "core/data/DataManager.h"
#include "core/data/GetData.h"
#include "core/sound/SoundManager.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "core/util/AddressableUtil.h"
#include "core/util/CameraUtil.h"

namespace Quillmoor::InGame {

namespace {

using Tamsel::DataControl::GetData;
using Tamsel::Zqv::ItemSkillData;
using Tamsel::Zqv::SkillData;

/// Offsets of the indicator bars from the camera centre, in the wave's camera sizes.
constexpr float UP_INDICATOR_SIZE = 0.875f;
constexpr float DOWN_INDICATOR_SIZE = -0.625f;

}  // namespace

// The card row is looked up first because it supplies the fallback skill id. The detector gets its
// target type last, from whichever skill row was finally chosen.
void ItemSkillBase::Initialize(int itemSkillDataId) {
    SetupIndicatorData();
    _itemSkillData = &GetData<ItemSkillData>::Find(itemSkillDataId);
    const SkillData* skill = &GetData<SkillData>::Find(_itemSkillData->ActiveSkillId);
    if (_itemSkillData->ItemSkillType == Tamsel::Zqv::ItemSkillType::Skill) {
        // A skill card casts the skill of the level the player owns.
        System::DataManager* data = System::ManagerHub::Data();
        // A missing data manager, a null list or an empty list all leave the ActiveSkillId row in
        // place.
        const std::vector<std::int32_t>* levelSkills =
            data != nullptr ? data->GetItemSkillLevelSkillIds(itemSkillDataId) : nullptr;
        if (levelSkills != nullptr && !levelSkills->empty())
            skill = &GetData<SkillData>::Find(levelSkills->front());
    }
    _skillData = skill;
    _indicatorDetector = gameObject()->GetComponentInChildren<IndicatorDetector>(true);
    if (IndicatorDetector* detector = _indicatorDetector.Get())
        detector->Initialize(_skillData->TargetType);
}

// The balance is not checked here, so the caller must already know that the cost covers NeedMp.
// With SkillScriptValue 2.5 the loop runs for i = 0, 1 and 2: three casts for a single payment.
void ItemSkillBase::Execute(Engine::Vector2 screenPosition) {
    if (_itemSkillData == nullptr || _skillData == nullptr) {
        Debug::LogError("ItemSkillBase: " + gameObject()->Name() +
                        " was played before it was set up");
        // Leaves before the cost is touched, so a card that was not set up costs nothing.
        return;
    }
    auto& cost = InGameStageManager::Instance().Cost();
    cost.SetValue(cost.Value() - _itemSkillData->NeedMp);
    const std::string& sound = _skillData->SoundFxKey;
    // A key of "0" counts as no sound, just like an empty one.
    if (!sound.empty() && sound != "0") {
        if (System::SoundManager* sounds = System::ManagerHub::Sound())
            sounds->PlaySFX(sound);
    }
    // ceil(SkillScriptValue) casts, all in this frame; none for 0 or less (paid all the same).
    for (int i = 0; static_cast<float>(i) < _skillData->SkillScriptValue; ++i)
        ExecuteInternal(screenPosition);
}

// The refresh runs before the object is switched on, so a derived class that positions itself in
// Update is already in place when it appears.
void ItemSkillBase::SetActive(bool active) {
    Update();
    gameObject()->SetActive(active);
}

// Targets are untinted before the release, while the detector's list can still be read; the units
// outlive this object and would otherwise keep their tint.
void ItemSkillBase::Clear() {
    if (IndicatorDetector* detector = _indicatorDetector.Get())
        detector->ClearTargets();
    Common::AddressableUtil::Release(gameObject());
}

// Falls back in steps: 0 without a card row, the plain SkillBaseDamage without a skill row or a
// value rule for its type, and otherwise the rule's result.
float ItemSkillBase::Damage() const {
    if (_itemSkillData == nullptr)
        return 0.0f;
    if (_skillData == nullptr)
        return _itemSkillData->SkillBaseDamage;
    const Skill::ISkillValue* value =
        Skill::SkillValueHelper::GetSkillValue(_skillData->SkillValueType);
    if (value == nullptr)
        return _itemSkillData->SkillBaseDamage;
    return value->GetSkillValue(_itemSkillData->SkillBaseDamage,
                                Skill::SkillValueHelper::FirstValue(*_skillData));
}

// Damage is worked out once here, so every hit made with this context deals the same amount.
CastContext ItemSkillBase::TakeCastContext() const {
    return CastContext{_itemSkillData, _skillData, Damage()};
}

void ItemSkillBase::HitSkill(const CastContext& cast, IHittable* unit) {
    if (unit == nullptr || unit->HPCur() <= 0.0f)
        return;
    // The hit can bring the unit to 0 HP, which is why HP is read again below instead of reusing
    // the first check.
    unit->Hit(nullptr, cast.damage);
    // Only a survivor keeps the card's buffs and skills.
    if (unit->HPCur() <= 0.0f || cast.skillData == nullptr)
        return;
    Character::IHaveSkillBuff* records = unit->SkillBuff();
    if (records == nullptr)
        return;
    if (!cast.skillData->AddBuff.empty()) {
        if (Skill::BuffContainer* buffs = records->Buff())
            buffs->AddBuff(cast.skillData->AddBuff);
    }
    if (!cast.skillData->AddSkill.empty()) {
        if (Skill::SkillContainer* skills = records->Skill())
            skills->AddSkill(cast.skillData->AddSkill);
    }
}

// Takes a new context for each call, so it needs this object alive; casts that outlast it use the
// static overload.
void ItemSkillBase::HitSkill(IHittable* unit) {
    HitSkill(TakeCastContext(), unit);
}

// Runs once, and the offsets then stay fixed for this object even if the wave changes. A size of
// 10 puts the bars at y = 8.75 and y = -6.25 from the camera centre.
void ItemSkillBase::SetupIndicatorData() {
    if (_isDoneSetupIndicator)
        return;
    InGameWave* wave = InGameStageManager::Instance().CurWave();
    // Outside a battle there is no wave: the camera's own width stands in for its size.
    const float size =
        wave != nullptr ? wave->CameraTransitionSize() : Common::CameraUtil::CameraWidth();
    _upIndicatorPos = {0.0f, UP_INDICATOR_SIZE * size};
    _downIndicatorPos = {0.0f, DOWN_INDICATOR_SIZE * size};
    _isDoneSetupIndicator = true;
}

IndicatorDetector* ItemSkillBase::Detector() const {
    return _indicatorDetector.Get();
}

Engine::GameObject* ItemSkillBase::DetectorObject() const {
    IndicatorDetector* detector = Detector();
    return detector != nullptr ? detector->gameObject() : nullptr;
}

// Takes only x and y from the camera and keeps the object on the z = 0 plane.
void ItemSkillBase::FollowCamera() {
    const Engine::Vector2 camera = Common::CameraUtil::CameraPosition();
    transform()->SetPosition({camera.x, camera.y, 0.0f});
}

// Returns a separate list of references, so hits that change the detector's own list don't disturb
// a caller's loop over this one.
std::vector<Engine::Ref<Character::IHittable>> ItemSkillBase::DetectedHittables() const {
    std::vector<Engine::Ref<IHittable>> out;
    if (IndicatorDetector* detector = _indicatorDetector.Get()) {
        for (const auto& entry : detector->DetectedUnits()) {
            if (auto* hittable = dynamic_cast<IHittable*>(entry.Get()))
                out.emplace_back(hittable);
        }
    }
    return out;
}

}  // namespace Quillmoor::InGame
