// The base of the buff classes: row, owner, remaining lifetime (seconds of game time) and
// stack count. A stackable row with MaxStack 0 logs "Buff '<id>' is stackable but max stack is
// 0" when set up.
#pragma once
#include <memory>

#include "battle/buff/IBuff.h"
#include "engine/Ref.h"

namespace Quillmoor::Character {
class CharacterInGameStat;
}  // namespace Quillmoor::Character

namespace Quillmoor::Skill {

class BuffBase : public IBuff, public IBuffClone {
public:
    void Stack() override;
    const Tamsel::Zqv::BuffData& Data() const override;
    void SetData(int buffID, Quillmoor::Character::CharacterBase* owner) override;

    /// Seconds of game time left.
    float LifeTime = 0;
    int StackCount = 0;

protected:
    BuffBase() = default;
    Quillmoor::Character::CharacterBase* Owner() const;
    /// +BuffValue for a Buff row, -BuffValue for a Debuff row, 0 for another type.
    float SignedValue() const;
    /// The owner's stats; null when the owner or its records are gone.
    Quillmoor::Character::CharacterInGameStat* OwnerStat() const;
    /// LifeTime -= dt (seconds of game time); true once it is 0 or less.
    bool CountDown(float dt);

    const Tamsel::Zqv::BuffData* _data = nullptr;
    /// Wired: a buff belongs to one spawn's records, which the next Initialize replaces, so it
    /// never meets the next spawn; it reads null only once the unit is destroyed.
    Engine::Ref<Quillmoor::Character::CharacterBase> _owner;
};

}  // namespace Quillmoor::Skill
