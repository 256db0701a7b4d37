/*
 * Plain products, except that the base gives 0 from a stat record. AtkPerDamage overrides that
 * overload alone and takes the other from its base.
 */
#include "battle/skill/value/SkillValues.h"

#include "battle/unit/CharacterInGameStat.h"

namespace Quillmoor::Skill {

float SkillValueBase::GetSkillValue(const Quillmoor::Character::CharacterInGameStat&, float) const {
    return 0;
}

float SkillValueBase::GetSkillValue(float value, float multiplier) const {
    return value * multiplier;
}

float AtkPerDamage::GetSkillValue(const Quillmoor::Character::CharacterInGameStat& inGameStat,
                                  float multiplier) const {
    return inGameStat.Atk() * multiplier;
}

}  // namespace Quillmoor::Skill
