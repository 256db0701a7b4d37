/*
 * Steps the skill scripts share, written so that a null unit, a missing manager or an absent
 * component ends in a no-op, a null or a zero. A round passes its search result through Hold and
 * then reads the handles one at a time, since acting on one unit may release another.
 */
#include "battle/skill/scripts/SkillScriptHelper.h"

#include "battle/buff/BuffContainer.h"
#include "battle/skill/SkillContainer.h"
#include "battle/unit/CharacterBase.h"
#include "battle/unit/CharacterInGameStat.h"
#include "battle/unit/SpriteRendererGroup.h"
#include "battle/vfx/VFXManager.h"
#include "core/system/ManagerHub.h"

namespace Quillmoor::Skill::ScriptHelper {

using Quillmoor::Character::CharacterBase;
using Quillmoor::Character::IAttacker;
using Quillmoor::Character::IHittable;

void CreateEffect(std::string_view key, Engine::Vector2 size, Engine::Transform* parent,
                  Engine::Vector3 at) {
    if (key.empty() || key == "0")
        return;
    if (auto* vfx = System::ManagerHub::VFX())
        vfx->CreateVFX(key, size, parent, at);
}

void GiveBuffsAndSkills(IHittable* unit, const Tamsel::Zqv::SkillData& data) {
    if (unit == nullptr || !unit->IsCanGetSkillBuff())
        return;
    auto* holder = unit->SkillBuff();
    if (holder == nullptr)
        return;
    // The two containers are checked separately, so a unit without buffs can still take the
    // skills.
    if (auto* buffs = holder->Buff())
        buffs->AddBuff(data.AddBuff);
    if (auto* skills = holder->Skill())
        skills->AddSkill(data.AddSkill);
}

void FaceTarget(CharacterBase* owner, IHittable* target) {
    if (owner == nullptr || target == nullptr || target->Transform() == nullptr)
        return;
    auto* sprites = owner->SpriteRendererGroup();
    if (sprites == nullptr)
        return;
    // An owner at x 5 and a target at x 3 on the same height give (-2, 0); the offset is not
    // normalized.
    const Engine::Vector3 d = target->Transform()->Position() - owner->transform()->Position();
    sprites->SetDirection({d.x, d.y});
}

Targets Hold(const std::vector<IHittable*>& units) {
    Targets held;
    held.reserve(units.size());
    for (IHittable* unit : units) {
        // Nulls are dropped here, so an empty result tells the caller that no unit was found.
        if (unit != nullptr)
            held.emplace_back(unit);
    }
    return held;
}

IHittable* First(const Targets& targets) {
    for (const auto& target : targets) {
        if (IHittable* unit = target.Get())
            return unit;
    }
    return nullptr;
}

float AttackOf(IAttacker* attacker) {
    auto* stat = attacker != nullptr ? attacker->InGameStat() : nullptr;
    return stat != nullptr ? stat->Atk() : 0.0f;
}

Engine::Vector3 PositionOf(IHittable* unit) {
    auto* t = unit != nullptr ? unit->Transform() : nullptr;
    // A missing unit reads as the world origin, the same value as a unit standing there.
    return t != nullptr ? t->Position() : Engine::Vector3{};
}

}  // namespace Quillmoor::Skill::ScriptHelper
