// Whole battles of the game's content, played headless by the harness: a battle can be given
// up and left, stage 1 plays to a result, and the same seed plays the same battle.
#include "tests/app/harness/BattleHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "battle/field/InGameCharacterManager.h"
#include "battle/field/InGameWave.h"
#include "battle/flow/InGameDefeatState.h"
#include "battle/passive/InGamePassiveCardPopup.h"
#include "battle/passive/PassiveCardSlot.h"
#include "battle/stage/InGameStageManager.h"
#include "core/save/SaveManager.h"
#include "core/system/GameFlowManager.h"
#include "core/system/ManagerHub.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Object.h"
#include "engine/audio/AudioBackend.h"
#include "engine/ui/Button.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/TempFolder.h"

namespace {

using BattleTest::BattleHarness;
using BattleTest::Options;
using BattleTest::Outcome;
using Quillmoor::InGame::InGameCharacterManager;
using Quillmoor::InGame::InGameStageManager;

/// Gives up (the settings popup's home button) once the combat has run `frames` frames.
std::function<void(const BattleTest::Frame&)> GiveUpAfter(int frames) {
    return [frames](const BattleTest::Frame& frame) {
        if (frame.combatFrame == frames)
            Quillmoor::System::GameFlowManager::Instance()
                ->PushState<Quillmoor::InGame::InGameDefeatState>();
    };
}

/// A player who takes the first card of every level-up choice, pressing its button as a tap
/// would once the cards are open; a battle without picks stands still at its first level.
void PickFirstCard(const BattleTest::Frame&) {
    auto* popup = Engine::Object::FindObjectOfType<Quillmoor::InGame::InGamePassiveCardPopup>();
    if (popup == nullptr || popup->IsDone())
        return;
    for (auto* slot : popup->GetComponentsInChildren<Quillmoor::InGame::PassiveCardSlot>()) {
        if (auto* button = slot->GetComponentInChildren<Engine::Button>()) {
            button->Press();
            return;
        }
    }
}

Options Battle(std::uint64_t seed, int frames) {
    Options options;
    options.stage = 1;
    options.seed = seed;
    options.frames = frames;
    return options;
}

// `options` with the hand's first card dragged up onto the field every three seconds of the
// run: a hero alone cannot reach every wave's enemies, as a player with cards does.
Options PlayingCards(Options options) {
    static EngineTest::TempFolder folder;
    const std::filesystem::path file = folder / "cards.script";
    if (!std::filesystem::exists(file)) {
        std::ofstream out(file);
        for (int second = 3; second < 60 * 60; second += 3)
            out << second << " drag 310 150 540 1000 0.5\n";
    }
    options.script = file.string();
    return options;
}

TEST(BattleHarness, ABattleGivenUpEndsInADefeatAndLeavesForTheLobby) {
    Options options = Battle(3, 900);
    options.onFrame = GiveUpAfter(60);
    BattleTest::Result result = BattleHarness::Run(options);
    ASSERT_TRUE(result.error.empty()) << result.error;
    EXPECT_EQ(result.scene, "InGameScene");
    EXPECT_TRUE(result.setUp);
    EXPECT_TRUE(result.combatStarted);
    EXPECT_TRUE(result.endGame);
    EXPECT_EQ(result.outcome, Outcome::Defeat);
    EXPECT_LT(result.frames, options.frames) << "the run ends with the result";
    EXPECT_EQ(result.waves, 1);
    // Left and torn down: the next battle of the session starts from nothing.
    EXPECT_TRUE(InGameCharacterManager::Instance().GetAllCharacters().empty());
    EXPECT_TRUE(InGameStageManager::Instance().InGameWaves().empty());
    BattleTest::Result again = BattleHarness::Run(options);
    ASSERT_TRUE(again.error.empty()) << again.error;
    EXPECT_EQ(again.outcome, Outcome::Defeat);
    EXPECT_EQ(again.frames, result.frames);
}

TEST(BattleHarness, StageOnePlaysToAWinOrADefeat) {
    ASSERT_TRUE(BattleHarness::Boot(true).empty());
    // Ten minutes of game at most.
    Options options = PlayingCards(Battle(7, 36000));
    options.onFrame = PickFirstCard;
    BattleTest::Result result = BattleHarness::Run(options);
    ASSERT_TRUE(result.error.empty()) << result.error;
    EXPECT_NE(result.outcome, Outcome::None)
        << "wave " << result.waves << " after " << result.frames << " frames";
    EXPECT_GT(result.score, 0);
}

TEST(BattleHarness, TheSameSeedPlaysTheSameBattleAndAnotherSeedAnother) {
    ASSERT_TRUE(BattleHarness::Boot(true).empty());
    // A player's first battle deals the best character card of the deck first; the battles
    // compared are the ones after it.
    ASSERT_TRUE(BattleHarness::Run(Battle(11, 60)).error.empty());
    Options first = Battle(11, 3600);
    first.onFrame = PickFirstCard;
    first.trace = true;
    BattleTest::Result a = BattleHarness::Run(first);
    BattleTest::Result b = BattleHarness::Run(first);
    Options other = first;
    other.seed = 12;
    BattleTest::Result c = BattleHarness::Run(other);
    ASSERT_TRUE(a.error.empty() && b.error.empty() && c.error.empty());
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.frames, b.frames);
    ASSERT_EQ(a.frameHashes.size(), static_cast<std::size_t>(a.frames));
    EXPECT_EQ(a.frameHashes, b.frameHashes);
    EXPECT_NE(a.hash, c.hash);
}

}  // namespace

namespace {

// A new player's game enters the tutorial battle from the boot: the first run plays that one,
// the next enters the tutorial scene again as the tutorial's lessons do.
TEST(BattleHarness, ANewPlayersRunsPlayTheTutorialBattle) {
    Options options = Battle(5, 900);
    options.tutorialCleared = false;
    options.onFrame = GiveUpAfter(30);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "the boot's battle" : "entered again");
        BattleTest::Result result = BattleHarness::Run(options);
        ASSERT_TRUE(result.error.empty()) << result.error;
        EXPECT_EQ(result.scene, "TutorialScene");
        EXPECT_TRUE(result.setUp);
        EXPECT_TRUE(result.combatStarted);
        EXPECT_EQ(result.outcome, Outcome::Defeat);
        EXPECT_EQ(result.waves, 1);
        EXPECT_TRUE(InGameStageManager::Instance().InGameWaves().empty()) << "torn down";
    }
}

}  // namespace

namespace {

int ButtonSounds() {
    int sounds = 0;
    for (const Engine::AudioEvent& event : Engine::AudioBackend::Main().Journal())
        sounds += event.clip == "SFX_Button_Big" && event.kind != Engine::AudioEvent::Kind::Stop &&
                  event.kind != Engine::AudioEvent::Kind::End;
    return sounds;
}

// The script's times count from the battle's start, however long the game ran before, and its
// taps reach the battle screen through the game's own input: a tap on the settings button one
// second in sounds the button then.
TEST(BattleHarness, AScriptPlaysItsTapsFromTheBattlesStart) {
    ASSERT_TRUE(BattleHarness::Boot(true).empty());
    for (int i = 0; i < 300; ++i)
        BattleHarness::Tick();
    EngineTest::TempFolder folder;
    // The settings button's centre on the 1080 x 1920 screen (origin bottom-left).
    std::ofstream(folder / "battle.txt") << "# settings\n1.00 tap 990 1710\n";
    Options options = Battle(5, 120);
    options.script = (folder / "battle.txt").string();
    int soundedAt = -1;
    int sounds = 0;
    options.onFrame = [&](const BattleTest::Frame& frame) {
        sounds = ButtonSounds();
        if (soundedAt < 0 && sounds > 0)
            soundedAt = frame.index;
    };
    Engine::AudioBackend::Main().Clear();
    BattleTest::Result result = BattleHarness::Run(options);
    ASSERT_TRUE(result.error.empty()) << result.error;
    // During the battle (leaving it presses the pause screen's continue button).
    EXPECT_EQ(sounds, 1);
    // Sounded in the frame of the tap, seen before the next one.
    EXPECT_NEAR(soundedAt, 61, 2);
}

TEST(BattleHarness, AScriptThatCannotBeReadIsTheRunsError) {
    Options options = Battle(5, 60);
    options.script = "/nonexistent/battle.txt";
    BattleTest::Result result = BattleHarness::Run(options);
    EXPECT_NE(result.error.find("battle.txt"), std::string::npos) << result.error;
}

}  // namespace

namespace {

struct Saved {
    int gold = 0;
    int bestScore = 0;
    int clearStageId = 0;
};

/// The user-data file of the harness's player, as written.
Saved ReadSaved() {
    std::ifstream in(BattleHarness::PlayerFolder() / "userdata.json");
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    Saved saved;
    if (!root.is_object())
        return saved;
    saved.gold = root.value("Gold", 0);
    saved.bestScore = root.value("BestScore", 0);
    saved.clearStageId = root.value("ClearStageId", 0);
    return saved;
}

// What the end popup credits is in the user-data file once the battle is left: a lost battle
// adds its gold and keeps the better score, a won one adds its gold, clears the stage and
// starts the best score again.
TEST(BattleHarness, ABattlesResultIsWrittenToTheUserDataFile) {
    ASSERT_TRUE(BattleHarness::Boot(true).empty());
    struct Case {
        const char* what;
        Options options;
    };
    Options givenUp = Battle(7, 36000);
    givenUp.onFrame = [](const BattleTest::Frame& frame) {
        PickFirstCard(frame);
        GiveUpAfter(900)(frame);
    };
    Options played = PlayingCards(Battle(7, 36000));
    played.onFrame = PickFirstCard;
    const Case cases[] = {{"given up after 15 s", givenUp}, {"played to its end", played}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The player's values now (a new player's file holds only what differs from them).
        const auto* save = Quillmoor::System::ManagerHub::Save();
        ASSERT_NE(save, nullptr);
        const Saved before{save->Gold().Value(), save->BestScore().Value(),
                           save->ClearStageId().Value()};
        BattleTest::Result result = BattleHarness::Run(c.options);
        ASSERT_TRUE(result.error.empty()) << result.error;
        ASSERT_NE(result.outcome, Outcome::None);
        const Saved after = ReadSaved();
        EXPECT_EQ(after.gold, before.gold + result.gold);
        if (result.outcome == Outcome::Win) {
            EXPECT_EQ(after.clearStageId, before.clearStageId + 1);
            EXPECT_EQ(after.bestScore, 0);
        } else {
            EXPECT_EQ(after.clearStageId, before.clearStageId);
            EXPECT_EQ(after.bestScore, std::max(before.bestScore, result.score));
        }
    }
    EXPECT_GT(ReadSaved().gold, 0) << "the fallen enemies paid";
}

}  // namespace

namespace {

constexpr const char* DUEL_OUT = "QUILLMOOR_DUEL_TRACE_OUT";

/// The hero against the first wave's minions of stage 1, seeded, for 20 s of game: each
/// frame's hash of the units' ids, positions and HP. Played after a first battle, whose deal
/// differs.
std::vector<std::uint64_t> Duel() {
    EXPECT_TRUE(BattleHarness::Run(Battle(21, 60)).error.empty());
    Options duel = Battle(21, 1200);
    duel.onFrame = PickFirstCard;
    duel.trace = true;
    BattleTest::Result result = BattleHarness::Run(duel);
    EXPECT_TRUE(result.error.empty()) << result.error;
    EXPECT_TRUE(result.combatStarted);
    return result.frameHashes;
}

// The same seed gives the same fight twice in one process, and again in a new process of the
// same binary (run by this test with the name of a file to write its trace to).
TEST(BattleHarness, AHeroAgainstMinionsFightsTheSameInThisProcessAndTheNext) {
    ASSERT_TRUE(BattleHarness::Boot(true).empty());
    if (const char* out = std::getenv(DUEL_OUT)) {
        std::ofstream file(out);
        for (std::uint64_t hash : Duel())
            file << hash << '\n';
        return;
    }
    const std::vector<std::uint64_t> first = Duel();
    const std::vector<std::uint64_t> second = Duel();
    ASSERT_EQ(first.size(), 1200u);
    EXPECT_EQ(first, second) << "two runs in one process";

    EngineTest::TempFolder folder;
    const std::filesystem::path traced = folder / "duel.txt";
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    ASSERT_FALSE(error) << error.message();
    AppTest::Process next({"--gtest_filter=BattleHarness.AHeroAgainstMinions*"}, {},
                          {std::string(DUEL_OUT) + "=" + traced.string()}, self.string());
    ASSERT_TRUE(next.Wait(std::chrono::seconds(120)));
    ASSERT_EQ(next.exitCode, 0) << next.stdoutText << next.stderrText;
    std::ifstream in(traced);
    std::vector<std::uint64_t> restarted;
    for (std::uint64_t hash = 0; in >> hash;)
        restarted.push_back(hash);
    EXPECT_EQ(restarted, first) << "a new process";
}

}  // namespace
