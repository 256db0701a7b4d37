/*
 * Carries a scene change from the loading scene to the next one. Start launches a coroutine that
 * runs the registered start tasks, then has the scene manager begin the load, or reports the
 * failure and lifts the transition when a task failed. The pending change sits in static fields
 * that must be set before Start and are cleared by OnSceneLoaded on either path.
 */
#include "core/scene/SceneLoader.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "core/scene/SceneManager.h"
#include "core/system/ManagerHub.h"
#include "core/util/AddressableUtil.h"
#include "engine/Await.h"
#include "engine/Log.h"

namespace Quillmoor::System {

SceneTaskList<SceneLoader::SceneLoadedStartTask>& SceneLoader::LoadSceneStartTasks() {
    // Made on first use, so managers that start before the scene manager can register.
    static SceneTaskList<SceneLoadedStartTask> tasks;
    return tasks;
}

// Keep the returned id; RemoveOnStartChangeScene needs it.
int SceneLoader::AddOnStartChangeScene(SceneLoadedStartTask task) {
    return LoadSceneStartTasks().Add(std::move(task));
}

bool SceneLoader::RemoveOnStartChangeScene(int id) {
    return LoadSceneStartTasks().Remove(id);
}

Engine::Task<void> SceneLoader::HandleLoadSceneStartTasks() {
    std::vector<Engine::Task<void>> running;
    // Each task is called before any is awaited, so they overlap and must not rely on one another
    // having finished.
    for (const SceneLoadedStartTask& task : LoadSceneStartTasks().Snapshot()) {
        try {
            running.push_back(task(CurrentSceneName, NextSceneName));
        } catch (...) {
            // A task that throws when called is turned into a failed one, so the tasks after it
            // still start.
            running.push_back(Engine::FromException(std::current_exception()));
        }
    }
    Engine::Task<void> all = Engine::WhenAll(std::move(running));
    co_await all;
}

void SceneLoader::ClearData() {
    CurrentSceneName.clear();
    NextSceneName.clear();
    NextSceneData.reset();
    Transition.Reset();
}

void SceneLoader::OnSceneLoaded() {
    ClearData();
    if (ProgressKeptByLoader) {
        // Lowered before the release, so a further call does not release the same view again.
        ProgressKeptByLoader = false;
        if (SceneProgress_Base* view = Progress.Get())
            Common::AddressableUtil::Release(view->gameObject());
    }
}

void SceneLoader::ResetForTesting() {
    LoadSceneStartTasks().Clear();
    ClearData();
    Progress.Reset();
    ProgressKeptByLoader = false;
}

void SceneLoader::Start() {
    StartCoroutine(LoadNextScene(), "LoadNextScene");
}

Engine::Task<void> SceneLoader::LoadNextScene() {
    co_await Engine::NextFrame();
    SceneManager* scenes = ManagerHub::Scene();
    if (scenes == nullptr)
        co_return;  // the hub has logged the miss
    // C++ forbids co_await inside a catch block, so the failure is stored here and handled after
    // it.
    std::exception_ptr failure;
    try {
        Engine::Task<void> startTasks = HandleLoadSceneStartTasks();
        co_await startTasks;
    } catch (...) {
        failure = std::current_exception();
    }
    // The manager lives across scenes, but check it again after the wait.
    scenes = ManagerHub::Scene();
    if (scenes == nullptr)
        co_return;
    // Called before the failure is looked at, so the hand-over ends on both paths.
    scenes->EndHandOver();
    if (failure) {
        std::string reason;
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            reason = e.what();
        } catch (...) {
            reason = "an unknown exception";
        }
        SceneManager::ReportFailure(NextSceneName, "a start task failed: " + reason, "SceneLoader");
        // OnSceneLoaded resets Transition, so a copy is taken first to have something left to
        // uncover. ReportFailure likewise comes before NextSceneName is cleared.
        Engine::Ref<SceneTransitionFX_Base> transition = Transition;
        OnSceneLoaded();
        Engine::Task<void> lift = UncoverWith(transition, true);
        co_await lift;
        co_return;
    }
    auto wrapper = scenes->StartChange(NextSceneName, NextSceneData, Transition.Get());
    // The handler captures nothing and touches static state alone, so it does not need this loader
    // to be alive when the load finishes.
    wrapper->Completed.Connect([] { OnSceneLoaded(); }).Release();
    if (SceneProgress_Base* progress = Progress.Get())
        progress->Initialize(std::any(wrapper));
}

}  // namespace Quillmoor::System
