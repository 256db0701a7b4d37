// The scene service: moves the game from one scene to the next behind a transition. A change
// runs the start tasks with (current, next) while the screen is covered, loads the next scene,
// destroys the hidden screens, activates the scene, renews the canvases, enters the screens
// under the new main canvas with the scene data, runs the loaded-done tasks with that data
// and lifts the transition.
//
//   auto* fade = SceneTransitionFX_FadeInOut::CreateInstance();
//   ManagerHub::Scene()->GoToNextScene("InGameScene", std::any(std::pair{stageId, waveId}), fade)
//       .Forget();
//
// One change runs at a time: a second one asked for while a change runs (or while
// GoToNextScene is still covering) is logged and ignored. A change that fails before it
// reaches its scene (a scene that cannot be loaded, a start task that throws) is logged,
// reported through OnChangeFailed, lifts and removes its transition and ends, so the screen
// never stays dimmed; the old scene stays. Once the new scene is entered, a fault (a screen's
// OnEnter, a loaded-done task) is logged as that step's own and the change goes on.
#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/scene/SceneDataBase.h"
#include "core/scene/SceneLoadAsyncOperationWrapper.h"
#include "core/scene/SceneProgress_Base.h"
#include "core/scene/SceneTaskList.h"
#include "core/scene/SceneTransitionFX_Base.h"
#include "core/system/Manager.h"
#include "engine/Assets.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/Task.h"

namespace Quillmoor::System {

class SceneLoader;

class SceneManager final : public Manager {
public:
    /// Receives the scene data of the change, alive until every such task has completed.
    using SceneLoadedDoneTask = std::function<Engine::Task<void>(const std::any& sceneData)>;

    /// The scene database comes from `assets` (the game's catalogue unless a test gives one).
    explicit SceneManager(Engine::Assets& assets = Engine::Assets::Main()) : _assets(assets) {}

    ManagerPriority Priority() const override { return ManagerPriority::Scene; }
    /// Loads the scene database by the hub's key and files its scenes by name.
    Engine::Task<void> StartUp() override;

    /// True from the start of a scene load until its transition has been lifted.
    bool IsChangingScene() const { return _changeCount > 0; }
    /// The scene database by scene name.
    std::map<std::string, SceneData> sceneDataDic;

    static SceneTaskList<SceneLoadedDoneTask>& LoadedDoneTasks();
    /// Registers a loaded-done task, called with the scene data at every change after the
    /// screens were entered; the id removes it.
    static int AddOnSceneLoadedDone(SceneLoadedDoneTask task);
    static bool RemoveOnSceneLoadedDone(int id);

    /// Raised when a change ends without reaching its scene: (scene name, reason). Faults
    /// after the scene was entered do not raise it.
    static inline Engine::Signal<std::string, std::string> OnChangeFailed;

    /// Changes to the scene of asset key `nextScene`. Completes once the start tasks have
    /// finished and the screen is covered; the rest of the change runs on by itself. A null
    /// transition waits one frame each way. Yields false when the change was not started (a
    /// change was running already, or a start task failed): callers that tear their scene
    /// down after it must not do so then.
    Engine::Task<bool> GoToNextScene(std::string nextScene, std::any nextSceneData,
                                     SceneTransitionFX_Base* transition);
    /// The same change through the loading scene "SceneLoading", which shows `progress` (null:
    /// a view that only shows itself) under the transition's canvas. False as above, and for
    /// a scene that is not registered.
    Engine::Task<bool> GoToNextSceneWithLoading(std::string nextScene, std::any nextSceneData,
                                                SceneTransitionFX_Base* transition,
                                                SceneProgress_Base* progress);
    /// Starts the change and returns its load wrapper at once; null (logged) when a change is
    /// running already.
    std::shared_ptr<SceneLoadAsyncOperationWrapper> ChangeScene(std::string nextScene,
                                                                std::any nextSceneData,
                                                                SceneTransitionFX_Base* transition);
    /// The body of ChangeScene: load, enter, loaded-done tasks, uncover.
    Engine::Task<void> ChangeSceneAsync(
        std::string sceneName, std::any nextSceneData,
        std::shared_ptr<SceneLoadAsyncOperationWrapper> operationWrapper,
        SceneTransitionFX_Base* transition);

    /// For tests only: empties the loaded-done tasks.
    static void ResetForTesting();

private:
    friend class SceneLoader;

    bool IsBusy() const { return IsChangingScene() || _isCovering; }
    void Refuse(const std::string& nextScene, SceneTransitionFX_Base* transition);
    /// The transition a new change covers with (a one-frame one for null), or null when a
    /// change is already running and this one is refused.
    SceneTransitionFX_Base* BeginChange(const std::string& nextScene,
                                        SceneTransitionFX_Base* transition);
    /// ChangeScene without the one-change check: the hand-off of a change already admitted.
    std::shared_ptr<SceneLoadAsyncOperationWrapper> StartChange(std::string nextScene,
                                                                std::any nextSceneData,
                                                                SceneTransitionFX_Base* transition);
    /// Steps of ChangeSceneAsync; yields the failure of a change that did not reach its
    /// scene, empty once it did.
    Engine::Task<std::string> RunChange(std::string sceneName, const std::any& nextSceneData,
                                        std::shared_ptr<SceneLoadAsyncOperationWrapper> wrapper,
                                        Engine::Ref<SceneTransitionFX_Base> transition);
    /// The steps after the scene was entered: its screens, the loaded-done tasks (each
    /// fault logged as that task's), the lifting of the transition.
    Engine::Task<void> EnterScene(std::string sceneName, const std::any& nextSceneData,
                                  Engine::Ref<SceneTransitionFX_Base> transition);
    /// The loader's side of the loading path: the admitted change goes on (or ended).
    void EndHandOver() { _isCovering = false; }
    /// Logs a change that ends without reaching its scene and tells OnChangeFailed.
    static void ReportFailure(const std::string& sceneName, const std::string& reason,
                              const char* who = "SceneManager");
    /// The loading scene came up without its loader: the handed-over change ends there.
    Engine::Task<void> EndOrphanedHandOver();

    Engine::Assets& _assets;
    int _changeCount = 0;
    // From a GoToNextScene* call until its change has started (or it has failed).
    bool _isCovering = false;
};

/// A dead or missing transition waits one frame, as the default one does.
Engine::Task<void> CoverWith(Engine::Ref<SceneTransitionFX_Base> transition);
Engine::Task<void> UncoverWith(Engine::Ref<SceneTransitionFX_Base> transition, bool withDelete);

}  // namespace Quillmoor::System
