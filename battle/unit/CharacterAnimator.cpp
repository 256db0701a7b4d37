/*
 * Maps a unit's state to an animator state of the same name and keeps the playback speed in step
 * with stats and game speed. Stat signals only store a factor, while ChangeAnimationState and
 * SetMasterSpeed multiply it by the game speed and pass it to the animator. The animator is held
 * by handle, and without one nothing plays.
 */
#include "battle/unit/CharacterAnimator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "battle/unit/CharacterInGameStat.h"
#include "core/data/EnumInfo.h"

namespace Quillmoor::Character {
namespace {

std::size_t Index(CharacterState state) {
    return static_cast<std::size_t>(state);
}

// The animator state of a CharacterState is its member name ("Idle", "Attack", ...).
std::string_view StateName(CharacterState state) {
    return DescribeEnum(state).NameOf(static_cast<std::int32_t>(state));
}

}  // namespace

CharacterAnimator::CharacterAnimator(Engine::Animator* animator, CharacterInGameStat* stats)
    : _animator(animator) {
    // Without stats the Attack and Move factors simply stay at 1.
    if (stats != nullptr) {
        _atkSpeedConnection = stats->OnAtkSpeedChanged.Connect(
            [this](float percent) { SetStateSpeed(CharacterState::Attack, percent); });
        _moveSpeedConnection = stats->OnMoveSpeedChanged.Connect(
            [this](float percent) { SetStateSpeed(CharacterState::Move, percent); });
    }
    // Applies the current game speed at once, then at every change.
    _gameSpeed.Follow([this](float speed) { SetMasterSpeed(speed); });
}

CharacterAnimator::~CharacterAnimator() = default;

void CharacterAnimator::ChangeAnimationState(CharacterState state) {
    Engine::Animator* animator = _animator.Get();
    if (animator == nullptr)
        return;
    const std::string_view name = StateName(state);
    if (name.empty() || !animator->HasState(0, name))
        return;
    // Set only once the state is known to exist, so SetMasterSpeed keeps using the factor of the
    // clip that really plays.
    _currentState = state;
    // Starts at time 0 even if this state is already playing, so IsAnimationDone() counts from the
    // beginning again.
    animator->Play(name, 0, 0.0f);
    animator->SetSpeed(GetStateSpeed(state));
}

void CharacterAnimator::SetStateSpeed(CharacterState state, float speed) {
    const std::size_t index = Index(state);
    // A percent below 1 does not slow the clip: 0.8 is stored as 1, 1.5 stays 1.5. Values outside
    // the table are ignored.
    if (index < _stateSpeeds.size())
        _stateSpeeds[index] = std::max(speed, 1.0f);
}

float CharacterAnimator::GetStateSpeed(CharacterState state) const {
    const std::size_t index = Index(state);
    const float factor = index < _stateSpeeds.size() ? _stateSpeeds[index] : 1.0f;
    // An attack factor of 1.5 at game speed 2 plays the clip at 3; game speed 0 freezes it.
    return factor * _masterSpeed;
}

void CharacterAnimator::SetMasterSpeed(float speed) {
    _masterSpeed = speed;
    if (Engine::Animator* animator = _animator.Get())
        animator->SetSpeed(GetStateSpeed(_currentState));
}

Engine::AnimatorStateInfo CharacterAnimator::CurrentStateInfo() const {
    if (Engine::Animator* animator = _animator.Get())
        return animator->GetCurrentAnimatorStateInfo(0);
    return {};
}

bool CharacterAnimator::IsAnimationDone() const {
    return CurrentStateInfo().normalizedTime >= 1.0f;
}

bool CharacterAnimator::IsAnimationState(CharacterState state) const {
    const std::string_view name = StateName(state);
    return !name.empty() && CurrentStateInfo().IsName(name);
}

void CharacterAnimator::Clear() {
    // The animator keeps its last speed, and the stat subscriptions last until this object is
    // destroyed.
    _gameSpeed.Stop();
}

}  // namespace Quillmoor::Character
