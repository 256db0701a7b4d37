#include "battle/skill/scripts/Skill_DirectAttack.h"

namespace Quillmoor::Skill {

Engine::Task<bool> Skill_DirectAttack::Execute() {
    co_return false;
}

std::unique_ptr<ISkill> Skill_DirectAttack::Clone() const {
    return std::make_unique<Skill_DirectAttack>();
}

}  // namespace Quillmoor::Skill
