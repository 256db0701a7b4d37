/*
 * Turns the combat step into queued actions and carries a unit from spawn to death. Combat looks
 * for an enemy and only queues a Move, Idle or Attack; the callback runs when a later step takes
 * it off the list, so the callbacks check the unit's condition again. Hit lowers _hpCur and hands
 * over to Die, which ends in the DefaultDie of CharacterBase. Initialize must come first, because
 * most methods use Status() and InGameStat() without a null check.
 */
#include "battle/unit/BattleCharacter.h"

#include <algorithm>
#include <limits>

#include "battle/buff/BuffContainer.h"
#include "battle/field/InGameCharacterManager.h"
#include "battle/search/SearchTargetHelper.h"
#include "battle/skill/SkillContainer.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/ui/HPBarView.h"
#include "battle/unit/CharacterAnimator.h"
#include "battle/unit/CharacterInGameStat.h"
#include "battle/unit/CharacterStatus.h"
#include "battle/unit/SpriteRendererGroup.h"
#include "battle/vfx/VFXManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/ManagerHub.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"

namespace Quillmoor::Character {
namespace {

using Tamsel::Zqv::ActiveType;

constexpr float UNLIMITED_DISTANCE = std::numeric_limits<float>::max();
constexpr const char* DIE_VFX = "VFX_Die";
// Has to match the event name in the hit clip, otherwise EndHitAnimCallback is not called through
// it.
constexpr const char* HIT_CLIP_END_EVENT = "EndHitAnimCallback";

void PlaySFX(System::SFX sfx) {
    if (System::SoundManager* sound = System::ManagerHub::Sound())
        sound->PlaySFX(sfx);
}

}  // namespace

BattleCharacter::BattleCharacter() = default;

// This and the next three overrides answer for the role interfaces. The qualified call skips
// virtual dispatch; an unqualified one would call the override itself again without end.
CharacterInGameStat* BattleCharacter::InGameStat() {
    return CharacterBase::InGameStat();
}

IHaveSkillBuff* BattleCharacter::SkillBuff() {
    return CharacterBase::SkillBuff();
}

CharacterTeam BattleCharacter::Team() const {
    return CharacterBase::Team();
}

bool BattleCharacter::IsActive() const {
    return CharacterBase::IsActive();
}

// A unit without an attack point attacks from its own position.
Engine::Vector3 BattleCharacter::AttackPosition() const {
    if (Engine::Transform* point = _attackPoint.Get())
        return point->Position();
    return transform()->Position();
}

Engine::Transform* BattleCharacter::Transform() {
    return transform();
}

Engine::Signal<>& BattleCharacter::OnHitCallback() {
    return _onHitCallback;
}

float BattleCharacter::HPCur() const {
    return _hpCur;
}

// A plain write: no clamping to the maximum, no bar refresh and no death at 0, unlike Hit and
// Heal.
void BattleCharacter::SetHPCur(float hp) {
    _hpCur = hp;
}

void BattleCharacter::Initialize(int id, CharacterTeam team) {
    // The field that listened to the last spawn's hits must not hear this one's.
    _onHitCallback.DisconnectAll();
    // Has to precede the subscriptions below: it destroys the last spawn's status and stats and
    // builds the ones they connect to.
    CharacterBase::Initialize(id, team);

    _navMeshConnection =
        InGame::InGameStageManager::Instance().ChangedNavMeshSurfaceOnCallback.Connect(
            [this] { OnChangedNavMesh(); });
    _movableConnection =
        Status()->IsMovable.OnValueChanged.Connect([this](bool movable) { SetMovable(movable); });
    // The percent is a share of the maximum HP read at that moment: 0.2 with a maximum of 120
    // heals 24.
    _hpMaxConnection = InGameStat()->OnHPMaxChanged.Connect(
        [this](float percent) { Heal(InGameStat()->HPMax() * percent); });
    // Emptied first, so a unit without an animator does not keep a handler from an earlier spawn.
    _hitAnimConnection = Engine::Connection();
    if (Engine::Animator* animator = EngineAnimator()) {
        _hitAnimConnection = animator->AddEventHandler(
            HIT_CLIP_END_EVENT, [this](const Engine::AnimationEvent&) { EndHitAnimCallback(); });
    }
    // The agent stays off between spawn and SetupCombat, which switches it on.
    if (Engine::NavMeshAgent* agent = Agent())
        agent->SetEnabled(false);
    _canAttack = false;
    _attackTimer = 0;
    _isAttacked = false;
    // Read from the stats just built, so no HP carries over from the last spawn.
    _hpCur = InGameStat()->HPMax();
}

void BattleCharacter::SetupCombat() {
    if (IsDead())
        return;
    if (Engine::NavMeshAgent* agent = Agent())
        agent->SetEnabled(true);
    _isAttacked = false;
    _attackTimer = 0;
    _canAttack = true;
    // These skills are queued, not run here; Combat takes them off the list.
    ExecuteSkills(ActiveType::BattleStart);
}

void BattleCharacter::Combat(float dt) {
    if (!IsActive() || IsDead())
        return;

    // Comes before the state check, so a CannotAction taken off the list in this step already
    // freezes the unit in this step.
    RunNextAction();

    // A unit that cannot act holds everything that counts time: cooldowns (a due one would
    // otherwise be spent without firing), buffs, targeting and the attack timer.
    if (CurrentState() == CharacterState::CannotAction)
        return;

    // AddCoolTime advances the cooldowns and returns the skills to trigger, so only those are
    // passed on instead of every CoolTime skill.
    std::vector<Quillmoor::Skill::ISkill*> ready;
    if (Quillmoor::Skill::SkillContainer* skills = Skill())
        ready = skills->AddCoolTime(dt);
    if (!ready.empty())
        ExecuteSkillsInternal(ActiveType::CoolTime, ready);

    // Ahead of the target search, so buffs run out even while there is no enemy.
    if (Quillmoor::Skill::BuffContainer* buffs = Buff())
        buffs->AddLifeTime(dt);

    const Engine::Vector3 position = transform()->Position();
    const std::vector<IHittable*> targets =
        SearchTargets(position, SearchTargetHelper::GetOppositeTeam(Team()), 1, UNLIMITED_DISTANCE);
    // Without an enemy the step ends before the attack timer, which therefore advances only while
    // there is a target.
    if (targets.empty() || targets.front() == nullptr)
        return;
    IHittable* target = targets.front();

    _attackTimer += dt;
    // At an attack speed of 2 the unit is ready after 0.5 seconds. The flag then stays set until
    // AttackStart, so a unit still walking up can strike as soon as it arrives.
    if (_attackTimer >= 1.0f / InGameStat()->AtkSpeed())
        _canAttack = true;

    const Engine::Vector3 targetPosition = target->Transform()->Position();
    const float distance = (targetPosition - position).Magnitude();
    // A target exactly at the range counts as out of reach: with a range of 1.5 the unit walks at
    // 1.5 and stops at 1.49.
    if (distance >= InGameStat()->BaseAttackRange()) {
        Move(targetPosition);
        return;
    }
    Stop();
    // While IsAttackable is false the readiness is kept, not spent. The push overwrites, so
    // repeated steps leave one Attack queued, and it may cut into the current clip.
    if (_canAttack && Status()->IsAttackable.Value())
        PushAction(
            CharacterState::Attack, [this] { AttackStart(); }, true, true, true);
}

// Called just before queued or Death skills execute, so the unit does not walk on while it casts.
void BattleCharacter::OnEnterSkill() {
    SetAgentStop(true);
}

// Called by the game-speed follower that CharacterBase::Initialize starts: a move speed of 2 at
// game speed 1.5 gives the agent 3.
void BattleCharacter::SetSpeedAsGameSpeed(float speed) {
    Engine::NavMeshAgent* agent = Agent();
    if (agent == nullptr || InGameStat() == nullptr)
        return;
    agent->SetSpeed(InGameStat()->MoveSpeed() * speed);
}

std::vector<IHittable*> BattleCharacter::SearchTargets(Engine::Vector3 basePosition,
                                                       CharacterTeam targetTeam, int, float) {
    ISearchTarget* nearest = SearchTargetHelper::GetSearcher(Tamsel::Zqv::SearchType::Nearest);
    // An empty result reads as "no enemy" to both Combat and OnChangedNavMesh.
    if (nearest == nullptr)
        return {};
    return nearest->SearchTargets(basePosition, targetTeam, 1, UNLIMITED_DISTANCE);
}

void BattleCharacter::Move(Engine::Vector3 position) {
    if (IsDead() || !Status()->IsMovable.Value())
        return;
    // The one queued Move is overwritten by each push, so the last position is the one it
    // walks to; kept in a member, the callback fits std::function's inline storage.
    _moveTo = position;
    // The walk may not cut into a clip, so an attack swing plays out before the unit sets off.
    PushAction(
        CharacterState::Move, [this] { MoveActionCallback(_moveTo); }, true, false, true);
}

void BattleCharacter::OnChangedNavMesh() {
    if (!IsActive() || IsDead() || !Status()->IsMovable.Value())
        return;
    Engine::NavMeshAgent* agent = Agent();
    // A stopped agent is left alone: MoveActionCallback clears the stopped flag and would send off
    // a unit that stands in attack range.
    if (agent == nullptr || !agent->Enabled() || !agent->IsOnNavMesh() || agent->IsStopped())
        return;
    const std::vector<IHittable*> targets =
        SearchTargets(transform()->Position(), SearchTargetHelper::GetOppositeTeam(Team()), 1,
                      UNLIMITED_DISTANCE);
    if (targets.empty() || targets.front() == nullptr)
        return;
    MoveActionCallback(targets.front()->Transform()->Position());
}

void BattleCharacter::MoveActionCallback(Engine::Vector3 position) {
    // Checked again because the unit may have died or lost its movement between the push in Move
    // and this call.
    if (IsDead() || !Status()->IsMovable.Value())
        return;
    // Raised ahead of the agent check, so listeners also hear the move of a unit without an agent.
    OnMoveActionHandler.Raise(this);
    SetAgentStop(false);
    Engine::NavMeshAgent* agent = Agent();
    if (agent == nullptr)
        return;
    // MoveSpeed() already contains the game speed; multiplying again here would apply it twice.
    agent->SetSpeed(MoveSpeed());
    agent->SetDestination(position);
    if (Character::SpriteRendererGroup* sprites = SpriteRendererGroup()) {
        const Engine::Vector3 velocity = agent->Velocity();
        sprites->SetDirection({velocity.x, velocity.y});
    }
}

void BattleCharacter::Stop() {
    if (IsDead())
        return;
    SetAgentStop(true);
    // A Move still in the list would set the agent walking again after this stop.
    RemoveAction(CharacterState::Move);
    // An Idle without a callback: it only changes state and clip, and waits until the current clip
    // has ended.
    PushAction(CharacterState::Idle, {}, true, false, true);
}

void BattleCharacter::AttackStart() {
    if (IsDead())
        return;
    SetAgentStop(true);
    // Spent before any skill is triggered, so the next wait is measured from the start of this
    // attack.
    _canAttack = false;
    _attackTimer = 0;
    const std::vector<Quillmoor::Skill::ISkill*> triggered = ExecuteSkills(ActiveType::AttackStart);
    Quillmoor::Skill::SkillContainer* skills = Skill();
    if (skills == nullptr)
        return;
    // The basic attack is left out only when a triggered skill brings its own motion; a triggered
    // skill without one runs in addition to it.
    if (triggered.empty() || !Quillmoor::Skill::SkillContainer::HasSkillMotion(triggered))
        skills->ExecuteBasicSkill();
}

void BattleCharacter::AttackEnd(IHittable* hittable) {
    // Stored before the skills are triggered, so they find the unit just struck in
    // CurrentInteract(). The cast gives null for a null target or one that is not a CharacterBase.
    SetCurrentInteract(dynamic_cast<CharacterBase*>(hittable));
    ExecuteSkills(ActiveType::AttackEnd);
}

void BattleCharacter::Hit(IAttacker* attacker, float damage) {
    if (IsDead() || Status()->IsInvincible.Value())
        return;
    ExecuteSkills(ActiveType::Hit);
    if (damage <= 0)
        return;

    PlaySFX(System::SFX::SFX_Unit_Hit1);
    // Green and blue share this value: damage to an Enemy shows white (1, 1, 1), damage to any
    // other team red (1, 0, 0).
    const float g = Team() == CharacterTeam::Enemy ? 1.0f : 0.0f;
    InGame::InGameCharacterManager::Instance().CreateDamageText(this, damage,
                                                                Engine::Color{1, g, g, 1});
    // HP stops at 0: 30 HP and 45 damage leave 0, not -15.
    _hpCur = std::max(_hpCur - damage, 0.0f);
    if (InGame::HPBarView* bar = HPBar())
        bar->Refresh(InGameStat()->HPMax(), _hpCur);
    if (Character::SpriteRendererGroup* sprites = SpriteRendererGroup())
        sprites->PlayHitEffect();
    // Goes straight to the animator, past the action list, so CurrentState() does not become Hit.
    // The clip starts over, which holds back queued actions that must wait for its end.
    if (CharacterAnimator* animator = Animator())
        animator->ChangeAnimationState(CharacterState::Hit);
    // Raised before the death check, so listeners also hear the blow that kills.
    _onHitCallback.Raise();

    if (_hpCur <= 0)
        Die(attacker);
    _isAttacked = true;
}

void BattleCharacter::Heal(float amount) {
    if (IsDead())
        return;
    // Capped at the maximum: 80 + 30 with a maximum of 100 gives 100.
    _hpCur = std::min(_hpCur + amount, InGameStat()->HPMax());
    if (InGame::HPBarView* bar = HPBar())
        bar->Refresh(InGameStat()->HPMax(), _hpCur);
}

void BattleCharacter::Die(IAttacker* attacker) {
    // A unit dies once: a second death would hand it back to its pool twice.
    if (IsDead())
        return;
    PlaySFX(System::SFX::SFX_Unit_Dead);
    if (System::VFXManager* vfx = System::ManagerHub::VFX()) {
        const Engine::Vector3 at = transform()->Position();
        vfx->CreateVFX(DIE_VFX, nullptr, Engine::Vector2{at.x, at.y}, 0.0f);
    }
    if (attacker != nullptr) {
        // The kill arms the attacker's Kill skills like any other trigger; armed ones start
        // at once, not through the attacker's action list.
        if (IHaveSkillBuff* owner = attacker->SkillBuff()) {
            if (Quillmoor::Skill::SkillContainer* skills = owner->Skill()) {
                // Executes only if arming returned at least one skill. A death without an
                // attacker, or with one that has no skills, skips all this.
                if (!skills->AddActiveValue(skills->GetSkills(ActiveType::Kill)).empty())
                    skills->ExecuteSkills(ActiveType::Kill);
            }
        }
    }
    if (Engine::NavMeshAgent* agent = Agent())
        agent->SetEnabled(false);
    DefaultDie();
}

// Stops what could still call into a parked unit: game speed, mesh rebuilds and stat changes.
// Status, stats and skills themselves stay until the next Initialize replaces them.
void BattleCharacter::Release() {
    if (CharacterAnimator* animator = Animator())
        animator->Clear();
    StopFollowingGameSpeed();
    _navMeshConnection.Disconnect();
    _movableConnection.Disconnect();
    _hpMaxConnection.Disconnect();
}

void BattleCharacter::SetAgentStop(bool isStop) {
    Engine::NavMeshAgent* agent = Agent();
    // Off the mesh nothing changes, neither the enabled state nor the stopped flag.
    if (agent == nullptr || !agent->IsOnNavMesh())
        return;
    if (!agent->Enabled())
        agent->SetEnabled(true);
    agent->SetIsStopped(isStop);
}

void BattleCharacter::SetMovable(bool isMovable) {
    // Regaining movement needs no action here, since the next Combat with a target out of range
    // queues a Move again.
    if (!IsDead() && !isMovable)
        Stop();
}

void BattleCharacter::EndHitAnimCallback() {
    if (CharacterAnimator* animator = Animator())
        animator->ChangeAnimationState(CharacterState::Idle);
}

Engine::NavMeshAgent* BattleCharacter::Agent() const {
    return _agent.Get();
}

}  // namespace Quillmoor::Character
