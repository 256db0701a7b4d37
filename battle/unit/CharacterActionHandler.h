// Hands the combat state's set-up and per-frame step to every unit, over a fresh snapshot of
// the character manager (Player units first), so deaths and spawns during the walk disturb
// nothing.
#pragma once

namespace Quillmoor::Character {

class CharacterActionHandler {
public:
    /// SetupCombat() on every combat-capable unit.
    static void SetupCombat();
    /// Combat(dt) on every combat-capable unit; `dt` is seconds of game time.
    static void ExecuteCombat(float dt);
};

}  // namespace Quillmoor::Character
