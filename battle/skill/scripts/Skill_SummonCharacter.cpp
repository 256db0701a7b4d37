#include "battle/skill/scripts/Skill_SummonCharacter.h"

namespace Quillmoor::Skill {

Engine::Task<bool> Skill_SummonCharacter::Execute() {
    co_return false;
}

std::unique_ptr<ISkill> Skill_SummonCharacter::Clone() const {
    return std::make_unique<Skill_SummonCharacter>();
}

}  // namespace Quillmoor::Skill
