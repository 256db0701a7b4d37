#include "battle/skill/scripts/Skill_CreateSelfAura.h"

namespace Quillmoor::Skill {

Engine::Task<bool> Skill_CreateSelfAura::Execute() {
    co_return false;
}

std::unique_ptr<ISkill> Skill_CreateSelfAura::Clone() const {
    return std::make_unique<Skill_CreateSelfAura>();
}

}  // namespace Quillmoor::Skill
