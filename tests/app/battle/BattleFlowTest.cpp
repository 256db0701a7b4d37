// The flow of a battle on the game's own managers and data: each wave's outcome is decided
// once and pushed once, a result once shown is final, and the stage's values (cost and its
// carry, experience and level-ups, the current wave) behave as the HUD and the cards rely on.
#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <string>
#include <vector>

#include "battle/event/PopupCreator.h"
#include "battle/flow/InGameCombatState.h"
#include "battle/flow/InGameDefeatState.h"
#include "battle/flow/InGameWinState.h"
#include "battle/passive/InGamePassiveCardPopup.h"
#include "battle/pickup/ExpCollectView.h"
#include "battle/vfx/VFXManager.h"
#include "core/data/GetData.h"
#include "core/data/rows/PassiveCardData.h"
#include "core/system/ManagerHub.h"
#include "core/ui/SettingPanel.h"
#include "core/ui/UIScreenRegistry.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "lobby/growth/UpgradeEffect.h"
#include "tests/app/battle/BattleFixture.h"

namespace {

using BattleTest::BattleFixture;
using Quillmoor::InGame::InGameCombatState;
using Quillmoor::InGame::InGameDefeatState;
using Quillmoor::InGame::InGameWinState;
using Quillmoor::System::ManagerHub;
using Outcome = InGameCombatState::CombatState;

// A combat whose outcome the test decides; it counts how often it was asked.
class DecidedCombat final : public InGameCombatState {
public:
    // PushState is given only the type, so a test has no instance to talk to. The outcome and the
    // counter are static for that reason, which also lets this const method count.
    CombatState CheckCombatState() const override {
        ++asked;
        return outcome;
    }
    // Both values outlive a test. Set the outcome and zero the counter before each push: a count
    // left over from an earlier battle would satisfy the wait for `asked > 0` before the new
    // combat had run.
    static inline Outcome outcome = Outcome::Doing;
    static inline int asked = 0;
};

class BattleFlowTest : public BattleFixture {
protected:
    /// Lose events of the first wave sent, or refused when the event table has no entry.
    static int LossesReported(const Engine::Log::Capture& log) {
        // A loss leaves its trace in one of two places: a refused event in the log, a sent one in
        // the attribution record. EventCount gives 0 when the key has no token, so one loss adds
        // up to 1 either way. The log counts from the start of the capture, the record from SetUp.
        return log.Count("Invalid adjust key : 1stage_1wave_lose") +
               EventCount("1stage_1wave_lose");
    }
};

// Both outcomes run in one test, each in a battle of its own, so a round must not inherit the wave
// or the end flag of the one before.
TEST_F(BattleFlowTest, AnOutcomeIsDecidedOnceAndPushedOnceWhileTheFightGoesOn) {
    for (Outcome outcome : {Outcome::Win, Outcome::Defeat}) {
        SCOPED_TRACE(outcome == Outcome::Win ? "won" : "lost");
        EnterCombat();
        const int wave = Stage().Wave().Value();
        int waveRaised = 0;
        auto raised = Stage().Wave().OnValueChanged.Connect([&](int) { ++waveRaised; });
        int regenerated = 0;
        auto cost = Stage().CostInc().OnValueChanged.Connect([&](float) { ++regenerated; });
        DecidedCombat::outcome = outcome;
        DecidedCombat::asked = 0;
        Flow()->PushState<DecidedCombat>();
        ASSERT_TRUE(Harness::TickUntil([] { return DecidedCombat::asked > 0; }, 10));
        // Decided on its first frame; the pushed state is entered at the next one.
        for (int i = 0; i < 30; ++i)
            Harness::Tick();
        // After the first question 30 more frames have passed. A combat that asked in each frame
        // would have brought the count to about 31.
        EXPECT_EQ(DecidedCombat::asked, 1) << "never asked again";
        if (outcome == Outcome::Win) {
            // A second win state would raise the wave again, so counting the changes catches a
            // repeated push as well as the final value does.
            EXPECT_EQ(waveRaised, 1) << "one win state";
            EXPECT_EQ(Stage().Wave().Value(), wave + 1);
            EXPECT_FALSE(Starter::Instance()->IsEndGame()) << "not the last wave";
        } else {
            EXPECT_EQ(waveRaised, 0);
            EXPECT_TRUE(Starter::Instance()->IsEndGame());
            EXPECT_TRUE(Flow()->CheckState<InGameDefeatState>());
        }
        // TearDown leaves a battle only once, after the whole test. The round has to leave its own
        // so that the next EnterCombat starts from the lobby.
        ASSERT_TRUE(Harness::LeaveBattle());
    }
}

TEST_F(BattleFlowTest, AWonWaveOpensTheNextThroughTheReadyState) {
    EnterCombat();
    // The capture starts after EnterCombat, so whatever the first wave logged on its way into
    // combat is not part of the counts below.
    Engine::Log::Capture log;
    DecidedCombat::outcome = Outcome::Win;
    DecidedCombat::asked = 0;
    Flow()->PushState<DecidedCombat>();
    // Won, then the ready state, then the next wave's combat.
    ASSERT_TRUE(Harness::TickUntil([] { return DecidedCombat::asked > 0; }, 10));
    // The ready state is followed through its log messages, which remain after it has gone. They
    // can be read because SetUp switched the game's log on.
    ASSERT_TRUE(Harness::TickUntil([&] { return log.Count("InGameReadyState OnExit") > 0; }, 10));
    // The exit message comes before the next combat can be relied on as the current state, so one
    // more frame is given.
    Harness::Tick();
    EXPECT_TRUE(Flow()->CheckState<InGameCombatState>());
    // DecidedCombat still answers Win. Had it been entered again for the second wave, it would
    // have been asked once more and the count would be above 1.
    EXPECT_EQ(DecidedCombat::asked, 1) << "the next wave's combat is the game's own";
    EXPECT_EQ(log.Count("InGameReadyState OnEnter"), 1);
    EXPECT_EQ(log.Count("InGameReadyState OnExit"), 1);
    EXPECT_EQ(Stage().Wave().Value(), 2);
    EXPECT_FALSE(Starter::Instance()->IsEndGame());
    ASSERT_FALSE(Stage().InGameWaves().empty());
    // The wave raised by the win state is the one the ready state announces.
    EXPECT_EQ(EventCount("1stage_2wave_enter"), 1);
    // This number is 0 when the wave value lies outside the stage, so 2 also shows that the raised
    // value leads to a real wave.
    EXPECT_EQ(Stage().GetCurWaveNumber(), 2);
}

TEST_F(BattleFlowTest, AResultOnceShownIsFinal) {
    EnterCombat();
    Engine::Log::Capture log;
    Flow()->PushState<InGameDefeatState>();
    // The end flag marks the first defeat as entered. Only then are the counts taken as the state
    // that later pushes must not change.
    ASSERT_TRUE(Harness::TickUntil([] { return Starter::Instance()->IsEndGame(); }, 10));
    EXPECT_EQ(LossesReported(log), 1);
    const int wave = Stage().Wave().Value();
    // Giving up again from the settings popup, or a win state arriving late.
    Flow()->PushState<InGameDefeatState>();
    // A pushed state is entered at a following frame. Without these ticks the checks would run
    // before the second defeat had any chance to count again.
    for (int i = 0; i < 3; ++i)
        Harness::Tick();
    Flow()->PushState<InGameWinState>();
    for (int i = 0; i < 3; ++i)
        Harness::Tick();
    EXPECT_EQ(LossesReported(log), 1) << "recorded (and credited) once";
    EXPECT_EQ(Stage().Wave().Value(), wave) << "no further wave";
    EXPECT_TRUE(Starter::Instance()->IsEndGame());
}

TEST_F(BattleFlowTest, CostStartsByTheSceneAndCarriesWholePoints) {
    struct Start {
        const char* scene;
        int cost;
    };
    // "Cost_Start_Value" in the lobby's battles, none in the tutorial's.
    for (const Start& start : {Start{"InGameScene", 3}, Start{"TutorialScene", 0}}) {
        SCOPED_TRACE(start.scene);
        Harness::EnterBattle(start.scene, 1, 1);
        ASSERT_TRUE(Harness::WaitForBattleScreen());
        ASSERT_TRUE(Harness::TickUntil(IsStageRunning, 120));
        EXPECT_EQ(Stage().Cost().Value(), start.cost);
        // The fraction must start at zero as well, or the first whole point of a new battle would
        // come early.
        EXPECT_EQ(Stage().CostInc().Value(), 0.0f);
        ASSERT_TRUE(Harness::LeaveBattle());
    }
    // The carry is tested in a fresh battle that is set up but not yet in combat. The loop above
    // has left its own battles.
    EnterSetUp();
    constexpr int MAX = std::numeric_limits<int>::max();
    struct Carry {
        const char* what;
        int cost;
        float costInc;
        int expectedCost;
        float expectedInc;
    };
    // Whole points move to the cost and the fraction stays: 3 with 2.5 gives 5 and 0.5. At the
    // maximum, 7.25 loses its 7 points but keeps 0.25. A float as large as 1e20 has no fraction
    // and does not fit an int, where a plain conversion would be undefined. Infinity minus
    // infinity is not a number, so its remainder has to be set to 0 explicitly.
    const Carry cases[] = {
        {"a fraction stays", 3, 0.75f, 3, 0.75f},
        {"two and a half", 3, 2.5f, 5, 0.5f},
        {"exactly one", 0, 1.0f, 1, 0.0f},
        {"beyond any int", 3, 1e20f, MAX, 0.0f},
        {"infinite", 3, std::numeric_limits<float>::infinity(), MAX, 0.0f},
        {"at the top already", MAX, 7.25f, MAX, 0.25f},
    };
    for (const Carry& c : cases) {
        SCOPED_TRACE(c.what);
        // The fraction is cleared first and the cost set second, so the carry starts from the
        // row's values and not from the last row's remainder.
        Stage().CostInc().SetValue(0.0f);
        Stage().Cost().SetValue(c.cost);
        // This call triggers the carry. No frame is run before the checks, so the points must have
        // moved by the time SetValue returns.
        Stage().CostInc().SetValue(c.costInc);
        EXPECT_EQ(Stage().Cost().Value(), c.expectedCost);
        EXPECT_FLOAT_EQ(Stage().CostInc().Value(), c.expectedInc);
    }
}

/// Closes the level-up popup, as a player's pick does, when one is shown; true once no choice
/// is open.
bool PickWhenAsked() {
    // Serves as a condition for TickUntil, so it runs once a frame and has to bear repetition.
    // While the popup is not there yet the search gives null and the next frame tries again;
    // IsDone keeps a popup that is already closing from being closed twice.
    auto* popup = Engine::Object::FindObjectOfType<Quillmoor::InGame::InGamePassiveCardPopup>();
    if (popup != nullptr && !popup->IsDone())
        popup->Close();
    // The answer comes from the stage and not from the popup, since the choice counts as open
    // until the stage has taken the result. It may therefore turn true only some frames after
    // Close.
    return !BattleFixture::Stage().IsOnUpgradePopup();
}

TEST_F(BattleFlowTest, ALevelUpNeedsACardToOfferAndStopsTheBattleWhileItIsChosen) {
    EnterCombat();
    // Kept from before any level-up, so that the checks below can tell a resumed battle from one
    // left at another speed.
    const float speed = Flow()->UpdateDefaultSpeed();
    // Full experience, nothing to offer: the level waits for a later stone.
    Stage().AddExp(std::numeric_limits<int>::max());
    // Adding the largest int must stop at MaxExp. It neither overflows nor raises the level, which
    // is left to LevelUp.
    const int full = Stage().CurExp().Value();
    ASSERT_GT(full, 0);
    EXPECT_EQ(full, Stage().MaxExp());
    // With an empty list nothing may be spent: the level stays 0, the experience stays full and
    // the battle keeps its speed.
    Stage().BattleScope().Run(Stage().LevelUp(std::vector<int>{}));
    Harness::Tick();
    EXPECT_EQ(Stage().Level().Value(), 0);
    EXPECT_EQ(Stage().CurExp().Value(), full);
    EXPECT_FALSE(Stage().IsOnUpgradePopup());
    EXPECT_FLOAT_EQ(Flow()->UpdateSpeed(), speed);

    // The game's own cards.
    std::vector<int> cards;
    for (const auto& row : Tamsel::DataControl::GetData<Tamsel::Zqv::PassiveCardData>::FindAll())
        cards.push_back(row.ID);
    ASSERT_GE(cards.size(), 3u);
    Stage().BattleScope().Run(Stage().LevelUp(cards));
    // No frame is run after LevelUp starts, so the level, the spent experience, the open choice
    // and the stopped battle must all be in place before it first waits.
    EXPECT_EQ(Stage().Level().Value(), 1);
    EXPECT_EQ(Stage().CurExp().Value(), 0) << "the level's experience is spent";
    EXPECT_TRUE(Stage().IsOnUpgradePopup());
    EXPECT_FLOAT_EQ(Flow()->UpdateSpeed(), 0.0f) << "the battle stops for the choice";
    // The player picks: the popup closes, if it could be shown at all.
    ASSERT_TRUE(Harness::TickUntil(PickWhenAsked, 600));
    EXPECT_FLOAT_EQ(Flow()->UpdateSpeed(), speed) << "the battle resumes";
    EXPECT_EQ(Stage().Level().Value(), 1);
}

TEST_F(BattleFlowTest, StonesArrivingDuringAChoiceWaitAndEachMayOpenItsOwn) {
    using Quillmoor::InGame::InGamePassiveCardPopup;
    // Without the popup's asset no choice could stay open, and the stones would have nothing to
    // wait for.
    ASSERT_TRUE(
        Engine::Assets::Main().IsValidKey(InGamePassiveCardPopup::UI_PROPERTY.addressableKey));
    EnterCombat();
    std::vector<int> cards;
    for (const auto& row : Tamsel::DataControl::GetData<Tamsel::Zqv::PassiveCardData>::FindAll())
        cards.push_back(row.ID);
    Stage().BattleScope().Run(Stage().LevelUp(cards));
    ASSERT_TRUE(Stage().IsOnUpgradePopup());
    ASSERT_EQ(Stage().Level().Value(), 1);
    // One small stone short of the next level.
    Stage().CurExp().SetValue(Stage().MaxExp() - 1);
    using Quillmoor::InGame::ExpCollectView;
    // A Ref is held because a collected stone is destroyed, and IsAlive can still be asked
    // afterwards.
    Engine::Ref<ExpCollectView> first =
        Engine::GameObject::Create("Stone")->AddComponent<ExpCollectView>();
    Engine::Ref<ExpCollectView> second =
        Engine::GameObject::Create("Stone")->AddComponent<ExpCollectView>();
    // Both are started in the same frame while the choice is open. The checks below count on the
    // first one getting its turn first.
    Stage().BattleScope().Run(Stage().GetExp(first));
    Stage().BattleScope().Run(Stage().GetExp(second));
    Harness::Tick();
    EXPECT_TRUE(first.IsAlive() && second.IsAlive()) << "both wait for the open choice";
    // The player picks in the first choice: the first stone fills the level and opens the
    // next choice, for which the second stone waits in turn.
    InGamePassiveCardPopup* choice = nullptr;
    // The popup may need some frames to appear, so the search is repeated and its last result kept
    // for Close.
    ASSERT_TRUE(Harness::TickUntil(
        [&] {
            choice = Engine::Object::FindObjectOfType<InGamePassiveCardPopup>();
            return choice != nullptr;
        },
        600));
    choice->Close();
    ASSERT_TRUE(Harness::TickUntil([&] { return !first.IsAlive(); }, 600));
    // The experience stood one short of full. The first stone adds 1, which fills it, raises the
    // level from 1 to 2 and leaves 0.
    EXPECT_EQ(Stage().Level().Value(), 2);
    // Two situations are fine here: the new choice is still open and holds the second stone back,
    // or the stone has already been collected. A closed choice with the stone still waiting is
    // not.
    EXPECT_TRUE(Stage().IsOnUpgradePopup() || !second.IsAlive());
    // PickWhenAsked comes first in the condition so that it runs in each frame and closes the
    // second choice, which is what lets the second stone go on.
    ASSERT_TRUE(Harness::TickUntil([&] { return PickWhenAsked() && !second.IsAlive(); }, 600));
    EXPECT_EQ(Stage().Level().Value(), 2);
    EXPECT_EQ(Stage().CurExp().Value(), 1) << "the second stone, after the second choice";
    // Collected stones must also leave the stage's own list, not just be destroyed.
    EXPECT_TRUE(Stage().GetCollectViews<ExpCollectView>().empty());
}

TEST_F(BattleFlowTest, ATeardownDuringALevelUpChoiceLeavesTheGameRunning) {
    EnterCombat();
    std::vector<int> cards;
    for (const auto& row : Tamsel::DataControl::GetData<Tamsel::Zqv::PassiveCardData>::FindAll())
        cards.push_back(row.ID);
    Stage().BattleScope().Run(Stage().LevelUp(cards));
    ASSERT_TRUE(Stage().IsOnUpgradePopup());
    // The battle has to stand still at this point, or the speed check after the teardown would
    // prove nothing.
    ASSERT_FLOAT_EQ(Flow()->UpdateSpeed(), 0.0f);
    // The teardown comes while the choice is unanswered, so no pick will bring the speed back. It
    // has to close the choice and restore the speed itself, before the next frame.
    Starter::ClearInGame();
    EXPECT_FALSE(Stage().IsOnUpgradePopup());
    EXPECT_FLOAT_EQ(Flow()->UpdateSpeed(), Flow()->UpdateDefaultSpeed())
        << "the lobby would run at speed 0";
}

TEST_F(BattleFlowTest, TheBossPopupNamesTheFirstEliteOrBossOfTheField) {
    struct Case {
        const char* what;
        std::vector<int> field;
        int expected;
    };
    // 12101 a minion, 13301 and 13302 elites, 14101 a boss, 15101 an obstacle.
    const Case cases[] = {
        {"minions only", {12101, 12102, 12101}, 0},
        {"an empty field", {}, 0},
        {"empty cells are skipped", {0, 0, 13301}, 13301},
        {"the first in field order", {12101, 13302, 14101, 13301}, 13302},
        {"a boss first", {14101, 13301}, 14101},
        {"an obstacle is no elite", {15101, 12101}, 0},
    };
    // Position decides, not rank or the lower id: in {12101, 13302, 14101, 13301} the answer is
    // 13302 although a boss follows. 0 means that the field has neither an elite nor a boss.
    for (const Case& c : cases)
        EXPECT_EQ(StageManager::FindEliteOrBossId(c.field), c.expected) << c.what;
}

TEST_F(BattleFlowTest, TheCurrentWaveIsNeverReadOutsideTheStage) {
    EnterSetUp();
    const int start = Stage().Wave().Value();
    const int waves = static_cast<int>(Stage().InGameWaves().size());
    // The valid values run from start to start + waves - 1. With a start of 1 and five waves these
    // are 1 to 5, so start + waves is 6, the first one past the end, and start - 1 is the last one
    // before the beginning.
    for (int wave : {start + waves, start + waves + 40, start - 1, -100}) {
        Stage().Wave().SetValue(wave);
        EXPECT_EQ(Stage().CurWave(), nullptr) << wave;
        EXPECT_EQ(Stage().GetCurWaveNumber(), 0) << wave;
        // A value past the end must not pass for the last wave either.
        EXPECT_FALSE(Stage().IsLastWave()) << wave;
        EXPECT_EQ(Stage().GetCurEliteOrBossId(), 0) << wave;
        // A frame is run with the bad value still set, because the stage's update handler is
        // registered by now and must cope with it too.
        Harness::Tick();
    }
}

TEST_F(BattleFlowTest, ADeathEventShowsThePopupItNames) {
    EnterSetUp();
    Engine::Log::Capture log;
    struct Case {
        const char* key;
        const char* type;
        const char* error;
    };
    // The checks are told apart by keeping the rest of a row valid: the first row names a real
    // popup type, so only its key can be refused. A type may be given by its short name or with
    // its full namespace, but the right name under the wrong namespace is not found.
    const Case cases[] = {
        {"UI/NoSuchPopup", "InGameBossPopup",
         "[PopupCreator] Addressable Key is invalid. Key: UI/NoSuchPopup"},
        {"UI/SettingPanel", "", "[PopupCreator] Popup type name is not specified."},
        {"UI/SettingPanel", "NoSuchPopup", "[PopupCreator] Cannot find type: NoSuchPopup"},
        {"UI/SettingPanel", "Quillmoor.Lobby.InGameBossPopup",
         "[PopupCreator] Cannot find type: Quillmoor.Lobby.InGameBossPopup"},
        {"UI/SettingPanel", "InGameBossPopup", nullptr},
        {"UI/SettingPanel", "Quillmoor.InGame.InGameBossPopup", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.type);
        // Messages of earlier rows would otherwise fail the rows that expect no "[PopupCreator]"
        // line at all.
        log.Clear();
        Quillmoor::InGame::PopupCreator(c.key, c.type).Execute(std::any(14101));
        if (c.error != nullptr) {
            EXPECT_TRUE(log.Contains(c.error, Engine::LogLevel::Error)) << c.error;
        } else {
            EXPECT_FALSE(log.Contains("[PopupCreator]"));
        }
    }
    // A popup found by its name is shown by the UI manager.
    Quillmoor::InGame::PopupCreator("UI/SettingPanel", "SettingPanel").Execute({});
    // The popup is not expected right after Execute, so it is given two frames to appear.
    Harness::Tick();
    Harness::Tick();
    EXPECT_NE(Engine::Object::FindObjectOfType<Quillmoor::UI::SettingPanel>(), nullptr);
}

TEST_F(BattleFlowTest, TheGameListsTheBattlesScreensAndEffects) {
    // Screens are found by name at run time, so one missing from the registry would still compile
    // and show up only as a null here.
    for (const char* screen : {"InGameBossPopup", "InGameEscapePopup", "InGameEndPopup",
                               "InGameSettingPopup", "InGamePassiveCardPopup"})
        EXPECT_NE(Quillmoor::UI::UIScreenRegistry::Find(std::string(screen)), nullptr) << screen;
    EXPECT_NE(ManagerHub::VFX(), nullptr);
    // The lobby's upgrade effect goes to the effects manager.
    Engine::Log::Capture log;
    // The call goes through without a target, since only the hand-over to the effects manager is
    // of interest. The capture is started before it so that the message for a missing manager
    // would be seen.
    Quillmoor::Lobby::UpgradeEffect::Play("VFX_Summon", nullptr, {});
    EXPECT_FALSE(log.Contains("no effect manager plays"));
}

}  // namespace
