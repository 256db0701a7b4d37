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
    if (const auto* pair = std::any_cast<std::pair<int, int>>(&data))
        return " with (" + std::to_string(pair->first) + ", " + std::to_string(pair->second) + ")";
    if (const auto* number = std::any_cast<int>(&data))
        return " with " + std::to_string(*number);
    if (const auto* text = std::any_cast<std::string>(&data))
        return " with \"" + *text + "\"";
    return data.has_value() ? " with data" : "";
}

std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown exception";
    }
}

Engine::Task<void> Rethrow(std::exception_ptr error) {
    std::rethrow_exception(error);
    co_return;
}

std::string ActiveSceneName() {
    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene != nullptr ? scene->Name() : std::string();
}

}  // namespace

Engine::Task<void> CoverWith(Engine::Ref<SceneTransitionFX_Base> transition) {
    if (SceneTransitionFX_Base* fx = transition.Get()) {
        Engine::Task<void> cover = fx->FadeInAsync();
        co_await cover;
    } else {
        co_await Engine::NextFrame();
    }
}

Engine::Task<void> UncoverWith(Engine::Ref<SceneTransitionFX_Base> transition, bool withDelete) {
    if (SceneTransitionFX_Base* fx = transition.Get()) {
        Engine::Task<void> uncover = fx->FadeOutAsync(withDelete);
        co_await uncover;
    } else {
        co_await Engine::NextFrame();
    }
}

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
    sceneDataDic.clear();
    for (const SceneData& data : (*dataBase)->SceneDatas())
        sceneDataDic[data.SceneName()] = data;
    _assets.Release(*dataBase);
}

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
    _isCovering = true;
    return transition != nullptr ? transition : SceneTransitionFX_Default::CreateOnNewObject();
}

Engine::Task<void> SceneManager::GoToNextScene(std::string nextScene, std::any nextSceneData,
                                               SceneTransitionFX_Base* transition) {
    transition = BeginChange(nextScene, transition);
    if (transition == nullptr)
        co_return;
    Engine::Ref<SceneManager> self = this;
    Engine::Ref<SceneTransitionFX_Base> fx = transition;

    SceneLoader::CurrentSceneName = ActiveSceneName();
    SceneLoader::NextSceneName = nextScene;
    SceneLoader::NextSceneData = nextSceneData;
    SceneLoader::Transition = fx;

    Engine::Task<void> startTasks = SceneLoader::HandleLoadSceneStartTasks();
    Engine::Task<void> cover = CoverWith(fx);
    co_await cover;
    std::exception_ptr failure;
    try {
        co_await startTasks;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        Engine::Log::Error("[SceneManager] A start task of the change to '" + nextScene +
                           "' failed: " + Describe(failure) + "; the change ends");
        Engine::Task<void> lift = UncoverWith(fx, true);
        co_await lift;
        if (self)
            _isCovering = false;
        co_return;
    }
    _isCovering = false;
    StartChange(std::move(nextScene), std::move(nextSceneData), fx.Get());
}

Engine::Task<void> SceneManager::GoToNextSceneWithLoading(std::string nextScene,
                                                          std::any nextSceneData,
                                                          SceneTransitionFX_Base* transition,
                                                          SceneProgress_Base* progress) {
    transition = BeginChange(nextScene, transition);
    if (transition == nullptr)
        co_return;
    Engine::Ref<SceneManager> self = this;
    if (progress == nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create("SceneProgress_Default");
        progress = object->AddComponent<SceneProgress_Default>();
    }
    Engine::Ref<SceneTransitionFX_Base> fx = transition;
    Engine::GameObject* view = progress->gameObject();
    if (Engine::Canvas* canvas = transition->Canvas()) {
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
    view->SetActive(false);

    SceneLoader::CurrentSceneName = ActiveSceneName();
    SceneLoader::NextSceneName = nextScene;
    SceneLoader::NextSceneData = std::move(nextSceneData);
    SceneLoader::Transition = fx;
    SceneLoader::Progress = progress;

    Engine::Task<void> cover = CoverWith(fx);
    co_await cover;
    if (!self)
        co_return;
    if (!Engine::SceneManager::IsRegistered(SceneLoader::LOADING_SCENE_NAME)) {
        Engine::Log::Error(std::string("[SceneManager] No loading scene \"") +
                           SceneLoader::LOADING_SCENE_NAME + "\"; the change to '" + nextScene +
                           "' ends");
        if (SceneLoader::ProgressKeptByLoader)
            Engine::Destroy(SceneLoader::Progress.Get());
        SceneLoader::ClearData();
        Engine::Task<void> lift = UncoverWith(fx, true);
        co_await lift;
        if (self)
            _isCovering = false;
        co_return;
    }
    // The loading scene's loader takes the change over (and ends _isCovering).
    StartChange(SceneLoader::LOADING_SCENE_NAME, {}, nullptr);
}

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
    auto wrapper = std::make_shared<SceneLoadAsyncOperationWrapper>();
    if (transition == nullptr)
        transition = SceneTransitionFX_Default::CreateOnNewObject();
    // Owned by the manager, so the change cannot outlive it.
    StartCoroutine(
        ChangeSceneAsync(std::move(nextScene), std::move(nextSceneData), wrapper, transition),
        "ChangeSceneAsync");
    return wrapper;
}

Engine::Task<void> SceneManager::ChangeSceneAsync(
    std::string sceneName, std::any nextSceneData,
    std::shared_ptr<SceneLoadAsyncOperationWrapper> operationWrapper,
    SceneTransitionFX_Base* transition) {
    Engine::Ref<SceneManager> self = this;
    Engine::Ref<SceneTransitionFX_Base> fx = transition;
    ++_changeCount;
    Engine::Task<std::string> change = RunChange(sceneName, nextSceneData, operationWrapper, fx);
    std::string failure = co_await change;
    if (!self)
        co_return;
    if (!failure.empty()) {
        Engine::Log::Error("[SceneManager] The change to '" + sceneName + "' failed: " + failure +
                           "; the change ends");
        Engine::Task<void> lift = UncoverWith(fx, true);
        co_await lift;
        if (!self)
            co_return;
    }
    --_changeCount;
}

Engine::Task<std::string> SceneManager::RunChange(
    std::string sceneName, const std::any& nextSceneData,
    std::shared_ptr<SceneLoadAsyncOperationWrapper> wrapper,
    Engine::Ref<SceneTransitionFX_Base> transition) {
    Engine::AsyncOperation load = Engine::SceneManager::LoadScene(sceneName);
    if (load.Failed()) {
        wrapper->SetAsyncOperation(load);
        co_return load.Error();
    }
    load.SetAllowSceneActivation(false);
    wrapper->SetAsyncOperation(load);
    Engine::Ref<SceneManager> self = this;
    try {
        Engine::Task<void> cover = CoverWith(transition);
        co_await cover;
        if (UIManager* ui = ManagerHub::UI())
            ui->ClearUIPool();

        co_await Engine::WaitUntil([&load] { return load.Progress() >= 0.9f || load.IsDone(); });
        load.SetAllowSceneActivation(true);
        co_await load;
        if (!self)
            co_return std::string();

        if (UIManager* ui = ManagerHub::UI()) {
            ui->ResetRefs();
            ui->InitAllUIBase(nextSceneData);
        }
        Debug::Log("[SceneManager] " + sceneName + " entered" + DescribeSceneData(nextSceneData));

        std::vector<Engine::Task<void>> doneTasks;
        for (const SceneLoadedDoneTask& task : LoadedDoneTasks().Snapshot()) {
            try {
                doneTasks.push_back(task(nextSceneData));
            } catch (...) {
                doneTasks.push_back(Rethrow(std::current_exception()));
            }
        }
        Engine::Task<void> allDone = Engine::WhenAll(std::move(doneTasks));
        co_await allDone;

        Engine::Task<void> uncover = UncoverWith(transition, true);
        co_await uncover;
    } catch (...) {
        co_return Describe(std::current_exception());
    }
    co_return std::string();
}

}  // namespace Quillmoor::System
