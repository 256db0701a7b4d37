// The role interfaces of battle units. Code that fights, searches or applies effects speaks to
// a unit through the role it needs: a skill hits an IHittable, a projectile remembers its
// IAttacker, the combat step walks ICombatable units. Fighting units (BattleCharacter) take
// every role; a destructible obstacle is only IHittable and IPool; an indestructible one is no
// IHittable at all, so searches and hit areas never find it.
//
// A role reached from a snapshot may be used for the rest of the frame (destruction waits for
// the frame's end); hold it as Engine::Ref<IHittable> beyond that. Positions are world units.
#pragma once
#include "core/data/GameEnums.h"
#include "engine/Signal.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace Quillmoor::Skill {
class SkillContainer;
class BuffContainer;
}  // namespace Quillmoor::Skill

namespace Quillmoor::Character {

class CharacterInGameStat;
class CharacterStatus;

/// What the combat state drives each frame.
class ICombatable {
public:
    virtual ~ICombatable() = default;
    /// Prepares the unit for a fight: agent on, attack timer reset, BattleStart skills.
    virtual void SetupCombat() = 0;
    /// One combat step; `dt` is seconds of game time (0 while the game speed is 0).
    virtual void Combat(float dt) = 0;
};

/// A unit that carries status flags, skills and buffs that others may change.
class IHaveSkillBuff {
public:
    virtual ~IHaveSkillBuff() = default;
    virtual CharacterStatus* Status() = 0;
    virtual Quillmoor::Skill::SkillContainer* Skill() = 0;
    virtual Quillmoor::Skill::BuffContainer* Buff() = 0;
};

class IMoveable {
public:
    virtual ~IMoveable() = default;
    /// Queues a walk towards `position` on the navigation mesh.
    virtual void Move(Engine::Vector3 position) = 0;
    virtual void Stop() = 0;
};

class IHittable;

class IAttacker {
public:
    virtual ~IAttacker() = default;
    virtual CharacterInGameStat* InGameStat() = 0;
    virtual IHaveSkillBuff* SkillBuff() = 0;
    virtual Engine::Transform* Transform() = 0;
    virtual CharacterTeam Team() const = 0;
    /// Where attacks and projectiles start (world position).
    virtual Engine::Vector3 AttackPosition() const = 0;
    /// An attack of this unit landed on `hittable`: runs its AttackEnd skills.
    virtual void AttackEnd(IHittable* hittable) = 0;
};

class IHittable {
public:
    virtual ~IHittable() = default;
    virtual CharacterInGameStat* InGameStat() = 0;
    virtual IHaveSkillBuff* SkillBuff() = 0;
    virtual Engine::Transform* Transform() = 0;
    /// Raised after each damaging hit (a field wakes on its first). Cleared at every spawn.
    virtual Engine::Signal<>& OnHitCallback() = 0;
    virtual CharacterTeam Team() const = 0;
    virtual float HPCur() const = 0;
    virtual void SetHPCur(float hp) = 0;
    virtual bool IsActive() const = 0;
    /// False for obstacles: buffs and skills are not given to them.
    virtual bool IsCanGetSkillBuff() const = 0;
    /// `attacker` may be null (a card's hit); `damage` is applied as given.
    virtual void Hit(IAttacker* attacker, float damage) = 0;
    virtual void Die(IAttacker* attacker) = 0;
};

class IHealable {
public:
    virtual ~IHealable() = default;
    /// Raises HP by `amount`, capped at the maximum.
    virtual void Heal(float amount) = 0;
};

/// A unit that goes back to its pool (or is released) when it has died.
class IPool {
public:
    virtual ~IPool() = default;
    virtual void Release() = 0;
};

}  // namespace Quillmoor::Character
