// The tutorial as the game is set up: its screens reach the booted game through the composition
// root, and a new player plays the battle lessons through the real executable.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/GameSetup.h"
#include "core/system/GameFlowManager.h"
#include "core/system/ManagerHub.h"
#include "core/system/StartUp.h"
#include "core/ui/UIManager.h"
#include "engine/Loop.h"
#include "engine/PersistentData.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/present/NullPresenter.h"
#include "lobby/notice/FloatingNotification.h"
#include "lobby/tutorial/TutorialManager.h"
#include "lobby/tutorial/TutorialPopup.h"
#include "lobby/tutorial/templates/TutorialLayout.h"
#include "tests/app/GameProcess.h"
#include "tests/app/sessions/NewPlayerSessions.h"
#include "tests/app/sessions/SessionPoints.h"
#include "tests/app/sessions/SessionScript.h"
#include "tests/engine/TempFolder.h"

namespace {

using AppTest::Process;
using AppTest::SessionScript;
using Quillmoor::System::ManagerHub;

// The composition root gives the booted game the tutorial's popup and the toast: a lesson
// trigger opens the popup above every screen, a refusal shows the toast.
TEST(TutorialLessons, TheBootedGameShowsTheTutorialPopupAndTheToast) {
    EngineTest::TempFolder dataDir;
    Engine::PersistentData::SetDataDir(dataDir.Path());
    auto data = Quillmoor::App::FindDataFolder();
    ASSERT_TRUE(data) << data.Error();
    Engine::Loop loop;
    Engine::NullPresenter presenter;
    presenter.Attach(loop);
    ASSERT_TRUE(Quillmoor::App::SetUpGame(*data));
    bool booted = false;
    auto finished = Quillmoor::System::StartUp::OnBootFinished.Connect([&] { booted = true; });
    Engine::SceneManager::LoadScene(Quillmoor::App::START_UP_SCENE);
    for (int i = 0; i < 600 && !booted; ++i)
        loop.Tick();
    ASSERT_TRUE(booted);
    // A new player's first scene: the tutorial battle.
    for (int i = 0; i < 600; ++i) {
        const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
        if (scene != nullptr && scene->Name() == Quillmoor::App::TUTORIAL_SCENE)
            break;
        loop.Tick();
    }
    ASSERT_EQ(Engine::SceneManager::GetActiveScene()->Name(), Quillmoor::App::TUTORIAL_SCENE);
    loop.Tick();

    Quillmoor::System::TutorialManager* tutorial = ManagerHub::Tutorial();
    Quillmoor::System::UIManager* ui = ManagerHub::UI();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(ui, nullptr);
    tutorial->CreateTutorialPopup().Forget();
    for (int i = 0; i < 10 && tutorial->TutorialPopupShown() == nullptr; ++i)
        loop.Tick();
    Quillmoor::System::TutorialPopup* popup = tutorial->TutorialPopupShown();
    ASSERT_NE(popup, nullptr) << "the popup is a screen of the game";
    EXPECT_EQ(popup->gameObject()->Parent(), ui->FloatingCanvas());
    EXPECT_EQ(popup->TutorialGroupId(), 1);
    EXPECT_EQ(Quillmoor::System::GameFlowManager::Instance()->UpdateSpeed(), 0.0f)
        << "a battle lesson's step stops the battle";

    auto toast = Quillmoor::Common::FloatingNotification::CreateInstance(
        std::any(Quillmoor::Common::FloatingNotification::NoticeData{20002, 1.0f}));
    for (int i = 0; i < 10 && !toast.IsDone(); ++i)
        loop.Tick();
    ASSERT_TRUE(toast.IsDone());
    ASSERT_NE(toast.GetResult(), nullptr) << "the toast is a screen of the game";
    EXPECT_EQ(toast.GetResult()->gameObject()->Parent(), ui->FloatingCanvas());

    loop.Shutdown();
    Engine::PersistentData::SetDataDir(std::nullopt);
    Engine::PlayerPrefs::Reset();
}

// A new player from an empty data folder plays the three battle lessons of the game's content
// and arrives in the lobby at its first lesson; each cleared group was reported, and nothing
// but the new player's file was written (progress is saved with the clear).
TEST(TutorialLessons, ANewPlayerPlaysTheBattleLessonsIntoTheLobbysFirstLesson) {
    const auto points = AppTest::MeasureNewPlayerPoints();
    ASSERT_TRUE(points) << points.Error();
    EngineTest::TempFolder dataDir;
    const std::filesystem::path scriptFile = dataDir / "battle_lessons.script";
    SessionScript session;
    const std::string script = AppTest::NewPlayerBattleLessons(session, points->battle).Text();
    SCOPED_TRACE(script);
    std::ofstream(scriptFile) << script;
    Process game({"--headless", "--frames", "3600", "--verbose", "--seed", "7", "--script",
                  scriptFile.string(), "--data-dir", dataDir.Path().string()});
    ASSERT_TRUE(game.Wait(std::chrono::seconds(120)));
    EXPECT_EQ(game.exitCode, 0) << game.stderrText;
    const std::string& log = game.stderrText;
    std::size_t at = 0;
    for (const char* line :
         {"TutorialScene entered with (1, 1)", "[ Tutorial ] group 1 row 1 Dialog",
          "[ AdjustManager ] event sent: tutorial_1_clear",
          "[ Tutorial ] group 2 row 5 Focusing Tutorial_InGame_SkillSlot_0",
          "[ AdjustManager ] event sent: tutorial_2_clear",
          "[ Tutorial ] group 3 row 8 Execute Tutorial_InGame_SkillSlot_1",
          "[ AdjustManager ] event sent: tutorial_3_clear", "LobbyScene entered",
          "[ Tutorial ] group 4 row 10 Dialog Tutorial/Portrait_Hero"}) {
        const std::size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << log;
        at = found;
    }
    // The attribution record: one event per cleared group, and none for the lobby's lesson.
    const auto sent = [&log](const std::string& name) {
        const std::string line = "[ AdjustManager ] event sent: " + name + "\n";
        int count = 0;
        for (std::size_t at = log.find(line); at != std::string::npos;
             at = log.find(line, at + line.size()))
            ++count;
        return count;
    };
    for (const char* name : {"tutorial_1_clear", "tutorial_2_clear", "tutorial_3_clear"})
        EXPECT_EQ(sent(name), 1) << name;
    EXPECT_EQ(sent("tutorial_4_clear"), 0);
    EXPECT_EQ(log.find("is skipped"), std::string::npos) << "no lesson step was skipped";
    EXPECT_EQ(log.find("[ Tutorial Clear ]"), std::string::npos);
    std::ifstream saved(dataDir / "userdata.json");
    const std::string file((std::istreambuf_iterator<char>(saved)), {});
    EXPECT_NE(file.find("\"CurrentTutorialGroup\": 1"), std::string::npos)
        << "the file keeps the new player's progress until the clear\n"
        << file;
}

// The builder's text is a script the executable reads: a dialog is two touches far enough
// apart for the arrow, at the tutorial's dialog point.
TEST(TutorialLessons, TheSessionScriptIsPlayableInputInTimeOrder) {
    SessionScript script;
    script.Wait(1.0).Dialog().Tap({100.0f, 200.0f}).Drag({540.0f, 200.0f}, {540.0f, 900.0f}, 0.5);
    EngineTest::TempFolder folder;
    const std::filesystem::path file = folder / "s.script";
    std::ofstream(file) << script.Text();
    Process game({"--headless", "--frames", "30", "--script", file.string(), "--data-dir",
                  (folder / "data").string()});
    ASSERT_TRUE(game.Wait(std::chrono::seconds(60)));
    EXPECT_EQ(game.exitCode, 0) << game.stderrText << "\n" << script.Text();
    const Engine::Vector2 dialog = Quillmoor::System::TutorialLayout::DIALOG_TAP;
    char expected[128];
    std::snprintf(expected, sizeof expected, "1.000 tap %.1f %.1f  # dialog\n1.400 tap %.1f %.1f\n",
                  dialog.x, dialog.y, dialog.x, dialog.y);
    EXPECT_EQ(script.Text().rfind(expected, 0), 0u) << script.Text();
    EXPECT_NE(script.Text().find("1.900 tap 100.0 200.0\n"), std::string::npos) << script.Text();
    EXPECT_NE(script.Text().find("2.400 drag 540.0 200.0 540.0 900.0 0.500\n"), std::string::npos);
    EXPECT_DOUBLE_EQ(script.Time(), 3.4);
}

}  // namespace
