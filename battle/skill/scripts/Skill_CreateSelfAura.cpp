/*
 * Puts auras on the owner and grants it the row's buffs and skills once per aura, in rounds with a
 * gap between them. The owner is fetched again each round, and its absence ends the run with
 * false.
 */
#include "battle/skill/scripts/Skill_CreateSelfAura.h"

#include "battle/buff/AuraBase.h"
#include "battle/buff/BuffContainer.h"
#include "battle/skill/SkillContainer.h"
#include "battle/unit/CharacterBase.h"
#include "core/util/AddressableUtil.h"

namespace Quillmoor::Skill {

Engine::Task<bool> Skill_CreateSelfAura::Execute() {
    const bool ran = co_await SkillBase::Execute();
    if (!ran)
        co_return false;
    const auto life = LifeToken();
    const auto& data = Data();
    for (int round = 0; static_cast<float>(round) < data.SkillScriptValue; ++round) {
        auto* owner = Owner();
        if (owner == nullptr)
            co_return false;
        // Truncated, unlike the round count: ActiveValue 2.7 with SkillScriptValue 1.5 makes two
        // auras in each of two rounds, so four auras and four grants.
        const int auras = static_cast<int>(data.ActiveValue);
        for (int i = 0; i < auras; ++i) {
            // The aura moves with its owner and goes when the owner dies.
            if (auto* aura = Common::AddressableUtil::Instantiate<AuraBase>(
                    data.SkillFxKey, owner->transform(), owner->transform()->Position(), 0.0f)) {
                aura->Initialize(data, owner->Team());
                aura->FollowOwner(owner);
            }
            // Outside the aura's check, so the owner gets the grant even when the template yields
            // no aura.
            if (auto* buffs = owner->Buff())
                buffs->AddBuff(data.AddBuff);
            if (auto* skills = owner->Skill())
                skills->AddSkill(data.AddSkill);
            // A grant may have ended this skill, whose row the next pass would read.
            if (life.expired())
                co_return false;
        }
        co_await WaitExecuteGap();
    }
    ResetData();
    co_return true;
}

std::unique_ptr<ISkill> Skill_CreateSelfAura::Clone() const {
    return std::make_unique<Skill_CreateSelfAura>();
}

}  // namespace Quillmoor::Skill
