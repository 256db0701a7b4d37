/*
 * Sets up an obstacle without HP, which stands in Idle and counts in navigation builds, and hands
 * it back to its own pool.
 */
#include "battle/unit/kinds/InvincibilityBase.h"

#include "battle/pool/BattlePools.h"
#include "battle/unit/CharacterAnimator.h"
#include "engine/nav/NavMeshModifier2D.h"

namespace Quillmoor::Character {

InvincibilityBase::InvincibilityBase() = default;

void InvincibilityBase::Initialize(int id, CharacterTeam team) {
    CharacterBase::Initialize(id, team);
    if (CharacterAnimator* animator = Animator())
        animator->ChangeAnimationState(CharacterState::Idle);
    if (Engine::NavMeshModifier2D* modifier = _modifier.Get())
        modifier->SetIgnoreFromBuild(false);
}

void InvincibilityBase::Release() {
    // Cleared before the pool takes the unit, since from then on it may be handed out again.
    if (CharacterAnimator* animator = Animator())
        animator->Clear();
    Pool::InvincibilityPool::Release(this);
}

}  // namespace Quillmoor::Character
