/*
 * Checks RandomUtil's weighted picks, list draws, exclusions and random vectors. The tests seed
 * the engine's shared random stream first, so results repeat from run to run and the seed order
 * matters within a test. Rules that hold for any draw are checked over many seeds, and frequencies
 * over many draws.
 */
#include "core/util/RandomUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/Random.h"

using Quillmoor::Common::RandomUtil;

// Weights 1, 1, 2 add up to 4, so the value 0.3 stands for 1.2, which lies past the first sum 1
// and below the second sum 2, giving index 1. A weight of 0 covers no range, so {0, 5} gives index
// 1 even for the value 0.
TEST(RandomUtil, FlagForValueWalksTheRunningSums) {
    struct Case {
        std::vector<float> weights;
        float value;
        int index;
    } cases[] = {
        {{1, 1, 2}, 0.3f, 1},  {{1, 1, 2}, 0.6f, 2},     {{1, 1, 2}, 0.1f, 0},
        {{1, 1, 2}, 1.0f, 0},   // exactly 1 falls back to 0
        {{1, 1, 2}, 0.25f, 1},  // a boundary belongs to the next index
        {{1, 1, 2}, 0.5f, 2},  {{7}, 0.9f, 0},           {{0}, 0.5f, 0},
        {{0, 0, 0}, 0.5f, 0},  // no weight at all
        {{0, 5}, 0.0f, 1},     {{30, 50, 20}, 0.79f, 1}, {{30, 50, 20}, 0.81f, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RandomUtil::FlagForValue(c.weights, c.value), c.index)
            << "value " << c.value << " over " << c.weights.size() << " weights";
    }
}

TEST(RandomUtil, GetRandomFlagFollowsTheWeightsOfASeededStream) {
    Engine::Random::InitState(20240611);
    std::vector<float> weights{1, 1, 2};
    std::array<int, 3> histogram{};
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i)
        ++histogram.at(static_cast<std::size_t>(RandomUtil::GetRandomFlag(weights)));
    // With 40000 draws the usual spread is about 0.0022 here and 0.0025 for the heaviest weight,
    // so 0.015 leaves wide room while still catching a wrong weighting.
    EXPECT_NEAR(histogram[0] / double(kDraws), 0.25, 0.015);
    EXPECT_NEAR(histogram[1] / double(kDraws), 0.25, 0.015);
    EXPECT_NEAR(histogram[2] / double(kDraws), 0.50, 0.015);
    EXPECT_EQ(weights, (std::vector<float>{1, 1, 2}));  // the caller's weights are untouched

    // The same seed replays the same picks.
    auto picks = [&](std::uint64_t seed) {
        Engine::Random::InitState(seed);
        std::vector<int> out;
        for (int i = 0; i < 64; ++i)
            out.push_back(RandomUtil::GetRandomFlag(weights));
        return out;
    };
    EXPECT_EQ(picks(7), picks(7));
    EXPECT_NE(picks(7), picks(8));

    Engine::Random::InitState(1);
    int hits = 0;
    // This form takes a single probability and returns a bool; 0 must never hit.
    for (int i = 0; i < kDraws; ++i)
        hits += RandomUtil::GetRandomFlag(0.3f) ? 1 : 0;
    EXPECT_NEAR(hits / double(kDraws), 0.3, 0.015);
    EXPECT_FALSE(RandomUtil::GetRandomFlag(0.0f));

    EXPECT_THROW(RandomUtil::GetRandomFlag(std::vector<float>{}), std::out_of_range);
}

// The size of the result is the count, cut to the list's length and raised to 0 if negative: 8
// from five items gives 5, and -2 gives none.
TEST(RandomUtil, GetRandomListDrawsDistinctPositions) {
    struct Case {
        std::vector<int> items;
        int count;
        std::size_t expectedSize;
    } cases[] = {
        {{10, 20, 30, 40, 50}, 3, 3},
        {{10, 20, 30, 40, 50}, 8, 5},
        {{10, 20, 30, 40, 50}, 0, 0},
        {{10, 20, 30, 40, 50}, -2, 0},
        {{}, 3, 0},
        {{7, 7, 7}, 2, 2},  // equal items at distinct positions
    };
    for (const auto& c : cases) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Engine::Random::InitState(seed);
            std::vector<int> got = RandomUtil::GetRandomList(c.items, c.count);
            ASSERT_EQ(got.size(), c.expectedSize) << "count " << c.count;
            // Drawn from the source without reusing a position: a sub-multiset.
            std::vector<int> left = c.items;
            // Each drawn value uses up one matching entry, so a value may come out twice only if
            // the source holds it twice.
            for (int v : got) {
                auto it = std::find(left.begin(), left.end(), v);
                ASSERT_NE(it, left.end()) << v << " drawn twice or not in the source";
                left.erase(it);
            }
        }
    }
    // All five come out, in some order other than the source's for some seed.
    bool reordered = false;
    for (std::uint64_t seed = 1; seed <= 20 && !reordered; ++seed) {
        Engine::Random::InitState(seed);
        reordered = RandomUtil::GetRandomList(std::vector<int>{1, 2, 3, 4, 5}, 8) !=
                    std::vector<int>{1, 2, 3, 4, 5};
    }
    EXPECT_TRUE(reordered);
}

// The two functions treat repeated items differently: the list form removes one occurrence per
// exception, while the single value form drops every item equal to one.
TEST(RandomUtil, ExceptionsLeaveTheRightCandidates) {
    // One occurrence is removed per exception entry: (1, 2, 2, 3) minus (2) keeps (1, 2, 3).
    std::set<std::vector<int>> seen;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Engine::Random::InitState(seed);
        std::vector<int> got =
            RandomUtil::GetRandomListWithException(std::vector<int>{1, 2, 2, 3}, 3, {2});
        std::vector<int> sorted = got;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        seen.insert(got);
    }
    // Three distinct values have 3 * 2 * 1 = 6 orders.
    EXPECT_EQ(seen.size(), 6u);  // every order turns up

    // When nothing is left to choose from, the result is 0, the default int. In {4, 4, 5} without
    // 4, only 5 may appear.
    struct Case {
        std::vector<int> items;
        std::vector<int> exceptions;
        std::set<int> possible;
    } cases[] = {
        {{4, 5}, {4, 5}, {0}}, {{4, 5, 6}, {4}, {5, 6}}, {{4, 4, 5}, {4}, {5}},
        {{}, {}, {0}},         {{9}, {}, {9}},
    };
    for (const auto& c : cases) {
        std::set<int> got;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Engine::Random::InitState(seed);
            got.insert(RandomUtil::GetRandomValueWithException(c.items, c.exceptions));
        }
        // Equality works both ways: no excluded value turns up, and every allowed one does within
        // the 40 seeds.
        EXPECT_EQ(got, c.possible);
    }
}

// The seed is fixed, and 200 draws from three items leave practically no chance of missing one.
TEST(RandomUtil, GetRandomValuePicksEveryItemAndRefusesAnEmptyList) {
    std::set<int> got;
    Engine::Random::InitState(3);
    for (int i = 0; i < 200; ++i)
        got.insert(RandomUtil::GetRandomValue(std::vector<int>{1, 2, 3}));
    EXPECT_EQ(got, (std::set<int>{1, 2, 3}));
    EXPECT_THROW(RandomUtil::GetRandomValue(std::vector<int>{}), std::out_of_range);
}

TEST(RandomUtil, RandomVectorsStayInTheirBoxAndDrawXFirst) {
    Engine::Random::InitState(11);
    for (int i = 0; i < 500; ++i) {
        Engine::Vector2 v = RandomUtil::GetRandomVector2(-1.0f, 1.0f, 2.0f, 3.0f);
        EXPECT_TRUE(v.x >= -1.0f && v.x <= 1.0f && v.y >= 2.0f && v.y <= 3.0f);
        Engine::Vector3 w = RandomUtil::GetRandomVector3(0.0f, 0.5f, -4.0f, -3.0f);
        EXPECT_TRUE(w.x >= 0.0f && w.x <= 0.5f && w.y >= -4.0f && w.y <= -3.0f && w.z == 0.0f);
    }
    Engine::Random::InitState(12);
    // The two ranges do not overlap and the stream is seeded again before the direct draws, so
    // taking y before x would give a different vector.
    Engine::Vector2 v = RandomUtil::GetRandomVector2(0.0f, 10.0f, 100.0f, 110.0f);
    Engine::Random::InitState(12);
    float x = Engine::Random::Gameplay().Range(0.0f, 10.0f);
    float y = Engine::Random::Gameplay().Range(100.0f, 110.0f);
    EXPECT_EQ(v, Engine::Vector2(x, y));
    // A degenerate box gives its one point.
    EXPECT_EQ(RandomUtil::GetRandomVector2(2.0f, 2.0f, -1.0f, -1.0f), Engine::Vector2(2.0f, -1.0f));
}
