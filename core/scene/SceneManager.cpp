/*
 * Carries a scene change through covering, loading, entering and uncovering. The two GoToNextScene
 * calls cover the screen first and then hand over to StartChange, while ChangeScene goes there
 * directly. StartChange launches ChangeSceneAsync as a coroutine, which runs RunChange and, once
 * the scene is active, EnterScene. _isCovering and _changeCount together keep a second change out.
 * Data for the loading path travels in the static fields of SceneLoader. Because the manager can
 * be destroyed during a wait, the coroutines hold a Ref to it and test that before touching
 * members again.
 */
#include "core/scene/SceneManager.h"

#include <exception>
#include <utility>
#include <vector>

#include "core/scene/SceneLoader.h"
#include "core/scene/SceneProgress_Default.h"
#include "core/scene/SceneTransitionFX_Default.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "engine/AsyncOperation.h"
#include "engine/Await.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace Quillmoor::System {

namespace {

/// " with (1, 16)" for the battle's pair; the kinds of scene data the game hands over.
std::string DescribeSceneData(const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, and it
    // matches the exact type. An int 7 falls past the pair test and yields " with 7".
    if (const auto* pair = std::any_cast<std::pair<int, int>>(&data))
        return " with (" + std::to_string(pair->first) + ", " + std::to_string(pair->second) + ")";
    if (const auto* number = std::any_cast<int>(&data))
        return " with " + std::to_string(*number);
    if (const auto* text = std::any_cast<std::string>(&data))
        return " with \"" + *text + "\"";
    // An empty any adds nothing to the log line, while a type not tested above still shows that
    // something was handed over.
    return data.has_value() ? " with data" : "";
}

// Rethrowing is how the stored exception's type is recovered. The pointer must not be null, so
// callers pass one taken inside a catch block.
std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown exception";
    }
}

// Empty when no scene is active; start tasks then receive an empty previous name.
std::string ActiveSceneName() {
    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene != nullptr ? scene->Name() : std::string();
}

}  // namespace

// Takes a Ref, so a transition destroyed before the call falls into the one-frame branch instead
// of being dereferenced.
Engine::Task<void> CoverWith(Engine::Ref<SceneTransitionFX_Base> transition) {
    if (SceneTransitionFX_Base* fx = transition.Get()) {
        Engine::Task<void> cover = fx->FadeInAsync();
        co_await cover;
    } else {
        co_await Engine::NextFrame();
    }
}

// withDelete matters only to a live transition; the one-frame branch has nothing to remove.
Engine::Task<void> UncoverWith(Engine::Ref<SceneTransitionFX_Base> transition, bool withDelete) {
    if (SceneTransitionFX_Base* fx = transition.Get()) {
        Engine::Task<void> uncover = fx->FadeOutAsync(withDelete);
        co_await uncover;
    } else {
        co_await Engine::NextFrame();
    }
}

// A function-local static is built on first use, so tasks can be registered before any manager
// exists. The list is shared by all managers and outlives them.
SceneTaskList<SceneManager::SceneLoadedDoneTask>& SceneManager::LoadedDoneTasks() {
    static SceneTaskList<SceneLoadedDoneTask> tasks;
    return tasks;
}

int SceneManager::AddOnSceneLoadedDone(SceneLoadedDoneTask task) {
    return LoadedDoneTasks().Add(std::move(task));
}

bool SceneManager::RemoveOnSceneLoadedDone(int id) {
    return LoadedDoneTasks().Remove(id);
}

void SceneManager::ResetForTesting() {
    LoadedDoneTasks().Clear();
}

Engine::Task<void> SceneManager::StartUp() {
    Engine::Task<Engine::Result<std::shared_ptr<SceneDataBase>>> load =
        _assets.LoadAssetAsync<SceneDataBase>(ManagerHub::SceneDataBaseKey());
    auto dataBase = co_await load;
    if (!dataBase) {
        // Nothing in a change reads the table; the game goes on without it.
        Debug::LogError("SceneDataBase이 없습니다.");
        co_return;
    }
    // Cleared first so that a repeated start-up leaves no stale scenes. If two entries share a
    // name, the later one wins.
    sceneDataDic.clear();
    for (const SceneData& data : (*dataBase)->SceneDatas())
        sceneDataDic[data.SceneName()] = data;
    // The dictionary holds its own SceneData values, so the asset can be released once the loop
    // has finished.
    _assets.Release(*dataBase);
}

// The comparison with SceneLoader::Transition protects the running change: if the refused caller
// passed that same transition, fading it out would uncover the screen midway.
void SceneManager::Refuse(const std::string& nextScene, SceneTransitionFX_Base* transition) {
    Engine::Log::Warning("[SceneManager] A scene change is running; the change to '" + nextScene +
                         "' is ignored");
    // The refused caller's fresh transition would otherwise stay on screen (and block touches).
    if (transition != nullptr && transition != SceneLoader::Transition.Get())
        transition->FadeOutAsync(true).Forget();
}

SceneTransitionFX_Base* SceneManager::BeginChange(const std::string& nextScene,
                                                  SceneTransitionFX_Base* transition) {
    if (IsBusy()) {
        Refuse(nextScene, transition);
        return nullptr;
    }
    // Claimed before the caller's first wait, so a second request is refused even though no load
    // has started and _changeCount is still 0.
    _isCovering = true;
    return transition != nullptr ? transition : SceneTransitionFX_Default::CreateOnNewObject();
}

// Static, so it needs no living manager. The log is written before the signal, so it comes ahead
// of whatever the listeners do.
void SceneManager::ReportFailure(const std::string& sceneName, const std::string& reason,
                                 const char* who) {
    Engine::Log::Error(std::string("[") + who + "] The change to '" + sceneName +
                       "' failed: " + reason + "; the change ends");
    OnChangeFailed.Raise(sceneName, reason);
}

// Start tasks and cover overlap, and both must finish before the load is started. A true result
// means the change was handed to StartChange, not that the next scene has been reached.
Engine::Task<bool> SceneManager::GoToNextScene(std::string nextScene, std::any nextSceneData,
                                               SceneTransitionFX_Base* transition) {
    transition = BeginChange(nextScene, transition);
    if (transition == nullptr)
        co_return false;
    Engine::Ref<SceneManager> self = this;
    Engine::Ref<SceneTransitionFX_Base> fx = transition;

    // Filled in before the start tasks are launched, because they are called with CurrentSceneName
    // and NextSceneName.
    SceneLoader::CurrentSceneName = ActiveSceneName();
    SceneLoader::NextSceneName = nextScene;
    SceneLoader::NextSceneData = nextSceneData;
    SceneLoader::Transition = fx;

    Engine::Task<void> startTasks = SceneLoader::HandleLoadSceneStartTasks();
    Engine::Task<void> cover = CoverWith(fx);
    co_await cover;
    std::exception_ptr failure;
    // The fault is stored rather than handled here, since C++ forbids co_await inside a catch
    // block and lifting the transition has to be awaited.
    try {
        co_await startTasks;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return false;
    if (failure) {
        ReportFailure(nextScene, "a start task failed: " + Describe(failure));
        // The lift comes before the flag is cleared, so no other change is admitted while this
        // transition is still fading out.
        Engine::Task<void> lift = UncoverWith(fx, true);
        co_await lift;
        if (self)
            _isCovering = false;
        co_return false;
    }
    // The busy state passes from this flag to _changeCount, which ChangeSceneAsync raises. No wait
    // separates the two statements here.
    _isCovering = false;
    // If the transition died during the cover, Get gives null and StartChange creates a default
    // one.
    StartChange(std::move(nextScene), std::move(nextSceneData), fx.Get());
    co_return true;
}

// Brings up the loading scene and leaves the real target in SceneLoader's fields. Start tasks are
// not run here, as the loader runs them. On success _isCovering stays true, which keeps other
// requests out between the loading scene and the next one.
Engine::Task<bool> SceneManager::GoToNextSceneWithLoading(std::string nextScene,
                                                          std::any nextSceneData,
                                                          SceneTransitionFX_Base* transition,
                                                          SceneProgress_Base* progress) {
    // While another change runs, an unknown name skips this branch and is refused by BeginChange
    // instead, so OnChangeFailed is not raised for it.
    if (!Engine::SceneManager::IsRegistered(nextScene) && !IsBusy()) {
        // Found out now, not in the loading scene, where the view would be left on screen.
        ReportFailure(nextScene, "no scene has that name");
        if (transition != nullptr)
            transition->FadeOutAsync(true).Forget();
        co_return false;
    }
    transition = BeginChange(nextScene, transition);
    if (transition == nullptr)
        co_return false;
    Engine::Ref<SceneManager> self = this;
    if (progress == nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create("SceneProgress_Default");
        progress = object->AddComponent<SceneProgress_Default>();
    }
    Engine::Ref<SceneTransitionFX_Base> fx = transition;
    Engine::GameObject* view = progress->gameObject();
    if (Engine::Canvas* canvas = transition->Canvas()) {
        // As a child of the transition's canvas, the view shares that canvas's lifetime and needs
        // no separate clean-up.
        view->SetParent(canvas->gameObject(), false);
        SceneLoader::ProgressKeptByLoader = false;
    } else {
        // No canvas to be shown under (the one-frame transition): the view gets a kept canvas
        // of its own, or it would die with the old scene before it is shown.
        view->SetParent(nullptr, false);
        if (UIManager* ui = ManagerHub::UI())
            ui->AddCanvas(view, false);
        Engine::DontDestroyOnLoad(view);
        SceneLoader::ProgressKeptByLoader = true;
    }
    // Hidden during the cover; SceneProgress_Base::Initialize activates it again.
    view->SetActive(false);

    SceneLoader::CurrentSceneName = ActiveSceneName();
    SceneLoader::NextSceneName = nextScene;
    // Moved, not copied: the loading scene itself is started with empty data, and this value waits
    // for the next scene.
    SceneLoader::NextSceneData = std::move(nextSceneData);
    SceneLoader::Transition = fx;
    SceneLoader::Progress = progress;

    Engine::Task<void> cover = CoverWith(fx);
    co_await cover;
    if (!self)
        co_return false;
    if (!Engine::SceneManager::IsRegistered(SceneLoader::LOADING_SCENE_NAME)) {
        ReportFailure(nextScene,
                      std::string("no loading scene \"") + SceneLoader::LOADING_SCENE_NAME + "\"");
        // A kept view is not under the transition, so removing the transition would leave it on
        // screen.
        if (SceneLoader::ProgressKeptByLoader)
            Engine::Destroy(SceneLoader::Progress.Get());
        SceneLoader::ClearData();
        Engine::Task<void> lift = UncoverWith(fx, true);
        co_await lift;
        if (self)
            _isCovering = false;
        co_return false;
    }
    // The loading scene's loader takes the change over (and ends _isCovering).
    StartChange(SceneLoader::LOADING_SCENE_NAME, {}, nullptr);
    co_return true;
}

// Skips the start tasks and leaves SceneLoader's hand-over fields untouched, unlike the
// GoToNextScene calls.
std::shared_ptr<SceneLoadAsyncOperationWrapper> SceneManager::ChangeScene(
    std::string nextScene, std::any nextSceneData, SceneTransitionFX_Base* transition) {
    if (IsBusy()) {
        Refuse(nextScene, transition);
        return nullptr;
    }
    return StartChange(std::move(nextScene), std::move(nextSceneData), transition);
}

std::shared_ptr<SceneLoadAsyncOperationWrapper> SceneManager::StartChange(
    std::string nextScene, std::any nextSceneData, SceneTransitionFX_Base* transition) {
    // Created ahead of the load so the caller has something to follow; RunChange puts the
    // operation into it. The coroutine shares ownership, so the caller may drop its copy.
    auto wrapper = std::make_shared<SceneLoadAsyncOperationWrapper>();
    if (transition == nullptr)
        transition = SceneTransitionFX_Default::CreateOnNewObject();
    // Owned by the manager, so the change cannot outlive it.
    StartCoroutine(
        ChangeSceneAsync(std::move(nextScene), std::move(nextSceneData), wrapper, transition),
        "ChangeSceneAsync");
    return wrapper;
}

// Owns the name and data in its own frame, which is why RunChange and EnterScene can take the data
// by reference across their waits.
Engine::Task<void> SceneManager::ChangeSceneAsync(
    std::string sceneName, std::any nextSceneData,
    std::shared_ptr<SceneLoadAsyncOperationWrapper> operationWrapper,
    SceneTransitionFX_Base* transition) {
    Engine::Ref<SceneManager> self = this;
    Engine::Ref<SceneTransitionFX_Base> fx = transition;
    // Raised before the first wait and lowered after the transition is lifted. The early returns
    // skip the decrement because the manager, and the count with it, is gone.
    ++_changeCount;
    Engine::Task<std::string> change = RunChange(sceneName, nextSceneData, operationWrapper, fx);
    std::string failure = co_await change;
    if (!self)
        co_return;
    // An empty string means the scene was reached; any text is the reason it was not.
    if (!failure.empty()) {
        ReportFailure(sceneName, failure);
        Engine::Task<void> lift = UncoverWith(fx, true);
        co_await lift;
        if (!self)
            co_return;
    } else if (sceneName == SceneLoader::LOADING_SCENE_NAME &&
               Engine::FindObjectOfType<SceneLoader>() == nullptr) {
        Engine::Task<void> orphaned = EndOrphanedHandOver();
        co_await orphaned;
        if (!self)
            co_return;
    }
    --_changeCount;
}

Engine::Task<void> SceneManager::EndOrphanedHandOver() {
    // The name and, below, the transition are copied out before ClearData forgets them.
    const std::string next = SceneLoader::NextSceneName;
    ReportFailure(next, std::string("the loading scene \"") + SceneLoader::LOADING_SCENE_NAME +
                            "\" has no scene loader");
    Engine::Ref<SceneTransitionFX_Base> handedOver = SceneLoader::Transition;
    if (SceneLoader::ProgressKeptByLoader)
        Engine::Destroy(SceneLoader::Progress.Get());
    SceneLoader::ClearData();
    // Releases the covering flag that the missing loader would have ended. The manager still
    // counts as busy during the lift, because ChangeSceneAsync lowers _changeCount afterwards.
    EndHandOver();
    Engine::Task<void> lift = UncoverWith(handedOver, true);
    co_await lift;
}

Engine::Task<std::string> SceneManager::RunChange(
    std::string sceneName, const std::any& nextSceneData,
    std::shared_ptr<SceneLoadAsyncOperationWrapper> wrapper,
    Engine::Ref<SceneTransitionFX_Base> transition) {
    Engine::AsyncOperation load = Engine::SceneManager::LoadScene(sceneName);
    if (load.Failed()) {
        // The failed operation is still put into the wrapper, so whoever holds it can see the
        // outcome.
        wrapper->SetAsyncOperation(load);
        co_return load.Error();
    }
    // Holds the new scene back until the screen is covered; otherwise a quick load could swap
    // scenes in plain view.
    load.SetAllowSceneActivation(false);
    wrapper->SetAsyncOperation(load);
    Engine::Ref<SceneManager> self = this;
    try {
        Engine::Task<void> cover = CoverWith(transition);
        co_await cover;
        if (UIManager* ui = ManagerHub::UI())
            ui->ClearUIPool();

        // A progress of 0.6 keeps waiting and 0.9 counts as ready for activation. Capturing load
        // by reference works because it lives in this coroutine's frame for the whole wait.
        co_await Engine::WaitUntil([&load] { return load.Progress() >= 0.9f || load.IsDone(); });
        load.SetAllowSceneActivation(true);
        co_await load;
    } catch (...) {
        co_return Describe(std::current_exception());
    }
    // The empty result is not mistaken for success, since ChangeSceneAsync checks for the manager
    // before reading it.
    if (!self)
        co_return std::string();
    // The change has reached its scene: what fails from here on is that step's own fault,
    // logged as such, and the change still ends by lifting its transition.
    Engine::Task<void> enter = EnterScene(sceneName, nextSceneData, transition);
    co_await enter;
    co_return std::string();
}

namespace {

void LogAfterEntry(const std::string& sceneName, const std::string& step,
                   std::exception_ptr fault) {
    Engine::Log::Error("[SceneManager] " + step + " of the change to '" + sceneName +
                       "' failed: " + Describe(fault) + "; the scene stays entered");
}

/// One loaded-done task, awaited so that its fault is its own.
Engine::Task<void> AwaitLoadedDoneTask(Engine::Task<void> task, int id, std::string sceneName) {
    // With the fault caught here, one failing task neither hides another's error nor stops the
    // transition from being lifted.
    try {
        co_await task;
    } catch (...) {
        LogAfterEntry(sceneName, "The loaded-done task " + std::to_string(id),
                      std::current_exception());
    }
}

}  // namespace

Engine::Task<void> SceneManager::EnterScene(std::string sceneName, const std::any& nextSceneData,
                                            Engine::Ref<SceneTransitionFX_Base> transition) {
    // A fault in a screen is logged and swallowed so the loaded-done tasks and the uncover still
    // run.
    try {
        if (UIManager* ui = ManagerHub::UI()) {
            ui->ResetRefs();
            ui->InitAllUIBase(nextSceneData);
        }
    } catch (...) {
        LogAfterEntry(sceneName, "Entering the screens", std::current_exception());
    }
    Debug::Log("[SceneManager] " + sceneName + " entered" + DescribeSceneData(nextSceneData));

    // Kept until every task has finished: a task may live in the callable that made it.
    const auto loadedDoneTasks = LoadedDoneTasks().SnapshotWithIds();
    std::vector<Engine::Task<void>> doneTasks;
    for (const auto& [id, task] : loadedDoneTasks) {
        Engine::Task<void> running;
        // A callable may throw before it returns a task. Turning that into a faulted task sends it
        // through the same logging as a fault raised later.
        try {
            running = task(nextSceneData);
        } catch (...) {
            running = Engine::FromException(std::current_exception());
        }
        doneTasks.push_back(AwaitLoadedDoneTask(std::move(running), id, sceneName));
    }
    // The tasks run side by side, and the screen stays covered until the slowest has finished.
    Engine::Task<void> allDone = Engine::WhenAll(std::move(doneTasks));
    co_await allDone;

    try {
        Engine::Task<void> uncover = UncoverWith(transition, true);
        co_await uncover;
    } catch (...) {
        LogAfterEntry(sceneName, "Lifting the transition", std::current_exception());
        // Never left covering the entered scene.
        if (SceneTransitionFX_Base* fx = transition.Get())
            Engine::Destroy(fx->gameObject());
    }
}

}  // namespace Quillmoor::System
