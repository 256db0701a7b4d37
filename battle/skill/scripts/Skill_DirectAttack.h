// A direct attack. Per round (while the round number is below SkillScriptValue as a float, so
// 1.5 gives two): targets found (none: false, the skill stays executable), sprites turned to
// the first, damage = the skill value of the row applied to the attacker's attack and
// SkillValue[0]; each target, or every unit the row's hit caster finds around it, gets the
// row's buffs and skills, Hit, then the attacker's AttackEnd; hit and cast effects. Rounds are
// SKILL_EXECUTE_GAP apart (engine time). Each round reads what it needs at its start, so a
// unit released between rounds is never touched. After the last round the skill resets.
#pragma once
#include <memory>

#include "battle/skill/SkillBase.h"

namespace Quillmoor::Skill {

class Skill_DirectAttack final : public SkillBase {
public:
    Engine::Task<bool> Execute() override;
    std::unique_ptr<ISkill> Clone() const override;
};

}  // namespace Quillmoor::Skill
