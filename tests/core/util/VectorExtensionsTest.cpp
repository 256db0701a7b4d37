/*
 * Checks RotateVector with angles in degrees: Left turns counter-clockwise, Right clockwise, and a
 * negative angle reverses the turn.
 */
#include "core/util/VectorExtensions.h"

#include <gtest/gtest.h>

using Quillmoor::Common::VectorExtensions;
using Quillmoor::InGame::Direction;

TEST(VectorExtensions, RotateVectorTurnsLeftCounterClockwiseAndRightClockwise) {
    struct Case {
        Engine::Vector2 v;
        float angle;
        Direction direction;
        Engine::Vector2 expected;
    } cases[] = {
        {{1, 0}, 90, Direction::Left, {0, 1}},   {{1, 0}, 90, Direction::Right, {0, -1}},
        {{0, 2}, 180, Direction::Left, {0, -2}}, {{1, 1}, 45, Direction::Right, {1.4142135f, 0}},
        {{3, -4}, 0, Direction::Left, {3, -4}},  {{1, 0}, -90, Direction::Left, {0, -1}},
        {{1, 0}, 360, Direction::Right, {1, 0}},
    };
    for (const auto& c : cases) {
        Engine::Vector2 got = VectorExtensions::RotateVector(c.v, c.angle, c.direction);
        // Sine and cosine of converted degrees are not exact, hence the tolerance.
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.angle;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.angle;
    }
}
