// The battle screen as a player meets it: entered by the scene change with the lobby's
// (stage, first wave) pair, it sets one battle up in its order, waits a frame and half a
// second and starts the first wave, unless the player gave up meanwhile; a pair that names no
// wave of the stage goes back to the lobby; the teardown leaves nothing of a battle behind.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/field/InGameCharacterManager.h"
#include "battle/flow/InGameCombatState.h"
#include "battle/flow/InGameDefeatState.h"
#include "battle/stage/InGameStarter.h"
#include "battle/tutorial/InGameTutorial.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SceneTransitionFX_FadeInOut.h"
#include "core/system/ManagerHub.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TaskScheduler.h"
#include "engine/audio/AudioBackend.h"
#include "engine/nav/NavMesh.h"
#include "lobby/tutorial/TutorialManager.h"
#include "tests/app/battle/BattleFixture.h"

namespace {

using BattleTest::BattleFixture;
using Quillmoor::InGame::InGameCharacterManager;
using Quillmoor::InGame::InGameCombatState;
using Quillmoor::InGame::InGameDefeatState;
using Quillmoor::InGame::InGameTutorial;
using Quillmoor::System::ManagerHub;

int BattleMusicPlays() {
    int plays = 0;
    for (const Engine::AudioEvent& event : Engine::AudioBackend::Main().Journal())
        plays += event.kind == Engine::AudioEvent::Kind::Play && event.clip == "BGM_InGame";
    return plays;
}

class BattleScreenTest : public BattleFixture {
protected:
    /// Changes to the battle scene with `data` as the lobby would, and waits for its screen.
    void EnterWith(std::any data) {
        ASSERT_NE(ManagerHub::Scene(), nullptr);
        ManagerHub::Scene()
            ->GoToNextScene("InGameScene", std::move(data),
                            Quillmoor::System::SceneTransitionFX_FadeInOut::CreateInstance())
            .Forget();
        ASSERT_TRUE(Harness::WaitForBattleScreen());
        for (int i = 0; i < 10; ++i)
            Harness::Tick();
    }
};

TEST_F(BattleScreenTest, OnlyAPairOfIntsSetsABattleUp) {
    struct Case {
        const char* what;
        std::any data;
        bool setUp;
    };
    const Case cases[] = {
        {"the lobby's pair", std::pair<int, int>(1, 1), true},
        {"nothing", std::any(), false},
        {"an int", std::any(1), false},
        {"a second item that is no int", std::pair<int, std::string>(1, "1"), false},
        {"items that are no 32-bit ints", std::pair<std::int64_t, std::int64_t>(1, 1), false},
        {"three items", std::tuple<int, int, int>(1, 1, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::AudioBackend::Main().Clear();
        EnterWith(c.data);
        EXPECT_EQ(IsStageRunning(), c.setUp);
        // Not set up means not touched at all, not even the music.
        EXPECT_EQ(BattleMusicPlays(), c.setUp ? 1 : 0);
        ASSERT_TRUE(Harness::LeaveBattle());
        EXPECT_FALSE(IsStageRunning()) << "the teardown removed the stage's handler";
    }
}

TEST_F(BattleScreenTest, GivingUpDuringTheStartDelayNeverStartsTheCombat) {
    EnterSetUp();
    Starter* screen = Starter::Instance();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsEndGame());
    // The settings popup's home button: the defeat state, before the half second is over.
    Flow()->PushState<InGameDefeatState>();
    bool combat = false;
    for (int i = 0; i < 90; ++i) {
        Harness::Tick();
        combat = combat || Flow()->CheckState<InGameCombatState>();
    }
    EXPECT_FALSE(combat);
    EXPECT_TRUE(screen->IsEndGame()) << "the loss is shown";
    EXPECT_TRUE(Flow()->CheckState<InGameDefeatState>());
}

TEST_F(BattleScreenTest, TheFirstWaveIsEnteredAsWaveOneWhereverTheBattleStarts) {
    // Stage 1 from its fifth wave (wave id 5).
    Harness::EnterBattle("InGameScene", 1, 5);
    ASSERT_TRUE(Harness::WaitForBattleScreen());
    ASSERT_TRUE(Harness::TickUntil(IsStageRunning, 120));
    EXPECT_EQ(Stage().Wave().Value(), 5);
    EXPECT_EQ(EventCount("1stage_1wave_enter"), 1);
    EXPECT_EQ(EventCount("1stage_5wave_enter"), 0);
    ASSERT_TRUE(Harness::TickUntil([] { return Flow()->CheckState<InGameCombatState>(); }, 120))
        << "the first wave goes straight into combat";
    EXPECT_EQ(EventCount("1stage_1wave_enter"), 1) << "once";
}

TEST_F(BattleScreenTest, AStartWaveThatIsNoWaveOfTheStageGoesBackToTheLobby) {
    struct Case {
        int stage;
        int wave;
    };
    // Stage 2's first wave, no wave at all, a wave past every table, a stage that is none.
    const Case cases[] = {{1, 16}, {1, 0}, {1, 999}, {99, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + ", " + std::to_string(c.wave));
        Engine::Log::Capture log;
        Harness::EnterBattle("InGameScene", c.stage, c.wave);
        ASSERT_TRUE(Harness::WaitForBattleScreen());
        EXPECT_TRUE(Harness::TickUntil([] { return IsActiveScene("LobbyScene"); }, 600))
            << "the player is not left on an empty field";
        EXPECT_TRUE(log.Contains("is no wave of stage " + std::to_string(c.stage),
                                 Engine::LogLevel::Error));
        EXPECT_FALSE(IsStageRunning());
        ASSERT_TRUE(
            Harness::TickUntil([] { return !ManagerHub::Scene()->IsChangingScene(); }, 600));
    }
}

// A tutorial that records when the battle opens its lessons.
class RecordingTutorial final : public Engine::Component,
                                public Quillmoor::InGame::IInGameTutorial {
public:
    bool IsClearTutorial() const override { return cleared; }
    bool IsSummonTutorial() const override { return false; }
    bool IsUseSkillTutorial() const override { return false; }
    void SetInGameTutorial() override {
        ++opened;
        // The lessons listen to the battle's cost: the stage must be set up by now.
        stageReady = BattleFixture::IsStageRunning();
    }
    std::vector<std::int32_t> GetSkillDeck(int) override { return {}; }

    bool cleared = false;
    int opened = 0;
    bool stageReady = false;
};

TEST_F(BattleScreenTest, TheLessonsOpenAfterTheStageOnlyWhileTheTutorialRuns) {
    for (bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "cleared" : "not cleared");
        Engine::GameObject* object = Engine::GameObject::Create("Tutorial");
        // A tutorial lives across scenes, as the hub's does.
        Engine::Object::DontDestroyOnLoad(object);
        auto* tutorial = object->AddComponent<RecordingTutorial>();
        tutorial->cleared = cleared;
        InGameTutorial::Register(tutorial);
        EnterSetUp();
        EXPECT_EQ(tutorial->opened, cleared ? 0 : 1);
        EXPECT_EQ(tutorial->stageReady, !cleared);
        ASSERT_TRUE(Harness::LeaveBattle());
        InGameTutorial::Register(ManagerHub::Tutorial());
        Engine::Object::Destroy(object);
    }
}

TEST_F(BattleScreenTest, TwoBattlesInOneSessionLeaveNoHandlerTaskOrUnitBehind) {
    auto* scheduler = Engine::TaskScheduler::Current();
    ASSERT_NE(scheduler, nullptr);
    const std::size_t handlersBefore = Flow()->UpdateHandlerCount();
    const std::size_t waitsBefore = scheduler->PendingCount();
    struct Left {
        std::size_t handlers, waits;
        int battleTasks;
        std::size_t units;
    };
    std::vector<Left> after;
    for (int battle = 0; battle < 2; ++battle) {
        SCOPED_TRACE(battle + 1);
        EnterCombat();
        for (int i = 0; i < 120; ++i)
            Harness::Tick();
        Flow()->PushState<InGameDefeatState>();
        for (int i = 0; i < 30; ++i)
            Harness::Tick();
        ASSERT_TRUE(Harness::LeaveBattle());
        after.push_back({Flow()->UpdateHandlerCount(), scheduler->PendingCount(),
                         Stage().BattleScope().TaskCount(),
                         InGameCharacterManager::Instance().GetAllCharacters().size()});
        EXPECT_FALSE(IsStageRunning());
        EXPECT_EQ(after.back().battleTasks, 0);
        EXPECT_EQ(after.back().units, 0u);
        EXPECT_EQ(InGameCharacterManager::Instance().Hero(), nullptr);
        EXPECT_TRUE(Stage().InGameWaves().empty());
        EXPECT_EQ(Engine::NavMesh::Current(), nullptr) << "the battle's mesh went with it";
    }
    EXPECT_EQ(after[0].handlers, handlersBefore) << "the lobby's handlers only";
    EXPECT_EQ(after[1].handlers, handlersBefore);
    EXPECT_EQ(after[0].waits, waitsBefore) << "no wait of a battle outlives it";
    EXPECT_EQ(after[1].waits, waitsBefore);
}

TEST_F(BattleScreenTest, TheTeardownTwiceDoesNothingMore) {
    EnterCombat();
    Starter::ClearInGame();
    Starter::ClearInGame();
    EXPECT_FALSE(IsStageRunning());
    EXPECT_EQ(Stage().BattleScope().TaskCount(), 0);
    EXPECT_TRUE(InGameCharacterManager::Instance().GetAllCharacters().empty());
    // The screen itself stays until the scene changes; nothing of the battle runs on.
    for (int i = 0; i < 60; ++i)
        Harness::Tick();
    EXPECT_FALSE(IsStageRunning());
}

TEST_F(BattleScreenTest, ABattleEnteredFromOneNeverTornDownStillStarts) {
    EnterCombat();
    Starter* first = Starter::Instance();
    // Given up, then straight into the next battle, without the end popup's exit.
    Flow()->PushState<InGameDefeatState>();
    for (int i = 0; i < 30; ++i)
        Harness::Tick();
    ASSERT_TRUE(first->IsEndGame());
    Engine::Log::Capture log;
    ASSERT_TRUE(Harness::EnterBattle(1, false));
    ASSERT_TRUE(Harness::TickUntil(
        [first] { return Starter::Instance() != first && Flow()->CheckState<InGameCombatState>(); },
        600))
        << "the second battle never reached its combat";
    EXPECT_TRUE(log.Contains("the last battle was not torn down", Engine::LogLevel::Warning));
    EXPECT_FALSE(Starter::Instance()->IsEndGame());
    EXPECT_TRUE(IsStageRunning());
}

}  // namespace
