/*
 * Drives whole scene changes frame by frame and checks what they leave behind. A case usually
 * enters the lobby, registers start or loaded-done tasks, begins a change and then ticks the loop
 * itself until the change has ended. The outcome is read from the shared trace, the captured log
 * and the active scene, while Ref handles tell whether a transition or view still exists. Tasks
 * are registered on the classes and not on one manager, so they stay in force for later changes
 * until they are removed or the statics are reset.
 */
#include "core/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/atlas/AtlasManager.h"
#include "core/scene/ProjectDataBase.h"
#include "core/scene/SceneProgress_RotateCircle.h"
#include "core/scene/SceneTransitionFX_Default.h"
#include "core/scene/SceneTransitionFX_FadeInOut.h"
#include "engine/Settings.h"
#include "tests/core/scene/SceneTestFixture.h"

namespace {

using namespace SceneTest;
using Quillmoor::System::SceneDataBase;
using Quillmoor::System::SceneProgress_RotateCircle;
using Quillmoor::System::SceneTransitionFX_FadeInOut;
using Strings = std::vector<std::string>;

// Suspends once before throwing, so the caller already holds the task when the fault comes. This
// is the counterpart of a task function that throws in the call itself and never returns a task.
Engine::Task<void> FaultAfterAFrame() {
    co_await Engine::NextFrame();
    throw std::runtime_error("broken task");
}

class SceneManagerTest : public SceneFixture {
protected:
    /// From the boot's empty scene to "LobbyScene" with the one-frame transition.
    void EnterLobby() {
        // Neither data nor a transition is passed, so the manager falls back to its one-frame
        // transition.
        Engine::Task<bool> go = scenes->GoToNextScene("LobbyScene", {}, nullptr);
        RunUntilDone(go);
        Settle();
        ASSERT_EQ(ActiveScene(), "LobbyScene");
        // Cleared only after Settle, so no late step of the lobby change can slip into the trace
        // that a test compares with its own expected list.
        Trace().clear();
    }

    /// A start task that traces its call and ends `frames` frames later.
    static Engine::Task<void> SlowStart(std::string prev, std::string next, int frames) {
        // Runs in the call itself, before the first suspension, so the trace shows when the task
        // was started. The strings are taken by value, which lets the coroutine frame own them
        // while it waits.
        Trace().push_back("start " + prev + ">" + next);
        for (int i = 0; i < frames; ++i)
            co_await Engine::NextFrame();
        Trace().push_back("start done");
    }
};

TEST_F(SceneManagerTest, StartUpFilesTheSceneDataBaseByName) {
    // The two entries are the records that SetUp puts into its own database; the dictionary is
    // keyed by scene name.
    ASSERT_EQ(scenes->sceneDataDic.size(), 2u);
    EXPECT_EQ(scenes->sceneDataDic.at("InGameScene").AddressableName(), "InGameScene");
    EXPECT_EQ(assets.ReferenceCount("SceneDataBase"), 0) << "the database is released again";
    EXPECT_TRUE(scenes->IsReady());
}

TEST_F(SceneManagerTest, AMissingSceneDataBaseIsLoggedAndTheManagerStillStarts) {
    // The key is changed before the second manager is created, so its start looks for an asset
    // that `assets` does not hold. The fixture's own manager has finished starting by then and
    // keeps its dictionary.
    ManagerHub::Instance()->sceneDataBaseKey = "NoSceneDataBase";
    auto* other = Engine::GameObject::Create("Other")->AddComponent<SceneManager>(assets);
    Engine::Task<void> start = other->StartUp();
    RunUntilDone(start);
    EXPECT_TRUE(log.Contains("SceneDataBase이 없습니다.", Engine::LogLevel::Error));
    EXPECT_TRUE(other->sceneDataDic.empty());
}

TEST_F(SceneManagerTest, TheShippedSettingsRecordsRead) {
    // Read from the source tree through a path set at build time, not from the records the fixture
    // makes up, so this case depends on the real settings files.
    const std::filesystem::path settings =
        std::filesystem::path(QUILLMOOR_SOURCE_DIR) / "data/settings";
    auto dataBase = Engine::Settings::LoadFile<SceneDataBase>(settings / "SceneDataBase.json");
    ASSERT_TRUE(dataBase) << dataBase.Error();
    Strings names;
    for (const auto& data : dataBase->SceneDatas())
        names.push_back(data.SceneName());
    // Compares the whole list, order included: adding, renaming or moving a scene in the settings
    // file needs the same edit here.
    EXPECT_EQ(names, (Strings{"StartUpScene", "SceneLoading", "TutorialScene", "LobbyScene",
                              "InGameScene"}));
    auto project = Engine::Settings::LoadFile<Quillmoor::System::ProjectDataBase>(
        settings / "ProjectDataBase.json");
    ASSERT_TRUE(project) << project.Error();
    EXPECT_EQ(project->ResolutionWidth, 1080);
    EXPECT_EQ(project->ResolutionHeight, 1920);
    EXPECT_EQ(project->TargetFrameRate, 60);
}

TEST_F(SceneManagerTest, AChangeRunsItsStepsInOrderAndEntersTheScreensWithTheVeryData) {
    EnterLobby();
    // Registered after EnterLobby, so the lobby change does not run it. Its three frames outlast
    // the one-frame cover, which makes the overlap of the two visible in the trace.
    SceneLoader::AddOnStartChangeScene([](std::string prev, std::string next) {
        return SlowStart(std::move(prev), std::move(next), 3);
    });
    MarkerPtr seenByDoneTask;
    // Not a coroutine: the body runs entirely in the call and hands back a finished task, so it
    // adds no frame between entering the screen and uncovering.
    SceneManager::AddOnSceneLoadedDone([&](const std::any& data) -> Engine::Task<void> {
        Trace().push_back("done task " + DataText(data));
        seenByDoneTask = std::any_cast<MarkerPtr>(data);
        return Engine::CompletedTask();
    });

    // The any holds a copy of the shared pointer, not of the Marker. Comparing pointers later
    // therefore proves that the same object travelled through the change, which comparing the
    // value 7 could not.
    auto data = std::make_shared<Marker>(Marker{7});
    TraceTransition* fade = TraceTransition::Create();
    // The transition destroys its own object at the end, so the raw pointer must not be used after
    // that; the Ref turns false instead.
    Engine::Ref<TraceTransition> fadeRef = fade;
    Engine::Task<bool> go = scenes->GoToNextScene("InGameScene", std::any(data), fade);
    bool changingDuringUncover = false;
    // At least two ticks run whatever the state, and 60 bounds the loop if the change hangs.
    // Waiting for `go` alone would stop too early, since it completes before the scene is loaded.
    for (int i = 0; i < 60 && (scenes->IsChangingScene() || !go.IsDone() || i < 2); ++i) {
        // Remembering the state before the tick adds the entry once, for the tick in which `go`
        // completes. It is added after that tick returns, so its place ahead of "build
        // InGameScene" shows that the build runs in a later frame.
        const bool wasDone = go.IsDone();
        loop.Tick();
        if (!wasDone && go.IsDone())
            Trace().push_back("GoToNextScene done");
        // "uncover begin" can be the last entry between two ticks because TraceTransition waits a
        // frame before it adds "uncover end". That is the moment at which the guard must still be
        // set.
        if (!Trace().empty() && Trace().back() == "uncover begin")
            changingDuringUncover = scenes->IsChangingScene();
    }
    ASSERT_TRUE(go.IsDone());
    go.GetResult();

    // The start task and the cover overlap: both begin before either ends, the cover ends after
    // one frame and the start task after three. GoToNextScene completes only when both are done.
    // The screen is entered before the loaded-done task runs, and uncovering comes last, so the
    // player never sees a scene that is not set up.
    EXPECT_EQ(Trace(), (Strings{"start LobbyScene>InGameScene", "cover begin", "cover end",
                                "start done", "GoToNextScene done", "build InGameScene",
                                "activated InGameScene", "enter InGameSceneScreen 7", "done task 7",
                                "uncover begin", "uncover end delete"}));
    EXPECT_TRUE(changingDuringUncover);
    EXPECT_FALSE(scenes->IsChangingScene());
    EXPECT_EQ(ActiveScene(), "InGameScene");
    EXPECT_EQ(seenByDoneTask, data) << "the loaded-done task gets the very object";
    auto* screen = Engine::FindObjectOfType<SceneScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->lastMarker, data);
    // The test scenes put their screen directly under "MainCanvas", so its parent is the canvas
    // the UI manager should now hold, and not the one of the lobby that has gone.
    EXPECT_EQ(ui->MainCanvas(), screen->gameObject()->Parent()) << "the canvases were renewed";
    EXPECT_FALSE(fadeRef) << "the transition removed itself";
}

TEST_F(SceneManagerTest, WithoutTasksOrTransitionAChangeStillEntersTheScreensWithOneFrameWaits) {
    // The boot's change from the empty scene: no tasks, the one-frame transition.
    Engine::Task<bool> go =
        scenes->GoToNextScene("LobbyScene", std::any(std::make_shared<Marker>(Marker{3})), nullptr);
    // Checked before any tick, so the single tick below accounts for the whole wait.
    EXPECT_FALSE(go.IsDone()) << "the default transition covers in one frame";
    loop.Tick();
    EXPECT_TRUE(go.IsDone()) << "no start task to wait for";
    EXPECT_TRUE(scenes->IsChangingScene()) << "the load starts as GoToNextScene completes";
    // Counts from the frame after GoToNextScene completed. A change that never ends gives -1,
    // which the lower bound catches.
    const int frames = TickUntil([this] { return !scenes->IsChangingScene(); });
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, 4) << "build, activate and one frame to uncover";
    EXPECT_EQ(Trace(),
              (Strings{"build LobbyScene", "activated LobbyScene", "enter LobbySceneScreen 3"}));
    EXPECT_EQ(ActiveScene(), "LobbyScene");
    // Its FadeOutAsync leaves the object alone even when asked to delete, so only the unloading of
    // the old scene can have removed it.
    EXPECT_EQ(Engine::FindObjectOfType<Quillmoor::System::SceneTransitionFX_Default>(true), nullptr)
        << "the default transition went with the old scene";
}

TEST_F(SceneManagerTest, HiddenScreensAreDestroyedDuringAChangeAndTheNextShowMakesANewOne) {
    EnterLobby();
    auto show = ui->ShowUIAsync<ScenePopup>();
    RunUntilDone(show);
    Engine::Ref<ScenePopup> popup = show.GetResult();
    ASSERT_TRUE(popup);
    ui->HideUI(popup.Get());
    // Asserted first so that the zero after the change proves the pool was cleared, and not that
    // the popup never got there.
    ASSERT_EQ(ui->PooledCount(typeid(ScenePopup)), 1);

    Engine::Task<bool> go = scenes->GoToNextScene("InGameScene", {}, nullptr);
    RunUntilDone(go);
    Settle();
    EXPECT_FALSE(popup)
        << "the pooled screen is kept across scenes, so only the change can free it";
    EXPECT_EQ(ui->PooledCount(typeid(ScenePopup)), 0);

    auto again = ui->ShowUIAsync<ScenePopup>();
    RunUntilDone(again);
    ASSERT_NE(again.GetResult(), nullptr);
    EXPECT_NE(Engine::Ref<ScenePopup>(again.GetResult()), popup);
}

TEST_F(SceneManagerTest, ASecondChangeWhileOneRunsIsLoggedAndIgnored) {
    EnterLobby();
    // Two frames of start task keep the first change in its covering phase across the single tick
    // below, so the refusals are checked while it still runs.
    SceneLoader::AddOnStartChangeScene([](std::string prev, std::string next) {
        return SlowStart(std::move(prev), std::move(next), 2);
    });
    Engine::Task<bool> first = scenes->GoToNextScene("InGameScene", {}, TraceTransition::Create());

    // While covering: a second GoToNextScene and a ChangeScene are refused; the refused
    // caller's fresh transition does not stay on screen.
    auto* refusedFade = SceneTransitionFX_FadeInOut::CreateInstance();
    ASSERT_NE(refusedFade, nullptr);
    Engine::Ref<SceneTransitionFX_FadeInOut> refusedRef = refusedFade;
    Engine::Task<bool> second = scenes->GoToNextScene("LobbyScene", {}, refusedFade);
    // A refusal is known without a frame: the task is complete on return and holds false.
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.GetResult()) << "the refused caller learns it must not tear down";
    EXPECT_EQ(scenes->ChangeScene("LobbyScene", {}, nullptr), nullptr);
    // One line for each refusal so far, GoToNextScene and ChangeScene; the third attempt further
    // down raises the count to 3.
    EXPECT_EQ(log.Count("is ignored"), 2);
    // Gives the removal of the refused transition a frame to take effect.
    loop.Tick();
    EXPECT_FALSE(refusedRef);

    // While loading: IsChangingScene is set, and a further change is refused too.
    RunUntilDone(first);
    EXPECT_TRUE(scenes->IsChangingScene());
    Engine::Task<bool> third = scenes->GoToNextScene("LobbyScene", {}, nullptr);
    ASSERT_TRUE(third.IsDone());
    EXPECT_FALSE(third.GetResult());
    EXPECT_EQ(log.Count("is ignored"), 3);
    Settle();
    EXPECT_EQ(ActiveScene(), "InGameScene");
    // Exactly one build shows that the refused calls neither restarted the running load nor queued
    // another one.
    EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "build InGameScene"), 1)
        << ::testing::PrintToString(Trace());
    EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "build LobbyScene"), 0);

    // Once it has ended, the next change goes through.
    ASSERT_TRUE(first.GetResult());
    // The two-frame start task is still registered and runs for this change as well.
    Engine::Task<bool> back = scenes->GoToNextScene("LobbyScene", {}, nullptr);
    RunUntilDone(back);
    EXPECT_TRUE(back.GetResult());
    Settle();
    EXPECT_EQ(ActiveScene(), "LobbyScene");
}

TEST_F(SceneManagerTest, AFailedLoadIsLoggedLiftsTheTransitionAndKeepsTheOldScene) {
    EnterLobby();
    auto* fade = SceneTransitionFX_FadeInOut::CreateInstance();
    ASSERT_NE(fade, nullptr);
    Engine::Ref<SceneTransitionFX_FadeInOut> fadeRef = fade;
    Strings failures;
    // The handler writes to `failures` by reference. The vector is declared before the connection,
    // so it is destroyed after it.
    auto failed = SceneManager::OnChangeFailed.Connect(
        [&](const std::string& scene, const std::string&) { failures.push_back(scene); });
    Engine::Task<bool> go = scenes->GoToNextScene("NoSuchScene", {}, fade);
    RunUntilDone(go);
    // True means only that the change was started, not that it arrived. The missing scene is found
    // when the load begins, after the cover, and is reported through OnChangeFailed and the log.
    EXPECT_TRUE(go.GetResult()) << "started: the load fails after the cover";
    ASSERT_TRUE(fadeRef);
    // A finished cover leaves the alpha at exactly 1, so any lower value shows that uncovering has
    // taken at least one step.
    EXPECT_LT(fade->Dim()->GetColor().a, 1.0f) << "the load failed at once: lifting has begun";
    Settle();
    EXPECT_TRUE(log.Contains("The change to 'NoSuchScene' failed", Engine::LogLevel::Error));
    EXPECT_EQ(failures, Strings{"NoSuchScene"});
    EXPECT_FALSE(fadeRef) << "lifted and removed";
    EXPECT_FALSE(scenes->IsChangingScene());
    EXPECT_EQ(ActiveScene(), "LobbyScene");

    // ChangeScene gives null when another change holds the guard, so a wrapper here proves that
    // the failed change released it.
    auto wrapper = scenes->ChangeScene("InGameScene", {}, nullptr);
    ASSERT_NE(wrapper, nullptr) << "the guard is free again";
    Settle();
    EXPECT_EQ(ActiveScene(), "InGameScene");
}

TEST_F(SceneManagerTest, AThrowingTaskEndsTheChangeWithTheScreenUncovered) {
    // One row for each pairing of task kind and moment of failure. `scene` follows from the kind:
    // a start task fails before the load, so the lobby stays; a loaded-done task fails when
    // InGameScene is already active.
    struct Case {
        const char* name;
        bool startTask;     // else a loaded-done task
        bool throwsAtCall;  // else the task faults after a frame
        const char* scene;  // the active scene afterwards
    };
    // Only a change that never reaches its scene is a failed change; a loaded-done task runs
    // in the entered scene, and its fault is its own.
    const Case cases[] = {
        {"start task faulting", true, false, "LobbyScene"},
        {"start task throwing", true, true, "LobbyScene"},
        {"loaded-done task faulting", false, false, "InGameScene"},
        {"loaded-done task throwing", false, true, "InGameScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From the second pass on this is a change from the lobby to itself, since every pass ends
        // there.
        EnterLobby();
        SceneLoader::ResetForTesting();
        SceneManager::ResetForTesting();
        // A plain function and not a coroutine, so the throw leaves the call itself before there
        // is a task to wait for. Written as a coroutine, both variants would fail through the task
        // and the throwing cases would test nothing new.
        auto fault = [throwsAtCall = c.throwsAtCall]() -> Engine::Task<void> {
            if (throwsAtCall)
                throw std::runtime_error("broken task");
            return FaultAfterAFrame();
        };
        int otherTaskRuns = 0;
        if (c.startTask) {
            SceneLoader::AddOnStartChangeScene(
                [fault](std::string, std::string) { return fault(); });
            // Registered behind the broken task, so its count shows that one failure does not stop
            // the tasks after it. The counter lives for one pass only, which is why the pass must
            // reset the loader before it ends.
            SceneLoader::AddOnStartChangeScene([&](std::string, std::string) {
                ++otherTaskRuns;
                return Engine::CompletedTask();
            });
        } else {
            SceneManager::AddOnSceneLoadedDone([fault](const std::any&) { return fault(); });
        }
        auto* fade = SceneTransitionFX_FadeInOut::CreateInstance();
        Engine::Ref<SceneTransitionFX_FadeInOut> fadeRef = fade;
        // Without this, "broken task" logged by an earlier case would satisfy the check of the
        // current one.
        log.Clear();
        Strings failures;
        auto failed = SceneManager::OnChangeFailed.Connect(
            [&](const std::string& scene, const std::string&) { failures.push_back(scene); });
        Engine::Task<bool> go = scenes->GoToNextScene("InGameScene", {}, fade);
        RunUntilDone(go);
        Settle();
        EXPECT_TRUE(log.Contains("broken task", Engine::LogLevel::Error));
        if (c.startTask) {
            EXPECT_EQ(failures, Strings{"InGameScene"});
            EXPECT_TRUE(log.Contains("the change ends", Engine::LogLevel::Error));
        } else {
            // OnChangeFailed is for changes that do not arrive, so a listener that returns to a
            // menu, for example, is not called for a fault inside an entered scene.
            EXPECT_TRUE(failures.empty()) << "the change reached its scene";
            EXPECT_FALSE(log.Contains("the change ends"));
            EXPECT_TRUE(log.Contains("The loaded-done task ", Engine::LogLevel::Error));
            EXPECT_TRUE(
                log.Contains("of the change to 'InGameScene' failed: broken task; the "
                             "scene stays entered",
                             Engine::LogLevel::Error));
        }
        EXPECT_FALSE(fadeRef);
        EXPECT_FALSE(scenes->IsChangingScene());
        EXPECT_EQ(ActiveScene(), c.scene);
        if (c.startTask) {
            EXPECT_EQ(otherTaskRuns, 1) << "the other start tasks still run";
        }

        // Back to the lobby for the next case, without the broken task.
        SceneLoader::ResetForTesting();
        SceneManager::ResetForTesting();
        // Only the loaded-done cases moved on to InGameScene; after a start-task fault the lobby
        // is still active and there is nothing to undo.
        if (ActiveScene() != "LobbyScene") {
            Engine::Task<bool> back = scenes->GoToNextScene("LobbyScene", {}, nullptr);
            RunUntilDone(back);
            Settle();
        }
        ASSERT_EQ(ActiveScene(), "LobbyScene");
    }
}

TEST_F(SceneManagerTest, TheLoadingPathShowsTheProgressViewAndClearsTheHandOver) {
    EnterLobby();
    std::vector<std::string> startCalls;
    SceneLoader::AddOnStartChangeScene([&](std::string prev, std::string next) {
        startCalls.push_back(prev + ">" + next);
        return Engine::CompletedTask();
    });
    auto* fade = SceneTransitionFX_FadeInOut::CreateInstance();
    auto* progress = SceneProgress_RotateCircle::CreateInstance();
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(progress, nullptr);
    Engine::Ref<SceneTransitionFX_FadeInOut> fadeRef = fade;
    Engine::Ref<SceneProgress_RotateCircle> progressRef = progress;
    auto data = std::make_shared<Marker>(Marker{11});

    Engine::Task<bool> go =
        scenes->GoToNextSceneWithLoading("InGameScene", std::any(data), fade, progress);
    // Being a child of the fade's kept object, the view crosses both scene loads with it and needs
    // no canvas of its own.
    EXPECT_EQ(progress->gameObject()->Parent(), fade->gameObject())
        << "shown under the fade's canvas";
    EXPECT_FALSE(progress->gameObject()->ActiveSelf());
    RunUntilDone(go);
    bool shownWhileLoading = false;
    const int frames = TickUntil([&] {
        // The Ref is tested first because the view destroys itself at completion, while this
        // condition is still being polled.
        if (progressRef && progressRef->gameObject()->ActiveSelf() && progressRef->Wrapper())
            shownWhileLoading = true;
        // InGameScene becomes active before the change has ended, so the name alone would stop the
        // wait too early.
        return ActiveScene() == "InGameScene" && !scenes->IsChangingScene();
    });
    ASSERT_GT(frames, 0) << ::testing::PrintToString(Trace());
    Settle();

    EXPECT_TRUE(shownWhileLoading);
    // The previous scene is given as LobbyScene and not SceneLoading: the hop into the loading
    // scene runs no start tasks, and the loader reports the change as the player sees it.
    EXPECT_EQ(startCalls, (Strings{"LobbyScene>InGameScene"})) << "the loader runs them, once";
    // SceneLoading has no "build" entry because only the fixture's own scene builders trace, and
    // no cover entries appear because the real fade does not write to the trace.
    EXPECT_EQ(Trace(), (Strings{"activated SceneLoading", "build InGameScene",
                                "activated InGameScene", "enter InGameSceneScreen 11"}));
    EXPECT_FALSE(progressRef) << "the view released itself at completion";
    EXPECT_FALSE(fadeRef);
    // The loader's static fields carry the change across the loading scene. They must be empty
    // afterwards, or they would keep the data alive.
    EXPECT_TRUE(SceneLoader::NextSceneName.empty());
    EXPECT_FALSE(SceneLoader::NextSceneData.has_value());
    EXPECT_FALSE(SceneLoader::Transition);
    EXPECT_FALSE(scenes->IsChangingScene());
}

TEST_F(SceneManagerTest, TheLoadingPathWithTheOneFrameTransitionKeepsItsViewAlive) {
    EnterLobby();
    // Both the transition and the view are left to the manager. The one-frame transition has no
    // canvas to hang the view under, so the view needs its own canvas and must itself be kept
    // across scenes.
    Engine::Task<bool> go = scenes->GoToNextSceneWithLoading("InGameScene", {}, nullptr, nullptr);
    Engine::Ref<Quillmoor::System::SceneProgress_Base> view = SceneLoader::Progress;
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->gameObject()->IsKeptAcrossScenes());
    EXPECT_NE(view->GetComponent<Engine::Canvas>(), nullptr);
    RunUntilDone(go);
    EXPECT_GT(
        TickUntil([&] { return ActiveScene() == "InGameScene" && !scenes->IsChangingScene(); }), 0);
    Settle();
    EXPECT_FALSE(view) << "the loader removes the view it kept";
}

TEST_F(SceneManagerTest, TheLoadingPathEndsUncoveredWhenItCannotReachItsScene) {
    Strings failures;
    auto failed = SceneManager::OnChangeFailed.Connect(
        [&](const std::string& scene, const std::string&) { failures.push_back(scene); });

    // A scene that does not exist is refused before anything is shown.
    EnterLobby();
    auto* fade = SceneTransitionFX_FadeInOut::CreateInstance();
    Engine::Ref<SceneTransitionFX_FadeInOut> fadeRef = fade;
    Engine::Task<bool> missing = scenes->GoToNextSceneWithLoading("NoSuchScene", {}, fade, nullptr);
    RunUntilDone(missing);
    // Unlike GoToNextScene, which answers true and fails after the cover, the loading path checks
    // the target first and answers false.
    EXPECT_FALSE(missing.GetResult());
    Settle();
    EXPECT_FALSE(fadeRef);
    EXPECT_EQ(failures, Strings{"NoSuchScene"});

    // A loading scene without its loader: the handed-over fade is lifted and the guard freed.
    Engine::SceneManager::RegisterScene(SceneLoader::LOADING_SCENE_NAME, [](Engine::Scene&) {});
    // The registration above replaces the real loading scene with an empty one. It lasts for this
    // test only, since SetUp registers the loading scene afresh.
    fade = SceneTransitionFX_FadeInOut::CreateInstance();
    fadeRef = fade;
    Engine::Task<bool> orphaned =
        scenes->GoToNextSceneWithLoading("InGameScene", {}, fade, nullptr);
    RunUntilDone(orphaned);
    // Waits for both, as the guard and the fade need not clear in the same frame.
    EXPECT_GT(TickUntil([&] { return !scenes->IsChangingScene() && !fadeRef; }), 0);
    // The list collects over the whole test, so the first attempt's name is still in front. The
    // second is reported under its target, not under the loading scene where it got stuck.
    EXPECT_EQ(failures, (Strings{"NoSuchScene", "InGameScene"}));
    EXPECT_TRUE(log.Contains("has no scene loader", Engine::LogLevel::Error));
    EXPECT_TRUE(SceneLoader::NextSceneName.empty());
    Engine::Task<bool> next = scenes->GoToNextScene("LobbyScene", {}, nullptr);
    RunUntilDone(next);
    EXPECT_TRUE(next.GetResult()) << "the next change goes through";
}

TEST_F(SceneManagerTest, TheAtlasManagerRegistersItsStartTaskAndADestroyedOneIsSkipped) {
    Engine::Assets empty;
    auto* atlas = Engine::GameObject::Create("AtlasManager")
                      ->AddComponent<Quillmoor::System::AtlasManager>(empty);
    Engine::Task<void> start = atlas->StartUp();
    RunUntilDone(start);
    // StartUp itself registers the task, so starting the manager is enough to take part in scene
    // changes.
    ASSERT_EQ(SceneLoader::LoadSceneStartTasks().Count(), 1u);

    Engine::Task<void> run = SceneLoader::HandleLoadSceneStartTasks();
    RunUntilDone(run);
    // Destroyed at once, without a tick and without removing the registration. The task therefore
    // has to notice by itself that its manager is gone.
    Engine::Object::DestroyImmediate(atlas->gameObject());
    Engine::Task<void> again = SceneLoader::HandleLoadSceneStartTasks();
    EXPECT_TRUE(again.IsDone()) << "nothing left to wait for";
    again.GetResult();
    EXPECT_TRUE(log.Contains("its scene-change task is skipped"));
}

TEST_F(SceneManagerTest, StartTasksRunTogetherAndCompleteWithTheLongest) {
    // Set by hand because no change runs here: HandleLoadSceneStartTasks passes these two names to
    // each task, which gives "A>B".
    SceneLoader::CurrentSceneName = "A";
    SceneLoader::NextSceneName = "B";
    Engine::Task<void> none = SceneLoader::HandleLoadSceneStartTasks();
    EXPECT_TRUE(none.IsDone());
    SceneLoader::AddOnStartChangeScene(
        [](std::string p, std::string n) { return SlowStart(p, n, 1); });
    const int id = SceneLoader::AddOnStartChangeScene(
        [](std::string p, std::string n) { return SlowStart(p, n, 3); });
    Engine::Task<void> both = SceneLoader::HandleLoadSceneStartTasks();
    EXPECT_EQ(Trace(), (Strings{"start A>B", "start A>B"})) << "both called at once";
    // Waits of 1 and 3 frames complete together after 3; run one after the other they would take
    // 4.
    EXPECT_EQ(TickUntil([&] { return both.IsDone(); }), 3);
    EXPECT_TRUE(SceneLoader::RemoveOnStartChangeScene(id));
    // An id is good for one removal; a repeated call reports false and leaves the other task
    // registered.
    EXPECT_FALSE(SceneLoader::RemoveOnStartChangeScene(id));
    EXPECT_EQ(SceneLoader::LoadSceneStartTasks().Count(), 1u);
}

}  // namespace
