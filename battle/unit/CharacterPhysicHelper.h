// Pushes a unit along the navigation mesh (a knock-back): a walk of `force` world units whose
// agent speed eases from `initSpeed` to 0 over `duration` seconds. The speed is a tween, so it
// follows the game speed; the unit may neither move nor attack meanwhile, and afterwards its
// flags come from its buffs again (a stunned unit stays put).
#pragma once
#include "engine/Vector3.h"

namespace Quillmoor::Character {

class CharacterBase;

class CharacterPhysicHelper {
public:
    /// Nothing for a missing unit or one without a navigation agent. `initSpeed` in world
    /// units per second; `duration` in seconds of tween time. The tween follows the agent
    /// through an ordinary handle, so it dies (without completing) once the unit goes back to
    /// its pool or is destroyed.
    static void AddForce(CharacterBase* character, Engine::Vector3 force, float initSpeed,
                         float duration);
};

}  // namespace Quillmoor::Character
