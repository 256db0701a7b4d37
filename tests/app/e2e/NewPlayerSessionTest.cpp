// A new player's first session through the real executable, from an empty data folder: the
// tutorial's battles and lobby lessons to the clear, then stage 1 from the combat page, played
// by a fixed script to its end popup and back into the lobby. The user-data file left behind
// holds the tutorial's cards untouched and the battle's credit.
//
// The script cannot see the screen, so the battle is played blind for a bounded time: a card
// of the hand dragged onto the field and a tap where a level-up choice shows its first card,
// every few seconds. Stage 1 ends well inside that time (the test asserts its win), so the
// settings popup's give-up is never needed; the end popup waits for the exit tap after it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "battle/passive/InGamePassiveCardManager.h"
#include "battle/passive/InGamePassiveCardPopup.h"
#include "battle/passive/PassiveCardSlot.h"
#include "battle/stage/InGameStageManager.h"
#include "core/data/SheetRows.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/EventSystem.h"
#include "lobby/combat/templates/CombatTemplates.h"
#include "lobby/shell/LobbyMenuType.h"
#include "lobby/shell/templates/LobbyLayout.h"
#include "lobby/tutorial/TutorialFocusKeys.h"
#include "tests/app/GameProcess.h"
#include "tests/app/harness/BattleHarness.h"
#include "tests/app/sessions/NewPlayerSessions.h"
#include "tests/app/sessions/SessionPoints.h"
#include "tests/app/sessions/SessionScript.h"
#include "tests/engine/TempFolder.h"

namespace {

using AppTest::SessionScript;
using nlohmann::json;

constexpr int FPS = 60;
constexpr const char* SEED = "7";
/// Game seconds the blind play of stage 1 goes on; the stage ends within its first minute, so
/// the rest is the end popup waiting, which costs wall time only.
constexpr double BATTLE_BOUND = 5.0 * 60.0;
/// Seconds from the start tap until the stage is set up and its cards dealt.
constexpr double BATTLE_SET_UP = 4.0;
/// The level-up choice's first card: the popup centres three cards of 320 with 24 between them
/// on the screen (battle/passive/templates/PassiveCardTemplates.cpp).
constexpr Engine::Vector2 CHOICE_FIRST_CARD{540.0f - (320.0f + 24.0f), 960.0f};

/// The tutorial from the boot to the clear.
SessionScript& Tutorial(SessionScript& script, const AppTest::NewPlayerPoints& points) {
    AppTest::NewPlayerBattleLessons(script, points.battle);
    return AppTest::NewPlayerLobbyLesson(script, points);
}

/// From the lobby after the clear: the combat page's start, stage 1 played blind, the end
/// popup's exit, the lobby.
SessionScript& FirstStage(SessionScript& script, const AppTest::BattlePoints& battle) {
    using Quillmoor::Lobby::LobbyMenuType;
    namespace Layout = Quillmoor::Lobby::LobbyLayout;
    script.Tap(Layout::MenuButtonTap(LobbyMenuType::Combat), "the combat page").Wait(0.5);
    script.Tap(Quillmoor::Lobby::COMBAT_START_TAP, "start stage 1").Wait(BATTLE_SET_UP);
    const double start = script.Time();
    // Either of the first two cards: one the cost does not cover is not picked up, and a
    // choice on the screen takes every touch but its cards', so a drag under it does nothing.
    for (int i = 0; script.Time() - start < BATTLE_BOUND; ++i) {
        script.Drag(i % 2 == 0 ? battle.slot0 : battle.slot1, battle.field, 0.3);
        script.Wait(0.7).Tap(CHOICE_FIRST_CARD).Wait(0.5);
    }
    script.Tap(battle.endExit, "leave the end popup");
    return script.Wait(4.0);
}

struct Played {
    std::string log;
    json save;
};

/// Plays `script` through the executable in `dataDir` and reads back the user-data file.
Played Play(const EngineTest::TempFolder& dataDir, const SessionScript& script,
            const std::string& name) {
    const std::filesystem::path file = dataDir / (name + ".script");
    std::ofstream(file) << script.Text();
    const int frames = static_cast<int>(script.Time() * FPS) + FPS;
    AppTest::Process game({"--headless", "--frames", std::to_string(frames), "--verbose", "--seed",
                           SEED, "--script", file.string(), "--data-dir", dataDir.Path().string()});
    Played run;
    EXPECT_TRUE(game.Wait(std::chrono::seconds(240))) << name << " did not end";
    EXPECT_EQ(game.exitCode, 0) << game.stderrText;
    run.log = game.stderrText;
    std::ifstream saved(dataDir / "userdata.json");
    EXPECT_TRUE(saved) << name << " left no user-data file";
    if (saved)
        run.save = json::parse(saved, nullptr, false);
    EXPECT_TRUE(run.save.is_object()) << name << "'s user-data file is not a record";
    return run;
}

/// The saved cards the player owns (level above 0): id -> (level, pieces).
std::map<std::int32_t, std::pair<int, int>> OwnedCards(const json& save) {
    std::map<std::int32_t, std::pair<int, int>> owned;
    for (const char* dictionary : {"HasCharDic", "HasSkillDic"}) {
        if (!save.contains(dictionary))
            continue;
        for (const auto& [id, card] : save[dictionary].items())
            if (card.value("Level", 0) > 0)
                owned[std::stoi(id)] = {card.value("Level", 0), card.value("Piece", 0)};
    }
    return owned;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST(NewPlayerSession, ANewPlayerClearsTheTutorialThenWinsStageOneAndIsBackInTheLobby) {
    const auto points = AppTest::MeasureNewPlayerPoints();
    ASSERT_TRUE(points) << points.Error();

    // The tutorial alone first, with the same seed and touches: its file is the player's state
    // the whole session has when it taps start.
    EngineTest::TempFolder atClearDir;
    SessionScript tutorial;
    const Played atClear = Play(atClearDir, Tutorial(tutorial, *points), "tutorial");
    ASSERT_FALSE(testing::Test::HasFailure());
    ASSERT_NE(atClear.log.find("[ Tutorial Clear ]"), std::string::npos) << atClear.log;

    EngineTest::TempFolder dataDir;
    SessionScript session;
    Tutorial(session, *points);
    FirstStage(session, points->battle);
    const Played whole = Play(dataDir, session, "session");
    ASSERT_FALSE(testing::Test::HasFailure());

    // The log: the clear, stage 1 entered once, every wave of it entered and none lost, the
    // lobby entered again after the battle.
    const std::string& log = whole.log;
    std::size_t at = 0;
    for (const char* line :
         {"[ Tutorial Clear ]", "InGameScene entered with (1, 1)",
          "[ AdjustManager ] event sent: 1stage_15wave_enter", "LobbyScene entered"}) {
        const std::size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << log;
        at = found;
    }
    const std::size_t battle = log.find("InGameScene entered");
    EXPECT_EQ(Count(log, "InGameScene entered"), 1) << log;
    EXPECT_EQ(log.find("wave_lose", battle), std::string::npos) << "stage 1 is won\n" << log;
    EXPECT_EQ(log.find("is skipped"), std::string::npos) << "no lesson step was skipped";
    EXPECT_EQ(log.rfind("Scene entered"), log.rfind("LobbyScene entered") + 5)
        << "the session ends in the lobby";

    // The file: the stage cleared (the next one is the player's, the best score starts over
    // for it), the battle's gold credited, the tutorial's cards and deck as they were.
    const json& before = atClear.save;
    const json& after = whole.save;
    EXPECT_EQ(after.value("IsClearTutorial", false), true) << after.dump(2);
    EXPECT_EQ(before.value("ClearStageId", 0), 1) << before.dump(2);
    EXPECT_EQ(after.value("ClearStageId", 0), 2) << after.dump(2);
    EXPECT_EQ(after.value("BestScore", -1), 0) << after.dump(2);
    EXPECT_EQ(after.value("IsFirstInGame", true), false) << after.dump(2);
    EXPECT_GT(after.value("Gold", 0), before.value("Gold", 0))
        << "the end popup credits the battle's gold";

    std::map<std::int32_t, std::pair<int, int>> lesson;
    for (const auto& card : points->ownedAfterLesson)
        lesson[card.id] = {card.level, card.piece};
    EXPECT_EQ(OwnedCards(before), lesson) << "the tutorial's draw is the player's\n"
                                          << before.dump(2);
    EXPECT_EQ(OwnedCards(after), lesson) << "a battle changes no card\n" << after.dump(2);
    ASSERT_TRUE(after.contains("EquipDeckIds")) << after.dump(2);
    EXPECT_EQ(after["EquipDeckIds"], before["EquipDeckIds"]);
    ASSERT_FALSE(after["EquipDeckIds"].empty());
    EXPECT_EQ(after["EquipDeckIds"][0], Quillmoor::System::TutorialFocusKeys::TUTORIAL_CARD_ID);
}

// The session's blind tap for a level-up choice reaches the choice's first card once its cards
// have opened, and takes that card.
TEST(NewPlayerSession, TheSessionsChoiceTapTakesTheLevelUpsFirstCard) {
    using BattleTest::BattleHarness;
    using Quillmoor::InGame::InGamePassiveCardPopup;
    using Quillmoor::InGame::InGameStageManager;
    ASSERT_TRUE(BattleHarness::Boot(true).empty());
    InGameStageManager& stage = InGameStageManager::Instance();
    struct Seen {
        bool opened = false;
        bool reached = false;
        int firstCard = 0;
        std::vector<int> chosen;
        bool closed = false;
    } seen;
    std::shared_ptr<Engine::ScriptedInputSource> finger;
    double nextTap = 0.0;
    BattleTest::Options options;
    options.seed = 5;
    options.frames = 60 * 90;
    options.onFrame = [&](const BattleTest::Frame& frame) {
        // One point short of a level: the next stone the hero picks up opens the choice.
        if (frame.combatFrame == 1)
            stage.AddExp(stage.MaxExp() - 1 - stage.CurExp().Value());
        // The first choice is the subject: later level-ups of the run are left alone.
        if (seen.closed)
            return;
        auto* popup = Engine::Object::FindObjectOfType<InGamePassiveCardPopup>();
        if (popup == nullptr) {
            // The battle's teardown forgets the chosen cards: read them as the choice closes.
            if (seen.opened && !seen.closed)
                seen.chosen =
                    Quillmoor::InGame::InGamePassiveCardManager::Instance().SelectedPassiveCards();
            seen.closed = seen.closed || seen.opened;
            return;
        }
        seen.opened = true;
        const auto slots =
            popup->gameObject()->GetComponentsInChildren<Quillmoor::InGame::PassiveCardSlot>();
        if (slots.empty() || popup->IsDone())
            return;
        const auto hits = Engine::EventSystem::Current().RaycastAll(CHOICE_FIRST_CARD);
        const Engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
        bool reached = false;
        for (const Engine::GameObject* hit = top; hit != nullptr; hit = hit->Parent())
            reached = reached || hit == slots.front()->gameObject();
        seen.reached = seen.reached || reached;
        // Like the session, a tap every half second: one while the cards still open counts nothing.
        const double now = BattleHarness::Loop()->Clock().unscaledTime;
        if (!reached || now < nextTap || (finger != nullptr && !finger->Finished()))
            return;
        seen.firstCard = slots.front()->Data().ID;
        finger = std::make_shared<Engine::ScriptedInputSource>();
        finger->Tap(now + 0.02, CHOICE_FIRST_CARD);
        Engine::Input::SetSource(finger);
        nextTap = now + 0.5;
    };
    const BattleTest::Result result = BattleHarness::Run(options);
    Engine::Input::Reset();
    ASSERT_TRUE(result.error.empty()) << result.error;
    ASSERT_TRUE(seen.opened) << "no stone levelled the hero up";
    ASSERT_TRUE(seen.reached) << "the tap point never reached the first card";
    EXPECT_TRUE(seen.closed) << "the tap took no card";
    EXPECT_EQ(seen.chosen, std::vector<int>{seen.firstCard}) << "the first card, once";
}

}  // namespace
