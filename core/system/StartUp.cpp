/*
 * Boots the game as one coroutine, started by Awake, that runs its steps strictly in order. Each
 * step names itself through BeginStep; Update uses that name and start time for its slow-step
 * warning, and Fail reports the same name. A fault inside a step is thrown, caught at the end of
 * the coroutine and turned into a call to Fail. The last step differs: its scene change is not
 * awaited, so a failure there comes back through a signal handler while the boot still counts as
 * running.
 */
#include "core/system/StartUp.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "core/data/DataManager.h"
#include "core/save/SaveManager.h"
#include "core/scene/ProjectDataBase.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SceneTransitionFX_FadeInOut.h"
#include "core/system/Debug.h"
#include "core/system/GameFlowManager.h"
#include "core/system/IStartUpTask.h"
#include "core/system/ITutorialProgress.h"
#include "core/system/ManagerHub.h"
#include "core/system/ManagerRegistration.h"
#include "core/ui/UIManager.h"
#include "core/util/AddressableUtil.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "framework/attribution/AdjustManager.h"

namespace Quillmoor::System {

namespace {

/// A boot step that cannot go on; its text names what is missing.
struct BootFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

void StartUp::LoadPlayerSettings() {
    // A file that cannot be read leaves the defaults in place (and the file untouched); that
    // is logged and the boot goes on: the player loses a setting, not the game.
    if (Engine::PlayerPrefs::Load())
        Debug::Log("[StartUp] player settings read");
    // Hooked up whether or not the load succeeded; without a running loop no write at quit is
    // arranged.
    if (Engine::Loop* loop = Engine::Loop::Current())
        Engine::PlayerPrefs::SaveAtQuit(*loop);
}

void StartUp::SetProjectData(const ProjectDataBase& data) {
    Engine::Loop* loop = Engine::Loop::Current();
    if (loop == nullptr)
        return;
    loop->SetVSyncCount(data.VSyncCount);
    loop->SetTargetFrameRate(data.TargetFrameRate);
    loop->SetSleepTimeout(data.SleepTimeout);
}

Engine::Task<void> StartUp::StartUpTasks() {
    std::vector<std::unique_ptr<IStartUpTask>> tasks;
    for (auto& task : StartUpTaskRegistry::CreateAll()) {
        // Done tasks are filtered out once, before the first one runs, so a task that becomes done
        // during the loop below is still started.
        if (task && !task->IsDone())
            tasks.push_back(std::move(task));
    }
    // The operands are swapped to sort downwards, and the stable sort keeps registry order among
    // equals: priorities 0, 5, 0 run as 5, then the two zeros as they were listed.
    std::stable_sort(tasks.begin(), tasks.end(), [](const auto& x, const auto& y) {
        return static_cast<int>(y->Priority()) < static_cast<int>(x->Priority());
    });
    for (auto& task : tasks) {
        Debug::Log("[StartUp] " + SimpleTypeNameOf(typeid(*task)));
        Engine::Task<void> running = task->StartUp();
        co_await running;
        // Reached only if the task finished without throwing. A throw leaves it not done, skips
        // the remaining tasks and ends the boot through the caller.
        task->SetIsDone(true);
    }
}

void StartUp::Awake() {
    // Set before the coroutine starts, so that a failure inside it, which clears the flag, cannot
    // be overwritten afterwards.
    _booting = true;
    StartCoroutine(Boot(), "StartUp");
}

void StartUp::Update() {
    if (!_booting || _warned || _step.empty())
        return;
    // Warns once per step, because BeginStep resets the mark: a step begun at 12 s is named in the
    // first frame at or after 22 s. Unscaled time keeps this working while game time is paused.
    if (Engine::Time::UnscaledElapsedTime() - _stepStarted >= SLOW_STEP_SECONDS) {
        _warned = true;
        Engine::Log::Warning("[StartUp] still waiting on the step '" + _step + "' after " +
                             std::to_string(static_cast<int>(SLOW_STEP_SECONDS)) + " s");
    }
}

void StartUp::Fail(const std::string& fault) {
    // Copied first, since the member is cleared before the log line and the signal use the name.
    const std::string step = _step;
    _step.clear();
    _booting = false;
    _firstChangeFailed.Disconnect();
    Engine::Log::Error("[StartUp] the boot failed at the step '" + step + "': " + fault);
    // Raised last, so listeners already see an empty step and a boot that is no longer running.
    OnBootFailed.Raise(step, fault);
}

void StartUp::BeginStep(std::string step) {
    _step = std::move(step);
    _stepStarted = static_cast<float>(Engine::Time::UnscaledElapsedTime());
    _warned = false;
}

Engine::Task<void> StartUp::Boot() {
    try {
        BeginStep("load the project settings");
        Engine::Assets& assets = Engine::Assets::Main();
        auto loading = assets.LoadAssetAsync<ProjectDataBase>(PROJECT_DATA_BASE_KEY);
        auto project = co_await loading;
        // The load reports failure as a result, not an exception; throwing here sends it down the
        // same path as the other faults.
        if (!project)
            throw BootFault(project.Error());
        BeginStep("apply the project settings");
        SetProjectData(**project);
        UIManager::SetupResolution = {static_cast<float>((*project)->ResolutionWidth),
                                      static_cast<float>((*project)->ResolutionHeight)};
        // Released only after both the loop settings and the UI resolution have been copied out;
        // nothing below reads the asset.
        assets.Release(*project);

        BeginStep("load the player settings");
        LoadPlayerSettings();

        BeginStep("start the attribution service");
        TamselFramework::Common::Singleton<TamselFramework::Attribution::AdjustManager>::Instance()
            .Initialize();

        BeginStep("create the manager hub");
        ManagerHub* made =
            Common::AddressableUtil::Instantiate<ManagerHub>(MANAGER_HUB_TEMPLATE_KEY, nullptr);
        if (made == nullptr)
            throw BootFault("the template '" + std::string(MANAGER_HUB_TEMPLATE_KEY) +
                            "' could not be made");
        // The hub has to outlive the start-up scene. The singleton marks only objects it creates
        // itself as persistent, so it is done here by hand.
        Engine::DontDestroyOnLoad(made->gameObject());
        // Goes through the singleton, which finds and stores the live hub, and gives null if its
        // holder is already spent.
        ManagerHub* hub = SingletonComponent<ManagerHub>::Instance();
        if (hub == nullptr)
            throw BootFault("the manager hub is gone");

        BeginStep("start the managers");
        Engine::Task<void> managers = hub->Initialize();
        // Awaited in full, so the start-up tasks can rely on managers that have finished
        // initializing.
        co_await managers;

        BeginStep("run the start-up tasks");
        Engine::Task<void> tasks = StartUpTasks();
        co_await tasks;

        BeginStep("start the game flow");
        GameFlowManager* flow = SingletonComponent<GameFlowManager>::Instance();
        if (flow == nullptr)
            throw BootFault("the game-flow manager is gone");
        flow->Initialize();

        BeginStep("enter the first scene");
        SceneTransitionFX_Base* transition = SceneTransitionFX_FadeInOut::CreateInstance();
        const ITutorialProgress* tutorial = ManagerHub::TutorialProgress();
        SceneManager* scenes = ManagerHub::Scene();
        if (tutorial == nullptr || scenes == nullptr)
            throw BootFault("the tutorial or scene manager is missing from the hub");
        // The boot is not over until its first change has got somewhere: a change that
        // fails ends the boot here, named, instead of leaving the start-up scene on screen.
        _firstChangeFailed = SceneManager::OnChangeFailed.Connect(
            [this](const std::string& scene, const std::string& reason) {
                // Connected before the change is requested, so even an immediate failure is heard.
                // Fail clears the flag, which makes later reports do nothing.
                if (_booting)
                    Fail("the change to '" + scene + "' failed: " + reason);
            });
        // Both checks must be false to enter the tutorial; having cleared either one leads to the
        // regular scene.
        if (!tutorial->IsClearTutorial() && !tutorial->IsClearInGameTutorial()) {
            SaveManager* save = ManagerHub::Save();
            DataManager* data = ManagerHub::Data();
            if (save == nullptr || data == nullptr)
                throw BootFault("the save or data manager is missing from the hub");
            const int stageId = save->ClearStageId().Value();
            // The starting wave follows from the saved stage, and the pair travels to the tutorial
            // scene as its data.
            const int waveId = data->GetStartWaveId(stageId);
            scenes
                ->GoToNextScene(TUTORIAL_SCENE_NAME, std::pair<int, int>(stageId, waveId),
                                transition)
                .Forget();
        } else {
            // The task is detached, so the boot does not wait for the change.
            scenes->GoToNextScene(nextSceneName, {}, transition).Forget();
        }
    } catch (const std::exception& fault) {
        Fail(fault.what());
        co_return;
    } catch (...) {
        // Catches thrown values not derived from std::exception, which carry no text to report.
        Fail("an unknown fault");
        co_return;
    }
    // The step stays current, and watched, until the start-up scene is left with this object.
    OnBootFinished.Raise();
}

}  // namespace Quillmoor::System
