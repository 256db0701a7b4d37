// How a skill's damage follows from the attacker and the row's SkillValue[0] multiplier.
#pragma once

namespace Quillmoor::Character {
class CharacterInGameStat;
}  // namespace Quillmoor::Character

namespace Quillmoor::Skill {

class ISkillValue {
public:
    virtual ~ISkillValue() = default;
    /// From a stat record (projectile skills).
    virtual float GetSkillValue(const Quillmoor::Character::CharacterInGameStat& inGameStat,
                                float multiplier) const = 0;
    /// From a value (direct attacks: the attacker's attack; cards: their base damage).
    virtual float GetSkillValue(float value, float multiplier) const = 0;
};

}  // namespace Quillmoor::Skill
