// A pooled homing projectile. Each game-time step it follows its target's position (the last
// known one once the target is inactive, dead or back in its pool) and arrives when the remaining
// distance is within 0.1 x game speed or within this step's travel; it then hits the target or
// every unit of the target's team in its area, applies its buffs and skills, deals its damage
// and goes back to its pool through the projectile manager.
#pragma once
#include <string>
#include <vector>

#include "battle/unit/CharacterInterfaces.h"
#include "core/data/rows/ProjectileData.h"
#include "core/pool/KeyedPoolObject.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace Quillmoor::InGame {

class IProjectileMover;

class ProjectileBase : public KeyedPoolObject {
public:
    using IAttacker = Quillmoor::Character::IAttacker;
    using IHittable = Quillmoor::Character::IHittable;

    const Tamsel::Zqv::ProjectileData& Data() const;
    /// The pool it goes back to: its row's BulletFxKey.
    std::string PoolKey() const override;
    /// Row, owner, mover, target, damage; active; the target's current position kept.
    void Initialize(int id, float damage, IAttacker* attacker, IHittable* target,
                    const IProjectileMover* mover);
    /// Update handler (UpdateCallback::Of, added by Initialize); `dt` is seconds of game time,
    /// so game speed 0 stops the flight. The projectile removes it when it is switched off
    /// (back in its pool: a parked object's handlers would still run); it ends with its
    /// destruction.
    void ManagedUpdate(float dt);

    /// Set by the projectile skill after the projectile is made.
    std::string HitFxKey;
    std::vector<int> AddBuff;
    std::vector<int> AddSkill;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The arrival: the effect, then each unit hit gets buffs, skills, Hit, owner's AttackEnd.
    void Attack();

    const Tamsel::Zqv::ProjectileData* _data = nullptr;
    // Read null once their unit went back to its pool or was destroyed; the flight then ends
    // at the last known position.
    Engine::Ref<IAttacker> _owner;
    Engine::Ref<IHittable> _target;
    const IProjectileMover* _mover = nullptr;
    float _damage = 0;
    Engine::Vector2 _targetPosition;
    bool _isActive = false;
    // Given a target at all; its team is what an area hit looks for once it is gone.
    bool _hasTarget = false;
    bool _isRegistered = false;
    Quillmoor::Character::CharacterTeam _targetTeam = Quillmoor::Character::CharacterTeam::Enemy;
};

}  // namespace Quillmoor::InGame
