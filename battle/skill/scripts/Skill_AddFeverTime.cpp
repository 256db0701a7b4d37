#include "battle/skill/scripts/Skill_AddFeverTime.h"

namespace Quillmoor::Skill {

Engine::Task<bool> Skill_AddFeverTime::Execute() {
    co_return false;
}

std::unique_ptr<ISkill> Skill_AddFeverTime::Clone() const {
    return std::make_unique<Skill_AddFeverTime>();
}

}  // namespace Quillmoor::Skill
