#include "battle/skill/scripts/Skill_AddBuff.h"

namespace Quillmoor::Skill {

Engine::Task<bool> Skill_AddBuff::Execute() {
    co_return false;
}

std::unique_ptr<ISkill> Skill_AddBuff::Clone() const {
    return std::make_unique<Skill_AddBuff>();
}

}  // namespace Quillmoor::Skill
