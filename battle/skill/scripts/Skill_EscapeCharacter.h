// As Skill_SummonCharacter, and after each round's spawns the escape popup shows the summoned
// character (not awaited).
#pragma once
#include <memory>

#include "battle/skill/SkillBase.h"

namespace Quillmoor::Skill {

class Skill_EscapeCharacter final : public SkillBase {
public:
    /// World units of scatter around the owner, in x and in y.
    static constexpr float SUMMON_RANGE = 1.0f;

    Engine::Task<bool> Execute() override;
    std::unique_ptr<ISkill> Clone() const override;
};

}  // namespace Quillmoor::Skill
