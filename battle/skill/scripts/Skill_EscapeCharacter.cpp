#include "battle/skill/scripts/Skill_EscapeCharacter.h"

namespace Quillmoor::Skill {

Engine::Task<bool> Skill_EscapeCharacter::Execute() {
    co_return false;
}

std::unique_ptr<ISkill> Skill_EscapeCharacter::Clone() const {
    return std::make_unique<Skill_EscapeCharacter>();
}

}  // namespace Quillmoor::Skill
