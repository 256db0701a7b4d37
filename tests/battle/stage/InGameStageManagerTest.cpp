// The stage's rules that need no battle around them: the score from the hero's height, and
// when a wave above gets its enemies and when the current wave wakes.
#include "battle/stage/InGameStageManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Quillmoor::InGame::InGameStageManager;

TEST(InGameStageManager, TheScoreIsTheHeightReachedAndNeverAnUndefinedNumber) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float INF = std::numeric_limits<float>::infinity();
    constexpr int MAX = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        float heroY;
        float destinationY;
        int maxScore;
        int expected;
    };
    const Case cases[] = {
        {"below the start", -4.0f, 100.0f, 1500, 0},
        {"at the start", 0.0f, 100.0f, 1500, 0},
        {"half way", 50.0f, 100.0f, 1500, 750},
        {"truncated, not rounded", 33.3f, 100.0f, 1500, 499},
        {"at the top", 100.0f, 100.0f, 1500, 1500},
        {"past the top", 150.0f, 100.0f, 1500, 1500},
        {"a one-wave stage ends below its start", -4.0f, -6.5f, 1500, 923},
        {"no height to climb: 0/0", 0.0f, 0.0f, 1500, 0},
        {"no height to climb, hero above", 5.0f, 0.0f, 1500, 0},
        {"no height to climb, hero below", -5.0f, 0.0f, 1500, 0},
        {"a lost hero position", NaN, 100.0f, 1500, 0},
        {"a lost destination", 10.0f, NaN, 1500, 0},
        {"an infinite destination", 10.0f, INF, 1500, 0},
        {"the largest score", 100.0f, 100.0f, MAX, MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InGameStageManager::CalculateScore(c.heroY, c.destinationY, c.maxScore),
                  c.expected);
    }
}

TEST(InGameStageManager, AWaveGetsItsEnemiesInViewAndWakesWhenReached) {
    // The camera at y 10, 16 world units high: waves below 10 + 19.2 get their enemies.
    struct Case {
        float waveY;
        bool inView;
    };
    const Case inView[] = {{0.0f, true}, {29.1f, true}, {29.2f, false}, {40.0f, false}};
    for (const Case& c : inView)
        EXPECT_EQ(InGameStageManager::IsWaveInView(c.waveY, 10.0f, 16.0f), c.inView) << c.waveY;
    // A wave 6.5 high at y 20 wakes once the camera is above 13.5.
    struct Reach {
        float cameraY;
        bool reached;
    };
    const Reach reach[] = {{0.0f, false}, {13.5f, false}, {13.6f, true}, {25.0f, true}};
    for (const Reach& c : reach)
        EXPECT_EQ(InGameStageManager::IsWaveReached(20.0f, 6.5f, c.cameraY), c.reached)
            << c.cameraY;
}

}  // namespace
