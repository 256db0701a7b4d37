/*
 * Checks the number formatting of StringUtil with tables of inputs and exact texts. The cases sit
 * at the edges: sign, suffix limits, rounding ties, values beyond int, NaN and infinity.
 */
#include "core/util/StringUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Quillmoor::Common::StringUtil;

TEST(StringUtil, ConvertToCommaGroupsThousandsWithInvariantSeparators) {
    struct Case {
        int value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {-1234, "-1,234"},
        {-999, "-999"},
        {1000000, "1,000,000"},
        {std::numeric_limits<int>::max(), "2,147,483,647"},
        {std::numeric_limits<int>::min(), "-2,147,483,648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtil::ConvertToComma(c.value), c.text) << c.value;
    }
}

TEST(StringUtil, ConvertToCompressedPicksTheSuffixAndRoundsHalfAwayFromZero) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {999.9f, "999"},
        {0.0f, "0"},
        {-0.7f, "0"},
        {-2500.0f, "-2500"},
        {1000.0f, "1.0K"},
        {1250.0f, "1.3K"},
        {1249.0f, "1.2K"},
        {1350.0f, "1.4K"},
        {999999.0f, "1000.0K"},
        {1000000.0f, "1.0M"},
        {1234567.0f, "1.2M"},
        {2550000.0f, "2.6M"},
        {1.0e9f, "1000.0M"},
        {-3.0e38f, "-2147483648"},
        {std::nanf(""), "0"},
        {inf, "0"},
        {-inf, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtil::ConvertToCompressed(c.value), c.text) << c.value;
    }
}

TEST(StringUtil, ConvertToFloatingValueShowsOneDecimal) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0.0"},
        {1.0f, "1.0"},
        {2.25f, "2.3"},
        {0.05f, "0.1"},
        {0.04f, "0.0"},
        {-0.04f, "0.0"},
        {-1.25f, "-1.3"},
        {9.96f, "10.0"},
        {123.44f, "123.4"},
        {std::nanf(""), "0"},
        {std::numeric_limits<float>::infinity(), "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtil::ConvertToFloatingValue(c.value), c.text) << c.value;
    }
}
