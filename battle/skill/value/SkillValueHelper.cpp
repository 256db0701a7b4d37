#include "battle/skill/value/SkillValueHelper.h"

namespace Quillmoor::Skill {

const ISkillValue* SkillValueHelper::GetSkillValue(Tamsel::Zqv::SkillValueType) {
    return nullptr;
}

float SkillValueHelper::FirstValue(const Tamsel::Zqv::SkillData&) {
    return 0;
}

}  // namespace Quillmoor::Skill
