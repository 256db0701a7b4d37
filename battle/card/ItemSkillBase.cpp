#include "battle/card/ItemSkillBase.h"

#include "battle/card/IndicatorDetector.h"

namespace Quillmoor::InGame {

void ItemSkillBase::Initialize(int) {}

void ItemSkillBase::Execute(Engine::Vector2) {}

void ItemSkillBase::SetActive(bool) {}

void ItemSkillBase::Clear() {}

float ItemSkillBase::Damage() const {
    return 0;
}

CastContext ItemSkillBase::TakeCastContext() const {
    return CastContext{_itemSkillData, _skillData, Damage()};
}

void ItemSkillBase::HitSkill(const CastContext&, IHittable*) {}

void ItemSkillBase::HitSkill(IHittable*) {}

void ItemSkillBase::SetupIndicatorData() {}

IndicatorDetector* ItemSkillBase::Detector() const {
    return _indicatorDetector.Get();
}

}  // namespace Quillmoor::InGame
