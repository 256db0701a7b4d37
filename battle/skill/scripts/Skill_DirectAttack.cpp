/*
 * Deals damage at once, in rounds: find targets, turn to the first, fix the round's damage, then
 * hit either the target itself or the units in the area around it. Both the targets and the units
 * of an area are kept as handles, because a hit can release units that are still waiting for their
 * turn. The life token is checked after each attack, since the attack can also end the skill that
 * is running.
 */
#include "battle/skill/scripts/Skill_DirectAttack.h"

#include "battle/search/SearchTargetHelper.h"
#include "battle/skill/hit/HitCasterHelper.h"
#include "battle/skill/scripts/SkillScriptHelper.h"
#include "battle/skill/value/SkillValueHelper.h"
#include "battle/unit/CharacterBase.h"

namespace Quillmoor::Skill {

namespace {

using Quillmoor::Character::IAttacker;
using Quillmoor::Character::IHittable;

// Buffs and skills, the hit, then the attacker's AttackEnd. A unit that the hit sent back to
// its pool is passed on as none.
void AttackOne(IAttacker* attacker, const Engine::Ref<IHittable>& unit, float damage,
               const Tamsel::Zqv::SkillData& data) {
    IHittable* hittable = unit.Get();
    if (hittable == nullptr)
        return;
    // The grant comes before the hit, so the row's buffs are handed over by the time the damage
    // arrives.
    ScriptHelper::GiveBuffsAndSkills(hittable, data);
    hittable->Hit(attacker, damage);
    attacker->AttackEnd(unit.Get());
}

}  // namespace

Engine::Task<bool> Skill_DirectAttack::Execute() {
    const bool ran = co_await SkillBase::Execute();
    if (!ran)
        co_return false;
    const auto life = LifeToken();
    const auto& data = Data();
    for (int round = 0; static_cast<float>(round) < data.SkillScriptValue; ++round) {
        auto* owner = Owner();
        auto* attacker = dynamic_cast<IAttacker*>(owner);
        // Also true for a missing owner, as the cast of null gives null.
        if (attacker == nullptr)
            co_return false;
        const auto team =
            Character::SearchTargetHelper::GetCharacterTeam(data.TargetType, attacker->Team());
        const ScriptHelper::Targets targets = ScriptHelper::Hold(FindTargets());
        if (targets.empty())
            co_return false;
        ScriptHelper::FaceTarget(owner, ScriptHelper::First(targets));
        const IHitCaster* caster = HitCasterHelper::GetHitCaster(data.HitType);
        const HitAreaData area = HitCasterHelper::CreateHitArea(data);
        // This is the overload that takes a plain value, where None multiplies as well: an attack
        // of 50 and a first value of 1.5 give 75 for both types.
        const float damage = SkillValueHelper::GetSkillValue(data.SkillValueType)
                                 ->GetSkillValue(ScriptHelper::AttackOf(attacker),
                                                 SkillValueHelper::FirstValue(data));
        for (const auto& target : targets) {
            IHittable* hittable = target.Get();
            if (hittable == nullptr)
                continue;
            // Read before the hits: once the target is released PositionOf would give the origin,
            // and the hit effect below still needs the place.
            const Engine::Vector3 at = ScriptHelper::PositionOf(hittable);
            if (caster != nullptr) {
                // A unit comes once per area, but the areas of two close targets can overlap, and
                // then it is hit once for each.
                for (const auto& unit : ScriptHelper::Hold(caster->CastHitBox(at, area, team))) {
                    AttackOne(attacker, unit, damage, data);
                    if (life.expired())
                        co_return false;
                }
            } else {
                // Without a caster the target is the only unit hit, and the area's size matters
                // just for the effect below.
                AttackOne(attacker, target, damage, data);
                if (life.expired())
                    co_return false;
            }
            ScriptHelper::CreateEffect(data.HitFxKey, {data.HitAreaX, data.HitAreaY}, nullptr, at);
            ScriptHelper::CreateEffect(data.SkillFxKey, {1.0f, 1.0f}, owner->transform(),
                                       attacker->AttackPosition());
        }
        co_await WaitExecuteGap();
    }
    ResetData();
    co_return true;
}

std::unique_ptr<ISkill> Skill_DirectAttack::Clone() const {
    return std::make_unique<Skill_DirectAttack>();
}

}  // namespace Quillmoor::Skill
