// A unit's active buffs with their effect objects. Made with its owner at every spawn and
// replaced at the next. A unit may move (attack) only while every buff allows it; the owner's
// status is told whenever the list changes. Lifetimes age in the owner's combat step (game
// time), after the cooldowns and not while it is in CannotAction.
//
//   container.AddBuff(row.AddBuff);   // a row already present stacks instead
#pragma once
#include <map>
#include <vector>

#include "battle/buff/IBuff.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Quillmoor::Skill {

class BuffContainer {
public:
    explicit BuffContainer(Quillmoor::Character::CharacterBase* owner);
    /// Releases the effect objects it still holds.
    ~BuffContainer();
    BuffContainer(const BuffContainer&) = delete;
    BuffContainer& operator=(const BuffContainer&) = delete;

    /// Ignored for id 0 or a dead owner. The same row again stacks. Otherwise a fresh buff
    /// (a type without a prototype is logged and skipped), the status told, and the row's
    /// BuffFxKey effect (unless "0") under the owner at its feet.
    void AddBuff(int buffID);
    void AddBuff(const std::vector<int>& buffIDs);
    /// OnRemove, off the list, the status told, its effect released.
    void RemoveBuff(IBuff* buff);
    /// The first buff of that row, if any.
    void RemoveBuff(int buffId);
    void RemoveBuff(const std::vector<int>& buffIds);
    IBuff* FindBuff(int buffId) const;
    bool HasBuff(int buffId) const;
    const BuffList& buffs() const { return _buffs; }
    /// Last to first; expired buffs are removed.
    void AddLifeTime(float dt);
    /// Removes every buff, last to first (the owner's death).
    void Clear();
    /// Removes every buff whose row has Reset, last to first.
    void SetupForNextStage();

private:
    /// The owner's status told of the list.
    void ReflectStatus();
    /// Releases and forgets the effect of a row.
    void ReleaseFx(int buffId);

    /// Wired, like a buff's owner: the container belongs to one spawn's records.
    Engine::Ref<Quillmoor::Character::CharacterBase> _owner;
    BuffList _buffs;
    std::map<int, Engine::Ref<Engine::GameObject>> _fxs;
};

}  // namespace Quillmoor::Skill
