#include "battle/unit/CharacterAnimator.h"

#include <cstddef>

#include "battle/unit/CharacterInGameStat.h"

namespace Quillmoor::Character {

CharacterAnimator::CharacterAnimator(Engine::Animator* animator, CharacterInGameStat*)
    : _animator(animator) {}

CharacterAnimator::~CharacterAnimator() = default;

void CharacterAnimator::ChangeAnimationState(CharacterState) {}

void CharacterAnimator::SetStateSpeed(CharacterState, float) {}

float CharacterAnimator::GetStateSpeed(CharacterState state) const {
    const auto index = static_cast<std::size_t>(state);
    return index < _stateSpeeds.size() ? _stateSpeeds[index] : 1.0f;
}

void CharacterAnimator::SetMasterSpeed(float) {}

Engine::AnimatorStateInfo CharacterAnimator::CurrentStateInfo() const {
    return {};
}

bool CharacterAnimator::IsAnimationDone() const {
    return false;
}

bool CharacterAnimator::IsAnimationState(CharacterState) const {
    return false;
}

void CharacterAnimator::Clear() {}

}  // namespace Quillmoor::Character
