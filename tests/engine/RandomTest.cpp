#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

using Engine::Random;
using Engine::RandomStream;

TEST(RandomStream, TheSameSeedGivesTheSameNumbersOnEveryMachine) {
    RandomStream stream(42);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 4; ++i)
        first.push_back(stream.NextUInt());
    RandomStream again(42);
    for (std::uint32_t expected : first)
        EXPECT_EQ(again.NextUInt(), expected);
    RandomStream other(43);
    EXPECT_NE(other.NextUInt(), first[0]);

    // Recorded once; a change here changes every recorded battle.
    RandomStream golden(12345);
    const std::uint32_t GOLDEN[] = {1920153163u, 3611773562u, 1249589091u, 529664812u};
    for (std::uint32_t value : GOLDEN)
        EXPECT_EQ(golden.NextUInt(), value);
}

TEST(RandomStream, DrawsStayInTheirRanges) {
    RandomStream stream(7);
    struct IntCase {
        int min, max;
    };
    const IntCase intCases[] = {{0, 1}, {0, 3}, {-5, 5}, {10, 11}, {-2147483647 - 1, 2147483647}};
    for (const IntCase& c : intCases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        int lowest = c.max, highest = c.min;
        for (int i = 0; i < 2000; ++i) {
            int v = stream.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        if (static_cast<long long>(c.max) - c.min <= 10) {
            EXPECT_EQ(lowest, c.min);
            EXPECT_EQ(highest, c.max - 1);
        }
    }
    // An empty or inverted range yields its minimum, as does an index into nothing.
    EXPECT_EQ(stream.Range(4, 4), 4);
    EXPECT_EQ(stream.Range(4, 2), 4);
    EXPECT_EQ(stream.Index(0), 0);

    for (int i = 0; i < 2000; ++i) {
        float v = stream.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = stream.Range(0.1f, 0.7f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.7f);
    }
}

TEST(RandomStream, ShuffleIsAReplayablePermutation) {
    std::vector<int> items(20);
    std::iota(items.begin(), items.end(), 0);
    auto a = items, b = items;
    RandomStream(9).Shuffle(a);
    RandomStream(9).Shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, items);
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, items);

    std::vector<int> empty, one{5};
    RandomStream stream(3);
    stream.Shuffle(empty);
    stream.Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(Random, CosmeticDrawsNeverShiftTheGameplayStream) {
    auto gameplayDraws = [](int cosmeticDrawsBetween) {
        Random::InitState(2024);
        std::vector<int> draws;
        for (int i = 0; i < 10; ++i) {
            draws.push_back(Random::Range(0, 1000));
            for (int c = 0; c < cosmeticDrawsBetween; ++c)
                Random::Cosmetic().Value();
        }
        return draws;
    };
    EXPECT_EQ(gameplayDraws(0), gameplayDraws(3));

    Random::InitState(2024);
    std::uint32_t gameplay = Random::Gameplay().NextUInt();
    std::uint32_t cosmetic = Random::Cosmetic().NextUInt();
    EXPECT_NE(gameplay, cosmetic);
    Random::InitState(2024);
    EXPECT_EQ(Random::Gameplay().NextUInt(), gameplay);
    EXPECT_EQ(Random::Cosmetic().NextUInt(), cosmetic);
}

}  // namespace
