// Auras on the owner: per round (float count) ActiveValue auras from the SkillFxKey template,
// parented to the owner and destroyed when it dies; the owner gets the row's buffs and skills.
#pragma once
#include <memory>

#include "battle/skill/SkillBase.h"

namespace Quillmoor::Skill {

class Skill_CreateSelfAura final : public SkillBase {
public:
    Engine::Task<bool> Execute() override;
    std::unique_ptr<ISkill> Clone() const override;
};

}  // namespace Quillmoor::Skill
