// A unit's three status flags for one spawn (may move, may attack, invincible) and the
// invincibility timer. New units and units that change team are invincible for 0.5 s of game
// time, which stands still while the game speed is 0.
//
// The status is owned by its unit and replaced at the next spawn; its update handler ends with
// it. Listeners: the unit stops when IsMovable turns false; IsAttackable gates skills and
// attacks; IsInvincible makes hits ignored.
#pragma once
#include <memory>
#include <vector>

#include "core/common/ObservableProperty.h"

namespace Quillmoor::Skill {
class IBuff;
}  // namespace Quillmoor::Skill

namespace Quillmoor::Character {

class CharacterStatus {
public:
    CharacterStatus();
    /// Removes the update handler.
    ~CharacterStatus();
    CharacterStatus(const CharacterStatus&) = delete;
    CharacterStatus& operator=(const CharacterStatus&) = delete;

    /// All three flags true; registers ManagedUpdate (UpdateCallback::Of) at
    /// UpdatePriority::Normal. A status is no engine object, so nothing ends the handler for
    /// it: the destructor removes it.
    void Initialize();
    /// Update handler; `dt` is seconds of game time.
    void ManagedUpdate(float dt);
    /// Invincible for `time` seconds of game time from now.
    void SetupInvincible(float time);
    /// IsMovable and IsAttackable true, then false for each buff whose row forbids it. Called
    /// whenever the buff list changes and at the end of a knock-back.
    void ReflectBuffs(const std::vector<std::unique_ptr<Quillmoor::Skill::IBuff>>& buffs);
    void SetAnything(bool anything);

    ObservableProperty<bool> IsMovable{true};
    ObservableProperty<bool> IsAttackable{true};
    ObservableProperty<bool> IsInvincible{true};

private:
    /// Seconds of game time.
    float _invincibleTime = 0;
    float _timer = 0;
    bool _isRegistered = false;
};

}  // namespace Quillmoor::Character
