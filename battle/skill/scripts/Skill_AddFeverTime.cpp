/*
 * Waits for the base Execute and, if that succeeds, passes SkillScriptValue on untruncated to the
 * skill manager's single instance before resetting and returning true.
 */
#include "battle/skill/scripts/Skill_AddFeverTime.h"

#include "battle/skill/InGameSkillManager.h"

namespace Quillmoor::Skill {

Engine::Task<bool> Skill_AddFeverTime::Execute() {
    const bool ran = co_await SkillBase::Execute();
    if (!ran)
        co_return false;
    InGame::InGameSkillManager::Instance().AddFeverTime(Data().SkillScriptValue);
    ResetData();
    co_return true;
}

std::unique_ptr<ISkill> Skill_AddFeverTime::Clone() const {
    return std::make_unique<Skill_AddFeverTime>();
}

}  // namespace Quillmoor::Skill
