/*
 * Checks easing functions against a table of known points, and a keyframe curve against values
 * worked out by hand. Each table row runs as a separate test through the parameterised fixture, so
 * a wrong ease fails on its own row without stopping the others.
 */
#include "engine/anim/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using Engine::Ease;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchKnownValues) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Engine::EaseValue(c.ease, c.t), c.expected, 1e-5f);
}

// The halves of an in-out ease mirror each other: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and at
// 0.75 it is 1 - 0.125 = 0.875.
INSTANTIATE_TEST_SUITE_P(
    Table, EaseValues,
    ::testing::Values(
        // Every ease starts at 0 and ends at 1.
        EaseCase{Ease::Linear, 0.0f, 0.0f}, EaseCase{Ease::Linear, 0.25f, 0.25f},
        EaseCase{Ease::Linear, 1.0f, 1.0f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
        EaseCase{Ease::InQuad, 1.0f, 1.0f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
        EaseCase{Ease::OutQuad, 0.25f, 0.4375f}, EaseCase{Ease::OutQuad, 1.0f, 1.0f},
        EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.5f, 0.5f},
        EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
        EaseCase{Ease::OutCubic, 0.0f, 0.0f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
        EaseCase{Ease::InOutCubic, 0.5f, 0.5f}, EaseCase{Ease::InOutCubic, 0.75f, 0.9375f},
        EaseCase{Ease::OutBack, 0.0f, 0.0f}, EaseCase{Ease::OutBack, 1.0f, 1.0f},
        // OutBack overshoots: 1 + (-0.5)^2 * (2.70158 * -0.5 + 1.70158) = 1.0876975
        EaseCase{Ease::OutBack, 0.5f, 1.0876975f}));

TEST(AnimationCurve, HoldsEndsAndInterpolatesBetweenKeys) {
    Engine::AnimationCurve line = Engine::AnimationCurve::Linear(0.0f, 2.0f, 2.0f, 6.0f);
    // Outside its keys the line holds the end values; extended at its slope of 2 it would give 0
    // at -1 and 8 at 3.
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 2.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 4.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 6.0f);

    // Flat tangents give the smoothstep shape: 0.5 in the middle, slow at both ends.
    Engine::AnimationCurve smooth({{1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}});
    // The keys were passed latest first, so the result also depends on the curve ordering them by
    // time.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_FLOAT_EQ(Engine::AnimationCurve().Evaluate(0.3f), 0.0f);
}

}  // namespace
