/*
 * Keeps a unit's movement, attack and invincibility flags in step with its buffs and a countdown.
 * Initialize turns the flags on and hooks the object into the game flow's updates; each update
 * then advances the countdown until invincibility ends. Buffs and countdown write different flags,
 * so neither undoes the other.
 */
#include "battle/unit/CharacterStatus.h"

#include "battle/buff/IBuff.h"
#include "core/system/GameFlowManager.h"

namespace Quillmoor::Character {

using System::GameFlowManager;
using System::UpdateCallback;

CharacterStatus::CharacterStatus() = default;

CharacterStatus::~CharacterStatus() {
    // A status is a plain object: its handler would outlive it unless it is taken out here.
    if (_isRegistered && GameFlowManager::IsAlive()) {
        if (GameFlowManager* flow = GameFlowManager::Instance())
            flow->RemoveUpdateHandler(UpdateCallback::Of<&CharacterStatus::ManagedUpdate>(this));
    }
}

void CharacterStatus::Initialize() {
    IsMovable.SetValue(true);
    IsAttackable.SetValue(true);
    IsInvincible.SetValue(true);
    // Initialize may run again on the same status: the flags are set anew, but a second handler
    // would advance the timer twice per update.
    if (_isRegistered)
        return;
    if (GameFlowManager* flow = GameFlowManager::Instance()) {
        flow->AddUpdateHandler(UpdateCallback::Of<&CharacterStatus::ManagedUpdate>(this),
                               System::UpdatePriority::Normal);
        _isRegistered = true;
    }
}

void CharacterStatus::ManagedUpdate(float dt) {
    if (!IsInvincible.Value())
        return;
    // With 0.5 set and updates of 0.2, the timer reads 0.2, 0.4, 0.6 and the flag drops on the
    // third.
    _timer += dt;
    if (_timer >= _invincibleTime)
        IsInvincible.SetValue(false);
}

void CharacterStatus::SetupInvincible(float time) {
    _invincibleTime = time;
    _timer = 0;
    IsInvincible.SetValue(true);
}

void CharacterStatus::ReflectBuffs(
    const std::vector<std::unique_ptr<Quillmoor::Skill::IBuff>>& buffs) {
    // Both start from true so that a buff that has gone stops counting; one forbidding buff is
    // then enough, whatever its place in the list.
    IsMovable.SetValue(true);
    IsAttackable.SetValue(true);
    for (const auto& buff : buffs) {
        if (buff == nullptr)
            continue;
        if (!buff->Data().Moveable)
            IsMovable.SetValue(false);
        if (!buff->Data().Attackable)
            IsAttackable.SetValue(false);
    }
}

void CharacterStatus::SetAnything(bool anything) {
    IsMovable.SetValue(anything);
    IsAttackable.SetValue(anything);
}

}  // namespace Quillmoor::Character
