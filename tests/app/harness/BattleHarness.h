// Plays battles of the real game headless, in this process: the game booted once as the
// executable boots it (the build's data folder, a fresh player folder, the real managers,
// scenes and screens), then each run enters a battle as the lobby does and reports how it
// went. Not a game feature: the tests and bench/battle_frame.cpp use it.
//
//   BattleTest::Options run;
//   run.seed = 7;
//   run.frames = 3600;
//   BattleTest::Result result = BattleTest::BattleHarness::Run(run);
//   ASSERT_TRUE(result.error.empty()) << result.error;
//   EXPECT_EQ(result.outcome, BattleTest::Outcome::Win);
//
// A run starts the battle with `seed` on the gameplay stream, plays `frames` frames from its
// set-up (or until a result has been shown for `framesAfterResult` frames), then leaves for
// the lobby and tears the battle down, so the next run starts as a second battle of the same
// session. Pointer input comes from a script whose times count from the battle's start. Every
// frame folds (id, team, x, y, HP) of each unit, in the character manager's order, into an
// FNV-1a hash.
//
// The whole process shares one game: the first run decides whether the tutorial is cleared
// (cleared: the battle is "InGameScene" entered from the lobby; not: the first run plays the
// new player's tutorial battle, which the boot itself enters, and later runs "TutorialScene").
// Main thread only.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Loop;
}  // namespace Engine

namespace BattleTest {

enum class Outcome { None, Win, Defeat };

/// What the strategy hook sees before each frame.
struct Frame {
    /// Frames played since the battle was entered (0 for the first).
    int index = 0;
    /// Frames since the combat state was first entered; -1 before.
    int combatFrame = -1;
};

struct Options {
    int stage = 1;
    std::uint64_t seed = 1;
    /// Frames to play from the battle's set-up at most.
    int frames = 600;
    /// An input script file (engine/input/ScriptedInputSource.h); empty: no input.
    std::string script;
    /// Called before each frame (a strategy picking cards and level-up choices).
    std::function<void(const Frame&)> onFrame;
    bool tutorialCleared = true;
    /// Frames to play on once a result is shown, before the run ends.
    int framesAfterResult = 60;
    /// Leave for the lobby and tear the battle down at the end of the run.
    bool leave = true;
    /// Keep each frame's own hash of the units in Result::frameHashes.
    bool trace = false;
};

struct Result {
    /// Empty, or why the run could not play (the game did not boot, no battle came up).
    std::string error;
    /// From the end popup when one is shown, else from the flow state the result left.
    Outcome outcome = Outcome::None;
    int score = 0;
    int gold = 0;
    /// The stage's Wave value at the end (the wave reached; one past the last when won).
    int waves = 0;
    int frames = 0;
    /// Every frame's hash folded into one.
    std::uint64_t hash = 0;
    /// With Options::trace: the hash of the units after each frame alone, so two runs can be
    /// compared frame by frame (the first entry that differs is the first frame that did).
    std::vector<std::uint64_t> frameHashes;
    /// The scene the battle was played in ("InGameScene", "TutorialScene").
    std::string scene;
    /// The battle was set up (the stage manager runs it).
    bool setUp = false;
    /// The combat state was entered at least once.
    bool combatStarted = false;
    /// A result was shown (IsEndGame).
    bool endGame = false;
    /// Units of the battle at its last frame.
    int units = 0;
};

class BattleHarness {
public:
    /// Plays one battle.
    static Result Run(const Options& options);

    /// Boots the game once for this process (the gameplay stream seeded first); later calls
    /// only check the tutorial choice. Empty, or what went wrong.
    static std::string Boot(bool tutorialCleared, std::uint64_t seed = 1);
    /// The running game's loop; null before Boot.
    static Engine::Loop* Loop();
    /// The player's data folder of this process's game (its user-data file and preferences).
    static std::filesystem::path PlayerFolder();
    /// One frame of the game.
    static void Tick();
    /// Plays frames until `done` holds, at most `limit`; false when it never held.
    static bool TickUntil(const std::function<bool()>& done, int limit);
    /// Enters a battle as the lobby does: the battle scene with (stage, its first wave), or
    /// with the pair given.
    static bool EnterBattle(int stage, bool tutorialScene);
    static bool EnterBattle(const std::string& scene, int stageId, int waveId);
    /// Waits (bounded) for the change to the battle to have entered its screen.
    static bool WaitForBattleScreen();
    /// Leaves the battle for the lobby and tears it down as the end popup's exit does (through
    /// the popup's own exit when one is shown). True once the lobby is entered.
    static bool LeaveBattle();

    /// FNV-1a of the units' (id, team, x, y, HP) now, folded into `hash`.
    static std::uint64_t HashUnits(std::uint64_t hash);
    /// The hash's start value.
    static constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ull;
};

}  // namespace BattleTest
