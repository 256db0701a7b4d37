/*
 * Runs the base Execute and, if it succeeds, the summoning rounds it shares with
 * Skill_SummonCharacter, with the escape popup switched on.
 */
#include "battle/skill/scripts/Skill_EscapeCharacter.h"

namespace Quillmoor::Skill {

Engine::Task<bool> Skill_EscapeCharacter::Execute() {
    const bool ran = co_await SkillBase::Execute();
    if (!ran)
        co_return false;
    const bool summoned = co_await SummonRounds(true);
    co_return summoned;
}

std::unique_ptr<ISkill> Skill_EscapeCharacter::Clone() const {
    return std::make_unique<Skill_EscapeCharacter>();
}

}  // namespace Quillmoor::Skill
