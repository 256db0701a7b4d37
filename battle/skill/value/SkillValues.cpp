#include "battle/skill/value/SkillValues.h"

namespace Quillmoor::Skill {

float SkillValueBase::GetSkillValue(const Quillmoor::Character::CharacterInGameStat&, float) const {
    return 0;
}

float SkillValueBase::GetSkillValue(float, float) const {
    return 0;
}

float AtkPerDamage::GetSkillValue(const Quillmoor::Character::CharacterInGameStat&, float) const {
    return 0;
}

}  // namespace Quillmoor::Skill
