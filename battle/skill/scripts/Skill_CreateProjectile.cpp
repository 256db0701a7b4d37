#include "battle/skill/scripts/Skill_CreateProjectile.h"

namespace Quillmoor::Skill {

Engine::Task<bool> Skill_CreateProjectile::Execute() {
    co_return false;
}

std::unique_ptr<ISkill> Skill_CreateProjectile::Clone() const {
    return std::make_unique<Skill_CreateProjectile>();
}

}  // namespace Quillmoor::Skill
