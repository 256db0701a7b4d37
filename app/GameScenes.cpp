#include "app/GameScenes.h"

#include <utility>

#include "app/GameSetup.h"
#include "battle/BattleRegistration.h"
#include "core/system/StartUp.h"
#include "core/ui/UIManager.h"
#include "core/ui/templates/TemplateKit.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "lobby/shell/ShellRegistration.h"

namespace Quillmoor::App {

namespace {

constexpr float CAMERA_SIZE = 8.0f;

void AddMainCamera() {
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetMainCamera(true);
    camera->SetOrthographicSize(CAMERA_SIZE);
}

/// The root canvas with its main and floating canvases; yields the main one.
Engine::GameObject* AddRootCanvas() {
    Engine::GameObject* root = Engine::GameObject::Create("RootCanvas");
    root->AddComponent<Engine::RectTransform>();
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::Canvas::RenderMode::ScreenSpaceOverlay);
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->SetReferenceResolution(System::UIManager::SetupResolution);
    scaler->SetMatchWidthOrHeight(System::UIManager::IsPortrait() ? 0.0f : 1.0f);
    root->AddComponent<Engine::GraphicRaycaster>();
    Engine::GameObject* main = UI::TemplateKit::Stretched(*root, "MainCanvas");
    UI::TemplateKit::Stretched(*root, "FloatingCanvas");
    return main;
}

Engine::FollowCamera* AddFollowCamera(const char* name, int priority) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    auto* follow = object->AddComponent<Engine::FollowCamera>();
    follow->SetPriority(priority);
    follow->SetLensOrthographicSize(CAMERA_SIZE);
    return follow;
}

void BuildBattleScene() {
    AddMainCamera();
    // The player camera first: the camera utility takes the first follow camera it finds.
    Engine::FollowCamera* player = AddFollowCamera("PlayerCamera", 10);
    Engine::FollowCamera* action = AddFollowCamera("ActionCamera", 9);
    // The battle screen under the main canvas: the scene change enters it with the scene data.
    InGame::BuildBattleScreen(*AddRootCanvas(), player, action);
}

}  // namespace

void RegisterGameScenes(std::string nextSceneName) {
    Engine::SceneManager::RegisterScene(
        START_UP_SCENE, [next = std::move(nextSceneName)](Engine::Scene&) {
            AddMainCamera();
            Engine::GameObject* object = Engine::GameObject::Create("StartUp");
            // Set before the component wakes: its boot reads the name at the end.
            auto* startUp = object->AddComponent<System::StartUp>();
            startUp->nextSceneName = next;
        });
    Engine::SceneManager::RegisterScene(LOBBY_SCENE, [](Engine::Scene&) {
        AddMainCamera();
        // The lobby screen under the main canvas: the scene change enters it, then its pages.
        if (auto placed = Lobby::PlaceLobbyScreen(*AddRootCanvas()); !placed)
            Engine::Log::Error("[ LobbyScene ] " + placed.Error());
    });
    Engine::SceneManager::RegisterScene(TUTORIAL_SCENE, [](Engine::Scene&) { BuildBattleScene(); });
    Engine::SceneManager::RegisterScene(IN_GAME_SCENE, [](Engine::Scene&) { BuildBattleScene(); });
}

}  // namespace Quillmoor::App
