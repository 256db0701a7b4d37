/*
 * Turns a plane vector by the 2D rotation matrix; Right negates the angle, so (1, 0) by 90 degrees
 * gives about (0, -1).
 */
#include "core/util/VectorExtensions.h"

#include <cmath>

namespace Quillmoor::Common {

Engine::Vector2 VectorExtensions::RotateVector(Engine::Vector2 v, float angle,
                                               InGame::Direction direction) {
    float r = angle * 0.017453292f;
    if (direction == InGame::Direction::Right)
        r = -r;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace Quillmoor::Common
