// A whole headless battle of stage 1, played by the battle harness on the shipped data (the
// hand's first card played by script every three seconds, seven times) from its
// entry to its result (or ten minutes of game, `results` counting the battles that ended)
// and back to the lobby, as simulated seconds per wall second
// (`sim_x_real_time`; aim: 500 or more). The baseline, in the same run, is the game idling in
// the lobby for as many frames: what the frame loop costs with no battle in it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/app/harness/BattleHarness.h"
#include "tests/engine/TempFolder.h"

namespace {

using BattleTest::BattleHarness;

/// Ten minutes of game: stage 1 ends well before.
constexpr int MAX_FRAMES = 36000;
constexpr double FRAME_SECONDS = 1.0 / 60.0;

/// The player's finger: the hand's first card dragged up onto the field every three seconds
/// from eight seconds in to 26 (the first slot's centre on the 1080 x 1920 screen).
const std::string& CardScript() {
    static EngineTest::TempFolder folder;
    static const std::string path = [] {
        std::ofstream script(folder / "cards.script");
        for (int second = 8; second <= 26; second += 3) {
            char line[64];
            std::snprintf(line, sizeof line, "%d.00 drag 310 150 540 1000 0.50\n", second);
            script << line;
        }
        return (folder / "cards.script").string();
    }();
    return path;
}

/// Frames the last whole battle played, for the baseline to match.
int g_battleFrames = 0;

void Report(benchmark::State& state, long frames) {
    // kIsRate divides by the measured (wall) time of all iterations.
    state.counters["sim_x_real_time"] = benchmark::Counter(
        static_cast<double>(frames) * FRAME_SECONDS, benchmark::Counter::kIsRate);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

void BM_Session_Stage1Battle(benchmark::State& state) {
    if (std::string failed = BattleHarness::Boot(true); !failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    BattleTest::Options options;
    options.stage = 1;
    options.frames = MAX_FRAMES;
    options.script = CardScript();
    long frames = 0;
    int ended = 0;
    std::uint64_t seed = 7;
    for (auto _ : state) {
        options.seed = seed++;
        const BattleTest::Result result = BattleHarness::Run(options);
        if (!result.error.empty()) {
            state.SkipWithError(result.error.c_str());
            return;
        }
        ended += result.endGame;
        frames += result.frames;
        g_battleFrames = result.frames;
    }
    Report(state, frames);
    // A battle that reaches no result is timed over its whole ten minutes.
    state.counters["results"] = ended;
}
BENCHMARK(BM_Session_Stage1Battle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Session_LobbyIdle(benchmark::State& state) {
    if (std::string failed = BattleHarness::Boot(true); !failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    const int perIteration = g_battleFrames > 0 ? g_battleFrames : 3600;
    long frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < perIteration; ++i)
            BattleHarness::Tick();
        frames += perIteration;
    }
    Report(state, frames);
}
BENCHMARK(BM_Session_LobbyIdle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
