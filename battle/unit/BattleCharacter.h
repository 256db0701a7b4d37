// A unit that fights: it walks the navigation mesh, attacks on a timer of 1 / attack speed, is
// hit, heals, dies and goes back to its pool. Combat(dt) is its per-frame step, driven by the
// combat state through CharacterActionHandler with seconds of game time, so game speed 0
// freezes it. Movement goes through the navigation agent, whose speed is the final move speed
// times the game speed.
//
// Per frame: at most one queued action runs, cooldowns advance, and a unit in CannotAction
// stops there (its cooldowns, buffs and attack timer stay frozen); otherwise buffs age, the
// nearest enemy is found, the attack timer runs, and the unit walks towards it or stops and
// queues an attack once the target is within attack range.
#pragma once
#include <vector>

#include "battle/search/ISearchTarget.h"
#include "battle/unit/CharacterBase.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace Engine {
class NavMeshAgent;
}  // namespace Engine

namespace Quillmoor::Character {

class BattleCharacter : public CharacterBase,
                        public ISearchTarget,
                        public IMoveable,
                        public IAttacker,
                        public IHittable,
                        public IHealable,
                        public IPool {
public:
    // The role members shared with CharacterBase.
    CharacterInGameStat* InGameStat() override;
    IHaveSkillBuff* SkillBuff() override;
    CharacterTeam Team() const override;
    bool IsActive() const override;

    /// The position of the attack point (world).
    Engine::Vector3 AttackPosition() const override;
    Engine::Transform* Transform() override;
    Engine::Signal<>& OnHitCallback() override;
    float HPCur() const override;
    void SetHPCur(float hp) override;
    bool IsCanGetSkillBuff() const override { return true; }

    /// Whoever listened to the last spawn's hits is dropped; then the unit's set-up, agent
    /// off, subscriptions of this spawn (mesh rebuilds, IsMovable, max-HP changes, the hit
    /// clip's end), timers reset, full HP.
    void Initialize(int id, CharacterTeam team) override;
    /// Nothing when dead; else agent on, timers reset, BattleStart skills.
    void SetupCombat() override;
    void Combat(float dt) override;
    void OnEnterSkill() override;
    /// Agent speed = MoveSpeed().
    void SetSpeedAsGameSpeed(float speed) override;

    /// The nearest unit of `targetTeam` from `basePosition`; `count` and `distance` are
    /// ignored (callers pass 1 and unlimited).
    std::vector<IHittable*> SearchTargets(Engine::Vector3 basePosition, CharacterTeam targetTeam,
                                          int count, float distance) override;
    /// When alive and movable: queues an overwriting Move whose callback walks there.
    void Move(Engine::Vector3 position) override;
    /// After a navigation rebuild: an active unit walking re-paths to its nearest enemy.
    virtual void OnChangedNavMesh();
    /// Starts the walk: agent speed, destination, sprites facing the agent's velocity.
    virtual void MoveActionCallback(Engine::Vector3 position);
    void Stop() override;
    /// Timer reset, AttackStart skills, then the basic attack unless a skill with a motion
    /// took over.
    virtual void AttackStart();
    void AttackEnd(IHittable* hittable) override;
    /// Ignored when dead or invincible; Hit skills even for 0 damage; then number, HP, bar,
    /// hit animation, OnHitCallback, death at 0. Damage is applied as given.
    void Hit(IAttacker* attacker, float damage) override;
    void Heal(float amount) override;
    /// Sound, "VFX_Die", the attacker's Kill skills (armed like any trigger; the armed ones
    /// start at once), agent off, DefaultDie. Nothing for a unit already dead.
    void Die(IAttacker* attacker) override;
    /// Ends this spawn's subscriptions; the kinds add the way back to the pool.
    void Release() override;
    /// Only on the mesh: enables the agent if needed, then sets its stopped flag.
    virtual void SetAgentStop(bool isStop);
    /// Stops the unit when it may no longer move.
    virtual void SetMovable(bool isMovable);
    /// Clip event at the end of the hit clip: back to Idle.
    void EndHitAnimCallback();

    /// The navigation agent (knock-backs drive it); null when the template has none.
    Engine::NavMeshAgent* Agent() const;
    /// Has taken damage since its combat set-up.
    bool IsAttacked() const { return _isAttacked; }

protected:
    BattleCharacter();

private:
    friend struct UnitTemplates;

    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<Engine::Transform> _attackPoint;
    bool _canAttack = false;
    /// Seconds of game time since the last attack start.
    float _attackTimer = 0;
    /// Where the queued Move goes.
    Engine::Vector3 _moveTo;
    bool _isAttacked = false;
    Engine::Signal<> _onHitCallback;
    float _hpCur = 0;
    // Subscriptions of this spawn.
    Engine::Connection _navMeshConnection;
    Engine::Connection _movableConnection;
    Engine::Connection _hpMaxConnection;
    Engine::Connection _hitAnimConnection;
};

}  // namespace Quillmoor::Character
