// A battle replays bit for bit from its seed and its input: the same seed and script give the
// same hash of every unit of every frame, another seed another one, and each stage's hash is
// the one checked in here, which every build (debug, release, sanitizers) must reproduce.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "tests/app/harness/BattleHarness.h"
#include "tests/engine/TempFolder.h"

namespace {

using BattleTest::BattleHarness;
using BattleTest::Options;

/// Frames of a determinism run: the set-up, the first wave, the cards played and their fight.
constexpr int SEED_RUN_FRAMES = 1800;

/// The hand's first card dragged up onto the field whenever the cost may cover it; which card
/// that is comes from the seeded deal. (The first slot's centre on the 1080 x 1920 screen.)
constexpr const char* PLAY_CARDS =
    "# the first card of the hand, up onto the field\n"
    "8.00 drag 310 150 540 1000 0.50\n"
    "11.00 drag 310 150 400 900 0.50\n"
    "14.00 drag 310 150 680 1100 0.50\n"
    "17.00 drag 310 150 540 1000 0.50\n"
    "20.00 drag 310 150 400 900 0.50\n"
    "23.00 drag 310 150 680 1100 0.50\n"
    "26.00 drag 310 150 540 1000 0.50\n";

/// The script file, written once for the process.
const std::string& CardScript() {
    static EngineTest::TempFolder folder;
    static const std::string path = [] {
        std::ofstream(folder / "cards.script") << PLAY_CARDS;
        return (folder / "cards.script").string();
    }();
    return path;
}

Options Battle(int stage, std::uint64_t seed, int frames) {
    Options options;
    options.stage = stage;
    options.seed = seed;
    options.frames = frames;
    options.script = CardScript();
    return options;
}

/// Boots the game and plays one battle that no check reads: a player's first battle deals
/// the deck's best character card first, so it plays apart from every later battle.
void BootAndWarmUp() {
    ASSERT_TRUE(BattleHarness::Boot(true).empty());
    const BattleTest::Result warmUp = BattleHarness::Run(Battle(1, 1, 120));
    ASSERT_TRUE(warmUp.error.empty()) << warmUp.error;
}

// Half the seeds per test, so that each stays well within a test's time under the sanitizers.
class Determinism : public testing::TestWithParam<std::uint64_t> {};

TEST_P(Determinism, FiftySeedsPlayedTwiceGiveTheSameHashTwice) {
    ASSERT_NO_FATAL_FAILURE(BootAndWarmUp());
    for (std::uint64_t seed = GetParam(); seed < GetParam() + 50; ++seed) {
        const BattleTest::Result first = BattleHarness::Run(Battle(1, seed, SEED_RUN_FRAMES));
        const BattleTest::Result second = BattleHarness::Run(Battle(1, seed, SEED_RUN_FRAMES));
        ASSERT_TRUE(first.error.empty()) << first.error;
        ASSERT_TRUE(second.error.empty()) << second.error;
        ASSERT_GT(first.units, 0) << "a battle without units hashes nothing";
        EXPECT_EQ(first.hash, second.hash) << "seed " << seed;
        EXPECT_EQ(first.frames, second.frames) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Determinism, testing::Values(1u, 51u),
                         [](const testing::TestParamInfo<std::uint64_t>& seeds) {
                             return "From" + std::to_string(seeds.param);
                         });

TEST(DeterminismAcrossSeeds, AHundredSeedsGiveAHundredHashes) {
    ASSERT_NO_FATAL_FAILURE(BootAndWarmUp());
    std::set<std::uint64_t> hashes;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        const BattleTest::Result result = BattleHarness::Run(Battle(1, seed, SEED_RUN_FRAMES));
        ASSERT_TRUE(result.error.empty()) << result.error;
        hashes.insert(result.hash);
    }
    EXPECT_EQ(hashes.size(), 100u) << "two seeds played the same battle";
}

struct Golden {
    int stage;
    std::uint64_t seed;
    int frames;
    std::uint64_t hash;
};

// Computed in the debug build and confirmed in the release build. A change to the battle's
// rules or content changes them: the failure prints the new value to check in, once the
// change is meant.
constexpr Golden GOLDEN[] = {
    {1, 7, 1800, 0x9dd6b6d491867173ull},
    {2, 7, 1800, 0xc570dd780ea7c356ull},
    {3, 7, 1800, 0x87ab6b71ebf761d7ull},
};

TEST(DeterminismAcrossBuilds, EachStagePlaysToItsCheckedInHash) {
    ASSERT_NO_FATAL_FAILURE(BootAndWarmUp());
    for (const Golden& golden : GOLDEN) {
        const BattleTest::Result result =
            BattleHarness::Run(Battle(golden.stage, golden.seed, golden.frames));
        ASSERT_TRUE(result.error.empty()) << result.error;
        char actual[32];
        std::snprintf(actual, sizeof actual, "0x%016" PRIx64 "ull", result.hash);
        EXPECT_EQ(result.hash, golden.hash)
            << "stage " << golden.stage << " seed " << golden.seed << " now hashes to " << actual
            << " after " << result.frames << " frames";
    }
}

}  // namespace
