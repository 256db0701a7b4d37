// Summons units: per round (float count) TargetValue units of a random id of SkillValue, on
// the team TargetType means for the owner, within SUMMON_RANGE of the owner (gameplay draws),
// set up for combat, with the row's buffs and skills and the cast effect.
#pragma once
#include <memory>

#include "battle/skill/SkillBase.h"

namespace Quillmoor::Skill {

class Skill_SummonCharacter final : public SkillBase {
public:
    /// World units of scatter around the owner, in x and in y.
    static constexpr float SUMMON_RANGE = 1.0f;

    Engine::Task<bool> Execute() override;
    std::unique_ptr<ISkill> Clone() const override;
};

}  // namespace Quillmoor::Skill
