// What the skill scripts share: effects through the effects manager (none without it), the row's
// buffs and skills handed to a unit hit, the owner's sprites turned to a target, and the round's
// targets held as handles, so a unit that an earlier hit of the round sent back to its pool
// reads null and is skipped.
#pragma once
#include <string_view>
#include <vector>

#include "battle/unit/CharacterInterfaces.h"
#include "core/data/rows/SkillData.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Quillmoor::Character {
class CharacterBase;
}  // namespace Quillmoor::Character

namespace Quillmoor::Skill::ScriptHelper {

using Targets = std::vector<Engine::Ref<Quillmoor::Character::IHittable>>;

/// The effect `key` sized `size`, under `parent`, at (at.x, at.y); nothing for "0", an empty
/// key or without an effects manager.
void CreateEffect(std::string_view key, Engine::Vector2 size, Engine::Transform* parent,
                  Engine::Vector3 at);
/// The row's AddBuff ids to the unit's buffs, then its AddSkill ids to its skills; nothing for
/// a unit that takes none (an obstacle).
void GiveBuffsAndSkills(Quillmoor::Character::IHittable* unit, const Tamsel::Zqv::SkillData& data);
/// The owner's sprites face `target` (nothing without a sprite group).
void FaceTarget(Quillmoor::Character::CharacterBase* owner,
                Quillmoor::Character::IHittable* target);
/// Handles to the units, in order.
Targets Hold(const std::vector<Quillmoor::Character::IHittable*>& units);
/// The first unit still there, or null.
Quillmoor::Character::IHittable* First(const Targets& targets);
/// The attacker's final attack; 0 without stats.
float AttackOf(Quillmoor::Character::IAttacker* attacker);
/// A unit's world position.
Engine::Vector3 PositionOf(Quillmoor::Character::IHittable* unit);

}  // namespace Quillmoor::Skill::ScriptHelper
