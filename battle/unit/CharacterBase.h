// The base of every battle unit: the hero, minions, elites, bosses, summons and obstacles. It
// binds a unit to its character row, owns the unit's records for one spawn (stats, status,
// skills, buffs, animator wrapper), keeps the prioritised action list, the team and the
// alive/dead flags, and carries the common death sequence. Fighting is BattleCharacter's; the
// concrete kinds are in battle/unit/kinds.
//
// Units are pooled: Initialize runs at every spawn and replaces every record, so a re-spawned
// unit is fresh. The old records (and the work they started) end at the next Initialize or
// when the unit is destroyed, not at its death: a Death skill may still run after the unit went
// back to its pool. The template-set parts (HP bar, sprite group, tombstone, animator, death
// events) may each be absent.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/unit/CharacterActionInfo.h"
#include "battle/unit/CharacterInterfaces.h"
#include "core/common/SortedList.h"
#include "core/data/GameEnums.h"
#include "core/data/SheetEnums.h"
#include "core/data/rows/CharacterData.h"
#include "core/pool/KeyedPoolObject.h"
#include "core/sound/SoundType.h"
#include "core/system/GameSpeedFollower.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Scope.h"
#include "engine/Signal.h"
#include "engine/Vector3.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace Quillmoor::InGame {
class HPBarView;
}  // namespace Quillmoor::InGame

namespace Quillmoor::Skill {
class ISkill;
}  // namespace Quillmoor::Skill

namespace Quillmoor::Character {

class CharacterAnimator;
class CharacterActionEvent;
class CharacterFSMBase;
class ICharacterState;
class SpriteRendererGroup;
struct UnitTemplates;

class CharacterBase : public InGame::KeyedPoolObject, public ICombatable, public IHaveSkillBuff {
public:
    /// Raised with the unit.
    using OnCharacterActionHandler = Engine::Signal<CharacterBase*>;
    using ActionList =
        Common::SortedList<std::shared_ptr<CharacterActionInfo>, CharacterActionInfoOrder>;

    ~CharacterBase() override;

    /// The unit as a hittable, or null. Searches ask it for every unit every frame; the
    /// cross-cast is costly and the answer cannot change once the unit is built.
    IHittable* AsHittable() {
        if (!_hittableKnown) {
            _hittable = dynamic_cast<IHittable*>(this);
            _hittableKnown = true;
        }
        return _hittable;
    }

    /// Each time the unit starts a move; nothing in the battle listens.
    OnCharacterActionHandler OnMoveActionHandler;
    /// Once, when the unit dies: its death events and the auras it carries listen.
    OnCharacterActionHandler OnDieActionHandler;

    /// The unit's row; the default row before the first Initialize.
    const Tamsel::Zqv::CharacterData& Data() const;
    int ID() const;
    /// The row's PrefabKey: the template key, also the key of the unit's pool.
    const std::string& PrefabKey() const;
    /// The pool a released unit goes back to: its PrefabKey.
    std::string PoolKey() const override;
    virtual CharacterTeam Team() const;
    virtual CharacterInGameStat* InGameStat();
    CharacterStatus* Status() override;
    Quillmoor::Skill::SkillContainer* Skill() override;
    Quillmoor::Skill::BuffContainer* Buff() override;
    /// The unit itself.
    virtual IHaveSkillBuff* SkillBuff();
    /// The animator wrapper, or null for a unit without an animator.
    CharacterAnimator* Animator() const;
    Character::SpriteRendererGroup* SpriteRendererGroup() const;
    /// Where damage numbers appear: the HP bar's damage point, else the unit's own position.
    virtual Engine::Vector3 DamageCreatePos() const;
    /// Final move speed times the current game speed (world units per second of engine time).
    float MoveSpeed() const;
    /// The current clip has played through (normalized time >= 1); always true without an
    /// animator.
    bool IsCanAction() const;
    /// Takes part in combat; false until the wave or the spawner activates it.
    virtual bool IsActive() const;
    void SetIsActive(bool active);
    /// Set once by the death sequence.
    virtual bool IsDead() const;
    /// The unit last touched by this unit's attack; the unit itself once it died. Another unit
    /// reads null once it went back to its pool; the unit itself is held wired, so a Death
    /// skill running after this unit's release still finds it.
    CharacterBase* CurrentInteract() const;
    void SetCurrentInteract(CharacterBase* unit);
    /// The state of the last action taken from the action list.
    CharacterState CurrentState() const;

    /// Per-spawn set-up. First ends what the last spawn left: its pending work, whoever
    /// listened to its move and death events, its records and its current interaction. Then
    /// row, flags, fresh stat/status/skill/buff records, animator wrapper, empty action list,
    /// game-speed subscription, sprites shown white, Summon skills run.
    virtual void Initialize(int id, CharacterTeam team);
    void SetupCombat() override {}
    void Combat(float dt) override { (void)dt; }
    /// Called when the unit's skills start (the Skill action runs).
    virtual void OnEnterSkill() {}
    /// Called with the game speed by this spawn's follower (_gameSpeed: started by
    /// Initialize, at once and at every change; stopped by the release).
    virtual void SetSpeedAsGameSpeed(float speed) { (void)speed; }

    /// Team, HP bar colour, HP bar shown, 0.5 s of invincibility (a unit changing sides).
    void SetTeam(CharacterTeam team);
    /// Green for Player, red for Enemy; hides the bar. Nothing without an HP bar.
    void SetupHPBarByTeam(CharacterTeam team);
    /// Queues an action. `overWrite`: the first queued action of that state takes the new
    /// callback and keeps its flags (nothing is added when there is one).
    void PushAction(CharacterState state, std::function<void()> action, bool overWrite,
                    bool canTakeAction, bool isPlayAnim);
    /// Removes every queued action of `state`.
    void RemoveAction(CharacterState state);
    void ClearActions();
    /// The queued actions, highest state first.
    const ActionList& PendingActions() const { return _actionList; }

    /// Arms the unit's skills of `activeType`; the ones whose activation check passed.
    std::vector<Quillmoor::Skill::ISkill*> ExecuteSkills(Tamsel::Zqv::ActiveType activeType);
    /// Death: armed skills start at once. Otherwise, when any armed and the unit may attack,
    /// queues a Skill action that starts every skill of that type.
    std::vector<Quillmoor::Skill::ISkill*> ExecuteSkillsInternal(
        Tamsel::Zqv::ActiveType activeType, const std::vector<Quillmoor::Skill::ISkill*>& skills);
    /// The common death: Death skills, flags, die event, actions and buffs cleared, the cost
    /// pick-up of an enemy or the tombstone of a player unit, then removal through the
    /// character manager. Sprites hide at once, or after the longest Death-skill delay
    /// (milliseconds of engine time).
    void DefaultDie();
    /// SFX_Unit_Hit1; the hit paths play it themselves.
    System::SFX GetRandomHitSFX() const;
    /// Does nothing (kept as the update handler every unit registers). Registered while the
    /// unit's object is on, so a unit parked in its pool is not walked each frame.
    void ManagedUpdate(float dt) { (void)dt; }

    /// Work of this spawn (skill executions, delayed sprite hiding): cancelled at the next
    /// Initialize and when the unit is destroyed.
    Engine::Scope& SpawnScope() { return _spawnScope; }

protected:
    CharacterBase();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Animator* EngineAnimator() const;
    InGame::HPBarView* HPBar() const;
    Engine::SpriteRenderer* TombStone() const;
    /// The combat step's action: runs the head of the list when it may run now (it takes
    /// action, or the current clip has played through), makes its state current and plays
    /// it. False when nothing ran.
    bool RunNextAction();
    /// Ends this spawn's game-speed follower (the unit's release).
    void StopFollowingGameSpeed();

private:
    friend class CharacterFSMBase;
    friend struct UnitTemplates;

    IHittable* _hittable = nullptr;
    bool _hittableKnown = false;

    const Tamsel::Zqv::CharacterData* _data = nullptr;
    /// The state-machine state; the battle never sets it.
    ICharacterState* _currentState = nullptr;
    // Template-set parts; any may be absent.
    Engine::Ref<InGame::HPBarView> _hpBarView;
    Engine::Ref<Character::SpriteRendererGroup> _spriteRendererGroup;
    Engine::Ref<Engine::SpriteRenderer> _tombStone;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<CharacterActionEvent> _actionEvent;
    // Records of this spawn, replaced at every Initialize.
    std::unique_ptr<CharacterInGameStat> _inGameStat;
    std::unique_ptr<CharacterStatus> _status;
    std::unique_ptr<Quillmoor::Skill::SkillContainer> _skill;
    std::unique_ptr<Quillmoor::Skill::BuffContainer> _buff;
    std::unique_ptr<CharacterAnimator> _characterAnimator;
    ActionList _actionList;
    CharacterTeam _team = CharacterTeam::Player;
    Engine::Ref<CharacterBase> _currentInteract;
    bool _isActive = false;
    bool _isDead = false;
    CharacterState _characterState = CharacterState::Idle;
    Engine::Scope _spawnScope;
    System::GameSpeedFollower _gameSpeed;
    bool _isUpdateRegistered = false;
};

}  // namespace Quillmoor::Character
