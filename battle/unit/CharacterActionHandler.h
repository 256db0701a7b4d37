// Hands the combat state's set-up and per-frame step to every unit, over a fresh snapshot of
// the character manager (Player units first), so deaths and spawns during the walk disturb
// nothing: a unit spawned during the walk waits for the next frame, and an entry whose unit
// went back to its pool during the walk is skipped, even when the same object was spawned
// again meanwhile.
#pragma once
#include <span>
#include <vector>

#include "engine/Ref.h"

namespace Quillmoor::Character {

class ICombatable;

class CharacterActionHandler {
public:
    /// SetupCombat() on every combat-capable unit.
    static void SetupCombat();
    /// Combat(dt) on every combat-capable unit; `dt` is seconds of game time.
    static void ExecuteCombat(float dt);
    /// Combat(dt) on each unit of `snapshot` still alive when its turn comes.
    static void ExecuteCombat(std::span<const Engine::Ref<ICombatable>> snapshot, float dt);
    /// The combat-capable units of the character manager, Player units first.
    static std::vector<Engine::Ref<ICombatable>> Snapshot();
};

}  // namespace Quillmoor::Character
