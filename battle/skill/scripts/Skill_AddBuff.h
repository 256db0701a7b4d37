// Buffs and skills on targets: per round (SkillScriptValue truncated, so 1.5 gives one) each
// target found gets the row's buffs and skills and the hit effect; one cast effect on the
// owner. No damage.
#pragma once
#include <memory>

#include "battle/skill/SkillBase.h"

namespace Quillmoor::Skill {

class Skill_AddBuff final : public SkillBase {
public:
    Engine::Task<bool> Execute() override;
    std::unique_ptr<ISkill> Clone() const override;
};

}  // namespace Quillmoor::Skill
