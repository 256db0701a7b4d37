// What a scene change hands from the old scene to the next, in static fields, and the list of
// start tasks every change runs while the screen dims. The component itself sits in the
// loading scene "SceneLoading": on its first frame it runs the start tasks and the change to
// the scene GoToNextSceneWithLoading asked for, and shows the progress view.
//
//   SceneLoader::AddOnStartChangeScene([](std::string prev, std::string next) {
//       return SwapAtlases(std::move(prev), std::move(next));
//   });
#pragma once
#include <any>
#include <functional>
#include <string>

#include "core/scene/SceneProgress_Base.h"
#include "core/scene/SceneTaskList.h"
#include "core/scene/SceneTransitionFX_Base.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace Quillmoor::System {

class SceneLoader final : public Engine::Component {
public:
    using SceneLoadedStartTask =
        std::function<Engine::Task<void>(std::string prevScene, std::string nextScene)>;

    /// The loading scene's name and asset key.
    static constexpr const char* LOADING_SCENE_NAME = "SceneLoading";

    static inline std::string CurrentSceneName;
    static inline std::string NextSceneName;
    static inline std::any NextSceneData;
    static inline Engine::Ref<SceneTransitionFX_Base> Transition;
    static inline Engine::Ref<SceneProgress_Base> Progress;

    static SceneTaskList<SceneLoadedStartTask>& LoadSceneStartTasks();
    /// Registers a start task, called with (current, next scene name) at every change; the id
    /// removes it.
    static int AddOnStartChangeScene(SceneLoadedStartTask task);
    static bool RemoveOnStartChangeScene(int id);

    /// Calls every start task at once, in list order, with (CurrentSceneName, NextSceneName)
    /// and completes when all have; at once without tasks. When tasks fault, all are still
    /// awaited and the first fault is rethrown.
    static Engine::Task<void> HandleLoadSceneStartTasks();

    /// Forgets the hand-over fields; Progress stays.
    static void ClearData();
    /// Run when the next scene has loaded.
    static void OnSceneLoaded();

    /// For tests only: empties the start tasks and every hand-over field.
    static void ResetForTesting();

    /// Set when the progress view had no transition canvas to be shown under and was given a
    /// kept canvas of its own: the loader removes it once the next scene has loaded.
    static inline bool ProgressKeptByLoader = false;

protected:
    void Start() override;

private:
    Engine::Task<void> LoadNextScene();
};

}  // namespace Quillmoor::System
