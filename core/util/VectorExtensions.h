// Rotation of plane vectors by degrees, towards the left (counter-clockwise) or the right
// (clockwise).
#pragma once
#include "core/data/GameEnums.h"
#include "engine/Vector2.h"

namespace Quillmoor::Common {

class VectorExtensions {
public:
    /// `v` turned by `angle` degrees: Left counter-clockwise, Right clockwise.
    static Engine::Vector2 RotateVector(Engine::Vector2 v, float angle,
                                        InGame::Direction direction);
};

}  // namespace Quillmoor::Common
