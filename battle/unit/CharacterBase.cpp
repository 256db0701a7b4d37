/*
 * Holds what every unit shares: its records for one spawn, a sorted list of pending actions, skill
 * triggering and the common part of dying. Units are reused, so Initialize first clears what the
 * last spawn left and then builds stats, status, skills, buffs and animator anew. ExecuteSkills
 * arms skills and normally queues them as a Skill action, which RunNextAction later runs; Death
 * skills run at once. DefaultDie marks the unit dead, tells the listeners and finally takes it out
 * of the character manager.
 */
#include "battle/unit/CharacterBase.h"

#include <algorithm>
#include <any>

#include "battle/buff/BuffContainer.h"
#include "battle/field/InGameCharacterManager.h"
#include "battle/pickup/CostCollectView.h"
#include "battle/skill/SkillContainer.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/ui/HPBarView.h"
#include "battle/unit/CharacterActionEvent.h"
#include "battle/unit/CharacterAnimator.h"
#include "battle/unit/CharacterInGameStat.h"
#include "battle/unit/CharacterStatus.h"
#include "battle/unit/SpriteRendererGroup.h"
#include "core/data/DataManager.h"
#include "core/data/GetData.h"
#include "core/system/GameFlowManager.h"
#include "core/system/ManagerHub.h"
#include "core/util/RandomUtil.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/SpriteRenderer.h"

namespace Quillmoor::Character {
namespace {

using Quillmoor::Skill::ISkill;
using Tamsel::Zqv::ActiveType;

// Seconds of invincibility, given at spawn and again when the team changes.
constexpr float SPAWN_INVINCIBLE_TIME = 0.5f;
const Engine::Color PLAYER_HP_COLOR{0, 1, 0, 1};
const Engine::Color ENEMY_HP_COLOR{1, 0, 0, 1};

}  // namespace

CharacterBase::CharacterBase() = default;

CharacterBase::~CharacterBase() = default;

const Tamsel::Zqv::CharacterData& CharacterBase::Data() const {
    // Before the first Initialize there is no row yet, so callers get the default one instead of a
    // null reference.
    return _data != nullptr
               ? *_data
               : Tamsel::DataControl::GetData<Tamsel::Zqv::CharacterData>::DefaultRow();
}

int CharacterBase::ID() const {
    return Data().ID;
}

const std::string& CharacterBase::PrefabKey() const {
    return Data().PrefabKey;
}

std::string CharacterBase::PoolKey() const {
    return PrefabKey();
}

CharacterTeam CharacterBase::Team() const {
    return _team;
}

CharacterInGameStat* CharacterBase::InGameStat() {
    return _inGameStat.get();
}

CharacterStatus* CharacterBase::Status() {
    return _status.get();
}

Quillmoor::Skill::SkillContainer* CharacterBase::Skill() {
    return _skill.get();
}

Quillmoor::Skill::BuffContainer* CharacterBase::Buff() {
    return _buff.get();
}

IHaveSkillBuff* CharacterBase::SkillBuff() {
    return this;
}

CharacterAnimator* CharacterBase::Animator() const {
    return _characterAnimator.get();
}

Character::SpriteRendererGroup* CharacterBase::SpriteRendererGroup() const {
    return _spriteRendererGroup.Get();
}

Engine::Vector3 CharacterBase::DamageCreatePos() const {
    // Without an HP bar the numbers rise from the unit itself.
    if (InGame::HPBarView* bar = HPBar())
        return bar->DamageCreatePoint();
    return transform()->Position();
}

float CharacterBase::MoveSpeed() const {
    // No stats exist before the first Initialize; the unit then counts as standing still.
    if (_inGameStat == nullptr)
        return 0;
    return _inGameStat->MoveSpeed() * System::GameSpeedFollower::CurrentSpeed();
}

bool CharacterBase::IsCanAction() const {
    // A unit without an animator has no clip to wait for.
    Engine::Animator* animator = EngineAnimator();
    if (animator == nullptr)
        return true;
    // Normalized time 1 means the clip has played through once, so at 0.6 the unit still has to
    // wait.
    return animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
}

bool CharacterBase::IsActive() const {
    return _isActive;
}

void CharacterBase::SetIsActive(bool active) {
    _isActive = active;
}

bool CharacterBase::IsDead() const {
    return _isDead;
}

CharacterBase* CharacterBase::CurrentInteract() const {
    return _currentInteract.Get();
}

void CharacterBase::SetCurrentInteract(CharacterBase* unit) {
    // A unit may interact with itself, as DefaultDie arranges; that case takes the Wired handle.
    _currentInteract =
        unit == this ? Engine::Ref<CharacterBase>::Wired(unit) : Engine::Ref<CharacterBase>(unit);
}

CharacterState CharacterBase::CurrentState() const {
    return _characterState;
}

void CharacterBase::Initialize(int id, CharacterTeam team) {
    // What the last spawn left behind ends here, not at its death: its pending work (a Death
    // skill still waiting), whoever listened to it, and its records.
    _spawnScope.Cancel();
    // Stopped before the stats go, since its callback reads them through SetSpeedAsGameSpeed.
    _gameSpeed.Stop();
    OnMoveActionHandler.DisconnectAll();
    OnDieActionHandler.DisconnectAll();
    _characterAnimator.reset();
    _skill.reset();
    _buff.reset();
    _status.reset();
    _inGameStat.reset();

    // Has to be set before the parts below, which read their values through Data().
    _data = &Tamsel::DataControl::GetData<Tamsel::Zqv::CharacterData>::Find(id);
    _isActive = false;
    _isDead = false;
    _team = team;
    _characterState = CharacterState::Idle;
    _currentInteract.Reset();

    _inGameStat = std::make_unique<CharacterInGameStat>(Data());

    _status = std::make_unique<CharacterStatus>();
    _status->Initialize();
    _status->SetupInvincible(SPAWN_INVINCIBLE_TIME);

    _skill = std::make_unique<Quillmoor::Skill::SkillContainer>(this);
    _skill->AddSkill(Data().BaseAttackID);
    const std::vector<std::int32_t>* levelSkills = nullptr;
    if (System::DataManager* dataManager = System::ManagerHub::Data())
        levelSkills = dataManager->GetAddSkills(Data().ID);
    // Skills listed for this ID replace the base skill; only without any does the unit get
    // BaseSkillID. The base attack is added either way.
    if (levelSkills != nullptr && !levelSkills->empty())
        _skill->AddSkill(*levelSkills);
    else
        _skill->AddSkill(Data().BaseSkillID);

    _buff = std::make_unique<Quillmoor::Skill::BuffContainer>(this);

    // Made after the stats because it subscribes to their speed signals.
    if (Engine::Animator* animator = EngineAnimator())
        _characterAnimator = std::make_unique<CharacterAnimator>(animator, _inGameStat.get());

    // Drops actions of the last spawn. It has to happen before the Summon skills at the end, which
    // queue into this same list.
    ClearActions();
    if (_characterAnimator != nullptr)
        _characterAnimator->ChangeAnimationState(CharacterState::Idle);
    if (CharacterActionEvent* events = _actionEvent.Get())
        events->Setup(this);

    // The follower calls back at once, so the stats must already exist here.
    _gameSpeed.Follow([this](float speed) { SetSpeedAsGameSpeed(speed); });

    SetupHPBarByTeam(team);
    if (Character::SpriteRendererGroup* sprites = SpriteRendererGroup()) {
        sprites->SetEnable(true);
        sprites->SetColor(Engine::Color::White());
    }
    if (Engine::SpriteRenderer* tombStone = TombStone()) {
        tombStone->gameObject()->SetActive(true);
        // The object is active but its renderer is off, so DefaultDie only has to enable the
        // renderer to show the stone.
        tombStone->SetEnabled(false);
    }

    // Last, because triggering needs skills and status. The skills wait in the list until an
    // action step runs them.
    ExecuteSkills(ActiveType::Summon);
}

void CharacterBase::SetTeam(CharacterTeam team) {
    // Only team, bar colour and invincibility change; stats, skills and queued actions stay as
    // they are.
    _team = team;
    SetupHPBarByTeam(team);
    if (InGame::HPBarView* bar = HPBar())
        bar->Show();
    if (_status != nullptr)
        _status->SetupInvincible(SPAWN_INVINCIBLE_TIME);
}

void CharacterBase::SetupHPBarByTeam(CharacterTeam team) {
    if (InGame::HPBarView* bar = HPBar())
        bar->Initialize(team == CharacterTeam::Player ? PLAYER_HP_COLOR : ENEMY_HP_COLOR);
}

void CharacterBase::PushAction(CharacterState state, std::function<void()> action, bool overWrite,
                               bool canTakeAction, bool isPlayAnim) {
    if (overWrite) {
        for (const auto& queued : _actionList) {
            if (queued->State == state) {
                // Only the callback is replaced. The queued entry keeps its place and its own
                // CanTakeAction and PlayAnim, whatever this call passed for them.
                queued->Action = std::move(action);
                return;
            }
        }
    }
    auto info = std::make_shared<CharacterActionInfo>();
    info->State = state;
    info->Action = std::move(action);
    info->CanTakeAction = canTakeAction;
    info->PlayAnim = isPlayAnim;
    // Add sorts the entry in by state, so a higher state pushed later still runs first.
    _actionList.Add(std::move(info));
}

void CharacterBase::RemoveAction(CharacterState state) {
    // Walks backwards, so a removal does not shift the entries still to be visited.
    for (int i = _actionList.Count() - 1; i >= 0; --i) {
        if (_actionList[i]->State == state) {
            // A copy, not a reference into the list, keeps the entry alive while it is being
            // removed.
            const std::shared_ptr<CharacterActionInfo> queued = _actionList[i];
            _actionList.Remove(queued);
        }
    }
}

void CharacterBase::ClearActions() {
    _actionList.Clear();
}

bool CharacterBase::RunNextAction() {
    if (_actionList.Count() == 0)
        return false;
    // This copy keeps the entry, and the callback stored in it, alive after it leaves the list.
    const std::shared_ptr<CharacterActionInfo> head = _actionList[0];
    // A head that must wait for its clip holds up everything behind it, even entries that could
    // cut in.
    if (!head->CanTakeAction && !IsCanAction())
        return false;
    // Off the list first: the callback may queue or clear actions of its own.
    _actionList.Remove(head);
    if (head->Action)
        head->Action();
    // Set after the callback, which therefore still sees the previous state in CurrentState().
    _characterState = head->State;
    if (head->PlayAnim && _characterAnimator != nullptr)
        _characterAnimator->ChangeAnimationState(head->State);
    return true;
}

std::vector<ISkill*> CharacterBase::ExecuteSkills(ActiveType activeType) {
    if (_skill == nullptr)
        return {};
    return ExecuteSkillsInternal(activeType, _skill->GetSkills(activeType));
}

std::vector<ISkill*> CharacterBase::ExecuteSkillsInternal(ActiveType activeType,
                                                          const std::vector<ISkill*>& skills) {
    if (_skill == nullptr)
        return {};
    // Arms the given skills and returns those that are to fire; the rest of the method deals only
    // with these.
    std::vector<ISkill*> triggered = _skill->AddActiveValue(skills);
    auto run = [this, activeType] {
        OnEnterSkill();
        // Checked again because the queued call runs later, when the container may be gone.
        if (_skill != nullptr)
            _skill->ExecuteSkills(activeType);
    };
    // Death skills cannot wait in the list, since DefaultDie clears it moments later. They also
    // run while the unit may not attack.
    if (activeType == ActiveType::Death && !triggered.empty()) {
        run();
        return triggered;
    }
    // The empty result also covers a unit that may not attack, so AttackStart treats that case
    // like no skill at all.
    if (triggered.empty() || _status == nullptr || !_status->IsAttackable.Value())
        return {};
    // One skill that asks for the animation is enough to play it for the whole action.
    const bool playAnim = std::any_of(triggered.begin(), triggered.end(), [](const ISkill* skill) {
        return skill != nullptr && skill->Data().IsPlaySkillAnim;
    });
    // Does not overwrite: skills of two triggers in the same step become two actions, each with
    // its own trigger type. They may cut into the current clip.
    PushAction(CharacterState::Skill, run, false, true, playAnim);
    return triggered;
}

// Runs in a fixed order: Death skills, the dead flag, listeners, clean-up, drop or tombstone,
// removal.
void CharacterBase::DefaultDie() {
    const std::vector<ISkill*> death =
        _skill != nullptr ? _skill->GetSkills(ActiveType::Death) : std::vector<ISkill*>{};
    Character::SpriteRendererGroup* sprites = SpriteRendererGroup();
    if (death.empty()) {
        if (sprites != nullptr)
            sprites->SetEnable(false);
    } else {
        ExecuteSkills(ActiveType::Death);
        if (_characterAnimator != nullptr)
            _characterAnimator->ChangeAnimationState(CharacterState::Skill);
        float delay = 0;
        // The sprites stay visible for the longest delay, so with delays of 0.3 and 1.2 they
        // vanish after 1.2 and no skill loses its body early.
        for (const ISkill* skill : death)
            delay = std::max(delay, skill->Data().ActiveDelay);
        if (sprites != nullptr)
            sprites->SetEnable(false, delay);
    }

    SetCurrentInteract(this);
    _isActive = false;
    // Set before the listeners are called, so they already see IsDead() as true and IsActive() as
    // false.
    _isDead = true;
    if (InGame::HPBarView* bar = HPBar())
        bar->Hide();

    OnDieActionHandler.Raise(this);

    // After the listeners, so anything they queued on this unit is dropped too.
    ClearActions();
    if (_buff != nullptr)
        _buff->Clear();

    if (_team == CharacterTeam::Enemy) {
        const std::vector<std::int32_t>& costs = Data().DroupSummonCost;
        if (!costs.empty()) {
            // One entry of the list is picked as the amount; an entry of 0 means that this death
            // drops nothing.
            const int amount = Common::RandomUtil::GetRandomValue(costs);
            if (amount > 0) {
                const Engine::Vector3 at = DamageCreatePos();
                InGame::InGameStageManager::Instance().CreateCollectView<InGame::CostCollectView>(
                    std::any(amount), Engine::Vector2{at.x, at.y});
            }
        }
    } else if (Engine::SpriteRenderer* tombStone = TombStone()) {
        tombStone->SetEnabled(true);
    }

    // Comes last, as the steps above still use the unit while it is registered with the manager.
    InGame::InGameCharacterManager::Instance().RemoveCharacter(this);
}

System::SFX CharacterBase::GetRandomHitSFX() const {
    return System::SFX::SFX_Unit_Hit1;
}

void CharacterBase::StopFollowingGameSpeed() {
    _gameSpeed.Stop();
}

void CharacterBase::Awake() {}

void CharacterBase::OnEnable() {
    // A pool switches a parked unit off and on again: the handler follows, so only units in
    // play are walked.
    if (_isUpdateRegistered)
        return;
    if (System::GameFlowManager* flow = System::GameFlowManager::Instance()) {
        flow->AddUpdateHandler(System::UpdateCallback::Of<&CharacterBase::ManagedUpdate>(this),
                               System::UpdatePriority::Normal);
        // Set only after a real registration, so without a flow manager a later OnEnable tries
        // again.
        _isUpdateRegistered = true;
    }
}

void CharacterBase::OnDisable() {
    // Makes a repeated call harmless, which OnDestroy relies on when the unit was already
    // disabled.
    if (!_isUpdateRegistered)
        return;
    _isUpdateRegistered = false;
    // At shutdown the flow manager may be gone before the unit; then only the flag is reset.
    if (System::GameFlowManager::IsAlive()) {
        if (System::GameFlowManager* flow = System::GameFlowManager::Instance())
            flow->RemoveUpdateHandler(
                System::UpdateCallback::Of<&CharacterBase::ManagedUpdate>(this));
    }
}

void CharacterBase::OnDestroy() {
    OnDisable();
    // The records end with the unit, before its parts are torn down.
    _spawnScope.Cancel();
    _gameSpeed.Stop();
    // The animator goes first because it is subscribed to the stats, which are released later with
    // the remaining members.
    _characterAnimator.reset();
    _skill.reset();
    _buff.reset();
    _status.reset();
}

Engine::Animator* CharacterBase::EngineAnimator() const {
    return _animator.Get();
}

InGame::HPBarView* CharacterBase::HPBar() const {
    return _hpBarView.Get();
}

Engine::SpriteRenderer* CharacterBase::TombStone() const {
    return _tombStone.Get();
}

}  // namespace Quillmoor::Character
