// One buff of a unit, made from its buff row: it changes one stat percent of its owner (or
// heals it) while it lives, may forbid moving or attacking, and stacks when its row is applied
// again. Buffs are cloned from the skill manager's prototypes (one per BuffValueType).
#pragma once
#include <memory>
#include <vector>

#include "core/data/rows/BuffData.h"

namespace Quillmoor::Character {
class CharacterBase;
}  // namespace Quillmoor::Character

namespace Quillmoor::Skill {

class IBuff {
public:
    virtual ~IBuff() = default;
    virtual const Tamsel::Zqv::BuffData& Data() const = 0;
    /// Row, owner, one stack, full lifetime, then OnApply.
    virtual void SetData(int buffID, Quillmoor::Character::CharacterBase* owner) = 0;
    /// Lifetime refreshed; below MaxStack a stackable row applies once more.
    virtual void Stack() = 0;
    virtual void OnApply() = 0;
    /// Ages the buff by `dt` seconds of game time; true when it has expired.
    virtual bool AddLifeTime(float dt) = 0;
    /// Takes back what the stacks gave.
    virtual void OnRemove() = 0;
};

class IBuffClone {
public:
    virtual ~IBuffClone() = default;
    virtual std::unique_ptr<IBuff> Clone() const = 0;
};

/// A unit's buffs in application order, owned by its BuffContainer.
using BuffList = std::vector<std::unique_ptr<IBuff>>;

}  // namespace Quillmoor::Skill
