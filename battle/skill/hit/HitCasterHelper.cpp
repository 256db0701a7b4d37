#include "battle/skill/hit/HitCasterHelper.h"

namespace Quillmoor::Skill {

const IHitCaster* HitCasterHelper::GetHitCaster(Tamsel::Zqv::HitType) {
    return nullptr;
}

HitAreaData HitCasterHelper::CreateHitArea(const Tamsel::Zqv::SkillData&) {
    return {};
}

}  // namespace Quillmoor::Skill
