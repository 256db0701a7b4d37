// A projectile attack: per round (float count) one homing projectile per target from the
// attacker's attack position, carrying the row's hit effect, buffs and skills; damage = the
// skill value of the attacker's stats (None gives 0). A target the pool has no projectile for
// is skipped. False when the owner is not active or there are no targets.
#pragma once
#include <memory>

#include "battle/skill/SkillBase.h"

namespace Quillmoor::Skill {

class Skill_CreateProjectile final : public SkillBase {
public:
    Engine::Task<bool> Execute() override;
    std::unique_ptr<ISkill> Clone() const override;
};

}  // namespace Quillmoor::Skill
