// Fever time: once the base Execute succeeds, the skill manager's fever for SkillScriptValue
// seconds of engine time; then the skill resets. No owner check, no rounds.
#pragma once
#include <memory>

#include "battle/skill/SkillBase.h"

namespace Quillmoor::Skill {

class Skill_AddFeverTime final : public SkillBase {
public:
    Engine::Task<bool> Execute() override;
    std::unique_ptr<ISkill> Clone() const override;
};

}  // namespace Quillmoor::Skill
