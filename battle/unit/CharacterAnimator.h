// Plays a unit's animator state named after its CharacterState ("Idle", "Move", "Attack",
// "Skill", "Hit", "CannotAction") at a speed that follows the unit's attack and move speed and
// the game speed: state factor (max(percent, 1), 1 for the others) x game speed. A state the
// controller lacks is a no-op. Made by CharacterBase::Initialize for a unit with an animator
// and replaced at its next spawn; its subscriptions end with it. The game speed comes through
// a System::GameSpeedFollower, which calls SetMasterSpeed at once and at every change.
#pragma once
#include <array>

#include "core/data/GameEnums.h"
#include "core/system/GameSpeedFollower.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"

namespace Quillmoor::Character {

class CharacterInGameStat;

class CharacterAnimator {
public:
    /// Every factor 1; follows the stats' attack- and move-speed percents and the game speed
    /// (the current one applied at once).
    CharacterAnimator(Engine::Animator* animator, CharacterInGameStat* stats);
    ~CharacterAnimator();
    CharacterAnimator(const CharacterAnimator&) = delete;
    CharacterAnimator& operator=(const CharacterAnimator&) = delete;

    /// Plays the state from its start on layer 0 at GetStateSpeed(state); nothing when the
    /// controller has no such state.
    void ChangeAnimationState(CharacterState state);
    /// Factor max(speed, 1); used at the next play of the state or the next game-speed change.
    void SetStateSpeed(CharacterState state, float speed);
    /// The state's factor times the game speed: the speed its clip plays at.
    float GetStateSpeed(CharacterState state) const;
    /// The game speed (the follower's call); the animator speed becomes
    /// GetStateSpeed(current state).
    void SetMasterSpeed(float speed);
    Engine::AnimatorStateInfo CurrentStateInfo() const;
    /// Normalized time of the current state >= 1.
    bool IsAnimationDone() const;
    bool IsAnimationState(CharacterState state) const;
    /// Stops following the game speed (the unit's release).
    void Clear();

private:
    Engine::Ref<Engine::Animator> _animator;
    std::array<float, 6> _stateSpeeds{1, 1, 1, 1, 1, 1};
    CharacterState _currentState = CharacterState::Idle;
    float _masterSpeed = 1;
    Engine::Connection _atkSpeedConnection;
    Engine::Connection _moveSpeedConnection;
    System::GameSpeedFollower _gameSpeed;
};

}  // namespace Quillmoor::Character
