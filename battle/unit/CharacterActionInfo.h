// One queued action of a unit: the state it plays, what it runs and when it may run. A unit
// keeps them in a sorted list whose head is the highest CharacterState; the combat step runs
// at most one per frame.
#pragma once
#include <functional>
#include <memory>

#include "core/data/GameEnums.h"

namespace Quillmoor::Character {

struct CharacterActionInfo {
    CharacterState State = CharacterState::Idle;
    /// May be empty (an Idle after a stop).
    std::function<void()> Action;
    /// May run while the current clip is still playing.
    bool CanTakeAction = false;
    /// Switches the animator to State when the action runs.
    bool PlayAnim = false;
};

/// Orders the action list: a higher state first. Equal states rank equal, so an insertion
/// lands wherever the binary search meets them.
struct CharacterActionInfoOrder {
    bool operator()(const std::shared_ptr<CharacterActionInfo>& a,
                    const std::shared_ptr<CharacterActionInfo>& b) const {
        return a->State > b->State;
    }
};

}  // namespace Quillmoor::Character
