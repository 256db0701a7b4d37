// The skill values: SkillValueBase (None) gives 0 from a stat record and value x multiplier
// from a value; AtkPerDamage gives the final attack x multiplier from a stat record.
#pragma once
#include "battle/skill/value/ISkillValue.h"

namespace Quillmoor::Skill {

class SkillValueBase : public ISkillValue {
public:
    float GetSkillValue(const Quillmoor::Character::CharacterInGameStat& inGameStat,
                        float multiplier) const override;
    float GetSkillValue(float value, float multiplier) const override;
};

class AtkPerDamage final : public SkillValueBase {
public:
    using SkillValueBase::GetSkillValue;
    float GetSkillValue(const Quillmoor::Character::CharacterInGameStat& inGameStat,
                        float multiplier) const override;
};

}  // namespace Quillmoor::Skill
