/*
 * Grants the row's buffs and skills in rounds, with a new target search after each gap because
 * units may come and go during the wait. Only a full run reaches ResetData; the early exits return
 * false.
 */
#include "battle/skill/scripts/Skill_AddBuff.h"

#include "battle/skill/scripts/SkillScriptHelper.h"
#include "battle/unit/CharacterBase.h"

namespace Quillmoor::Skill {

Engine::Task<bool> Skill_AddBuff::Execute() {
    const bool ran = co_await SkillBase::Execute();
    if (!ran)
        co_return false;
    const auto life = LifeToken();
    const auto& data = Data();
    // 2.9 gives two rounds, and 0.5 gives none, in which case the skill resets and returns true at
    // once.
    const int rounds = static_cast<int>(data.SkillScriptValue);
    for (int round = 0; round < rounds; ++round) {
        auto* owner = Owner();
        if (owner == nullptr)
            co_return false;
        const ScriptHelper::Targets targets = ScriptHelper::Hold(FindTargets());
        if (targets.empty())
            co_return false;
        for (const auto& target : targets) {
            auto* unit = target.Get();
            if (unit == nullptr)
                continue;
            ScriptHelper::GiveBuffsAndSkills(unit, data);
            // The grant may have ended this skill, and `data` and WaitExecuteGap belong to it.
            if (life.expired())
                co_return false;
            ScriptHelper::CreateEffect(data.HitFxKey, {1.0f, 1.0f}, nullptr,
                                       ScriptHelper::PositionOf(unit));
        }
        ScriptHelper::CreateEffect(data.SkillFxKey, {1.0f, 1.0f}, owner->transform(),
                                   owner->transform()->Position());
        co_await WaitExecuteGap();
    }
    ResetData();
    co_return true;
}

std::unique_ptr<ISkill> Skill_AddBuff::Clone() const {
    return std::make_unique<Skill_AddBuff>();
}

}  // namespace Quillmoor::Skill
