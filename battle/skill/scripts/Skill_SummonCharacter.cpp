/*
 * Holds the summoning loop that two skills share as SkillBase::SummonRounds; the flag chooses the
 * scatter range and whether the popup is shown. A round draws one id, spawns its units around the
 * owner, grants them the row's buffs and skills and then waits for the gap. The skill's own
 * Execute only runs the base step first and passes the result on.
 */
#include "battle/skill/scripts/Skill_SummonCharacter.h"

#include <any>

#include "battle/buff/BuffContainer.h"
#include "battle/field/InGameCharacterManager.h"
#include "battle/popup/InGameEscapePopup.h"
#include "battle/search/SearchTargetHelper.h"
#include "battle/skill/SkillContainer.h"
#include "battle/skill/scripts/SkillScriptHelper.h"
#include "battle/skill/scripts/Skill_EscapeCharacter.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/unit/CharacterBase.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "core/util/RandomUtil.h"

namespace Quillmoor::Skill {

Engine::Task<bool> SkillBase::SummonRounds(bool showEscapePopup) {
    const float range =
        showEscapePopup ? Skill_EscapeCharacter::SUMMON_RANGE : Skill_SummonCharacter::SUMMON_RANGE;
    const auto life = LifeToken();
    const auto& data = Data();
    for (int round = 0; static_cast<float>(round) < data.SkillScriptValue; ++round) {
        auto* owner = Owner();
        if (owner == nullptr)
            co_return false;
        // Truncated, so 2.9 spawns two units. The id below is drawn once per round, which makes
        // the units of a round all alike.
        const int count = static_cast<int>(data.TargetValue);
        // An empty SkillValue throws here: the execution is logged and the skill reset.
        const int id = static_cast<int>(Common::RandomUtil::GetRandomValue(data.SkillValue));
        const auto team =
            Character::SearchTargetHelper::GetCharacterTeam(data.TargetType, owner->Team());
        // Copied before the spawns, so the whole round scatters around one point. With a range of
        // 1 and an origin of (2, 3), x falls between 1 and 3 and y between 2 and 4.
        const Engine::Vector3 origin = owner->transform()->Position();
        for (int i = 0; i < count; ++i) {
            const Engine::Vector3 at =
                origin + Common::RandomUtil::GetRandomVector3(-range, range, -range, range);
            auto* unit = InGame::InGameCharacterManager::Instance().CreateCharacter(id, nullptr, at,
                                                                                    team, true);
            // A spawn may take the owner's own pooled object and replace its records (this
            // skill among them).
            if (life.expired())
                co_return false;
            // A failed spawn costs only this unit; the loop goes on to the next.
            if (unit == nullptr)
                continue;
            if (auto* buffs = unit->Buff())
                buffs->AddBuff(data.AddBuff);
            if (auto* skills = unit->Skill())
                skills->AddSkill(data.AddSkill);
            ScriptHelper::CreateEffect(data.SkillFxKey, {1.0f, 1.0f}, unit->transform(), at);
        }
        if (showEscapePopup) {
            if (auto* ui = System::ManagerHub::UI()) {
                // Run in the battle's scope, so the rounds go on while the popup is open, and the
                // teardown that cancels the scope ends the popup's task too. It gets the round's
                // id even if no spawn succeeded.
                InGame::InGameStageManager::Instance().BattleScope().Run(
                    ui->ShowUIAsync<InGame::InGameEscapePopup>(std::any(id)), "EscapePopup");
            }
        }
        co_await WaitExecuteGap();
    }
    ResetData();
    co_return true;
}

Engine::Task<bool> Skill_SummonCharacter::Execute() {
    const bool ran = co_await SkillBase::Execute();
    if (!ran)
        co_return false;
    const bool summoned = co_await SummonRounds(false);
    co_return summoned;
}

std::unique_ptr<ISkill> Skill_SummonCharacter::Clone() const {
    return std::make_unique<Skill_SummonCharacter>();
}

}  // namespace Quillmoor::Skill
