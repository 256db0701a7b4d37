/*
 * Launches projectiles in rounds: find targets, turn the owner, work out one damage value for the
 * round, then make a projectile for each target still there. The row's hit effect, buffs and
 * skills are put on the projectile instead of being applied here. Owner and targets are looked up
 * again after each gap, because they may change while the coroutine waits.
 */
#include "battle/skill/scripts/Skill_CreateProjectile.h"

#include "battle/projectile/InGameProjectileManager.h"
#include "battle/projectile/ProjectileBase.h"
#include "battle/skill/scripts/SkillScriptHelper.h"
#include "battle/skill/value/SkillValueHelper.h"
#include "battle/unit/CharacterBase.h"
#include "core/data/GetData.h"

namespace Quillmoor::Skill {

Engine::Task<bool> Skill_CreateProjectile::Execute() {
    const bool ran = co_await SkillBase::Execute();
    if (!ran)
        co_return false;
    const auto& data = Data();
    for (int round = 0; static_cast<float>(round) < data.SkillScriptValue; ++round) {
        auto* owner = Owner();
        // The cast of a null owner is null too, so the check below covers a missing owner before
        // IsActive is called on it.
        auto* attacker = dynamic_cast<Character::IAttacker*>(owner);
        if (attacker == nullptr || !owner->IsActive())
            co_return false;
        const ScriptHelper::Targets targets = ScriptHelper::Hold(FindTargets());
        if (targets.empty())
            co_return false;
        const auto& projectile =
            Tamsel::DataControl::GetData<Tamsel::Zqv::ProjectileData>::Find(data.Projectile);
        ScriptHelper::FaceTarget(owner, ScriptHelper::First(targets));
        auto* stat = attacker->InGameStat();
        // GetSkillValue never returns null, so the chained call needs no check. With AtkPerDamage,
        // an attack of 50 and a first value of 1.5 give 75.
        const float damage = stat == nullptr
                                 ? 0.0f
                                 : SkillValueHelper::GetSkillValue(data.SkillValueType)
                                       ->GetSkillValue(*stat, SkillValueHelper::FirstValue(data));
        ScriptHelper::CreateEffect(data.SkillFxKey, {1.0f, 1.0f}, owner->transform(),
                                   attacker->AttackPosition());
        for (const auto& target : targets) {
            auto* hittable = target.Get();
            if (hittable == nullptr)
                continue;
            // No projectile (the pool has none): this target is skipped.
            auto* made = InGame::InGameProjectileManager::Instance().CreateProjectile(
                projectile, damage, attacker, hittable);
            if (made == nullptr)
                continue;
            made->HitFxKey = data.HitFxKey;
            // `assign` replaces what the list held, so entries left from an earlier use of a
            // pooled projectile are not carried along.
            made->AddBuff.assign(data.AddBuff.begin(), data.AddBuff.end());
            made->AddSkill.assign(data.AddSkill.begin(), data.AddSkill.end());
        }
        co_await WaitExecuteGap();
    }
    ResetData();
    co_return true;
}

std::unique_ptr<ISkill> Skill_CreateProjectile::Clone() const {
    return std::make_unique<Skill_CreateProjectile>();
}

}  // namespace Quillmoor::Skill
