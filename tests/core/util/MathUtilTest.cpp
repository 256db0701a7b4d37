/*
 * Checks that GeneratePositions spaces points evenly over a length centred on zero.
 */
#include "core/util/MathUtil.h"

#include <gtest/gtest.h>

#include <vector>

using Quillmoor::Common::MathUtil;

TEST(MathUtil, GeneratePositionsSpreadsEvenlyAroundZero) {
    // The step is length / (count - 1), so 5 points over 1 lie 0.25 apart from -0.5. One point
    // sits at 0.
    struct Case {
        int count;
        float length;
        std::vector<float> expected;
    } cases[] = {
        {3, 2.0f, {-1.0f, 0.0f, 1.0f}},
        {1, 5.0f, {0.0f}},
        {0, 5.0f, {}},
        {-2, 5.0f, {}},
        {2, 4.0f, {-2.0f, 2.0f}},
        {5, 1.0f, {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f}},
    };
    for (const auto& c : cases) {
        std::vector<float> got = MathUtil::GeneratePositions(c.count, c.length);
        // Stops before the loop could index past the expected values.
        ASSERT_EQ(got.size(), c.expected.size()) << c.count;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_FLOAT_EQ(got[i], c.expected[i]) << c.count;
    }
}
