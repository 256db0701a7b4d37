// The battle HUD, popups, pick-ups and passive cards as the game sets them up: the game's own
// tables (packed in the real table format into a temporary folder) and settings, a save
// folder, the hub with the real managers (data, atlas over stand-in art, save, scene, sound,
// UI, localisation), the battle scene's canvases with the battle's atlases loaded, and the
// battle's screens listed. The battle's templates are in the game's catalogue from the start
// of the run (HudFixture.cpp), as the composition root registers them at boot.
//
// What the battle screen and the stage would be (other packages' work) are their declared
// parts: the stage manager's observable values, which the tests set, and a battle screen
// object that only records itself as the live battle.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/passive/InGamePassiveCardManager.h"
#include "battle/passive/InGamePassiveCardPopup.h"
#include "battle/popup/InGameBossPopup.h"
#include "battle/popup/InGameEndPopup.h"
#include "battle/popup/InGameEscapePopup.h"
#include "battle/popup/InGameSettingPopup.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/stage/InGameStarter.h"
#include "core/atlas/AtlasDataBase.h"
#include "core/atlas/AtlasManager.h"
#include "core/data/LocalizeManager.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundType.h"
#include "core/sound/StandInAudioMixer.h"
#include "core/system/Debug.h"
#include "core/system/GameFlowManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIScreenRegistry.h"
#include "core/ui/templates/TemplateKit.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Settings.h"
#include "engine/SpriteAtlas.h"
#include "engine/Time.h"
#include "engine/audio/AudioBackend.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystems.h"
#include "tests/core/data/GameDataFixture.h"

namespace HudTest {

namespace System = Quillmoor::System;
namespace InGame = Quillmoor::InGame;

class HudFixture : public GameDataTest::GameDataFixture {
protected:
    static constexpr const char* MIXER_KEY = "Audio/MainMixer";

    void SetUp() override {
        GameDataFixture::SetUp();
        Engine::Platform::SetScreen(std::make_shared<Engine::HeadlessScreen>(1080, 1920));
        Engine::EnsureUiSystems();
        Engine::Tweens::SetTimeScale(1.0f);
        Engine::Time::SetTimeScale(1.0f);
        Quillmoor::Debug::SetEnabled(true);
        Engine::AudioBackend::Main().Clear();
        System::GameFlowManager::ResetForTesting();
        System::SceneManager::ResetForTesting();
        Quillmoor::UI::UIScreenRegistry::ResetForTesting();
        Quillmoor::UI::UIScreenRegistry::Register<InGame::InGameBossPopup>();
        Quillmoor::UI::UIScreenRegistry::Register<InGame::InGameEscapePopup>();
        Quillmoor::UI::UIScreenRegistry::Register<InGame::InGameEndPopup>();
        Quillmoor::UI::UIScreenRegistry::Register<InGame::InGameSettingPopup>();
        Quillmoor::UI::UIScreenRegistry::Register<InGame::InGamePassiveCardPopup>();
        InGame::InGamePassiveCardManager::Instance().Clear();
        ResetStageValues();
    }

    void TearDown() override {
        Engine::Input::Reset();
        Engine::EventSystem::Current().Reset();
        Engine::Tweens::Clear();
        Engine::Tweens::SetTimeScale(1.0f);
        Engine::Time::SetTimeScale(1.0f);
        InGame::InGamePassiveCardManager::Instance().Clear();
        InGame::InGameStageManager::Instance().BattleScope().Cancel();
        ResetStageValues();
        Quillmoor::UI::UIScreenRegistry::ResetForTesting();
        System::SceneManager::ResetForTesting();
        System::GameFlowManager::ResetForTesting();
        Quillmoor::Debug::SetEnabled(false);
        Engine::AudioBackend::Main().Clear();
        Engine::Platform::SetScreen(nullptr);
        GameDataFixture::TearDown();
    }

    // The stage outlives every battle: each test starts from its first values.
    static void ResetStageValues() {
        InGame::InGameStageManager& stage = InGame::InGameStageManager::Instance();
        stage.Wave().SetValue(0);
        stage.Score().SetValue(0);
        stage.Gold().SetValue(0);
        stage.Cost().SetValue(0);
        stage.CostInc().SetValue(0.0f);
        stage.Level().SetValue(0);
        stage.CurExp().SetValue(0);
    }

    // The game's tables and settings, art-less atlases and silent clips, the battle scene's
    // canvases, the hub with the game's managers, and the battle's atlases as the change to
    // "InGameScene" loads them.
    void StartBattle() {
        MountShippedData();
        if (HasFatalFailure())
            return;
        RegisterStandIns();
        if (HasFatalFailure())
            return;
        BuildCanvases();
        BootHub();
        if (HasFatalFailure())
            return;
        Engine::Task<void> atlases = Atlas()->OnStartChangeScene("StartUp", "InGameScene");
        Run(atlases);
        ASSERT_TRUE(atlases.IsDone());
        atlases.GetResult();
        Engine::AudioBackend::Main().Clear();
    }

    void RegisterStandIns() {
        auto atlases = Engine::Settings::LoadFile<System::AtlasDataBase>(
            ShippedData() / "settings" / "AtlasDataBase.json");
        ASSERT_TRUE(atlases) << atlases.Error();
        for (const auto& entry : atlases->atlasRefs) {
            const std::string name = entry.assetRef;
            ASSERT_TRUE(assets.RegisterAsset<Engine::SpriteAtlas>(
                name, std::function<std::shared_ptr<Engine::SpriteAtlas>()>([name] {
                    auto atlas = std::make_shared<Engine::SpriteAtlas>(name);
                    atlas->SetStandsInForMissingArt(true);
                    return atlas;
                })));
        }
        for (const char* mask : {"FrameMask_Char", "FrameMask_Skill"})
            ASSERT_TRUE(assets.RegisterAsset<Engine::Sprite>(mask, Engine::Sprite{.name = mask}));
        ASSERT_TRUE(System::RegisterStandInAudioMixer(assets, MIXER_KEY));
        for (int i = 0; i <= static_cast<int>(System::SFX::SFX_Popup_Open); ++i) {
            const std::string clip = System::SFXName(static_cast<System::SFX>(i));
            ASSERT_TRUE(
                assets.RegisterAsset<Engine::AudioClip>(clip, Engine::AudioClip{.name = clip}));
        }
    }

    void BootHub() {
        using namespace Quillmoor::System;
        ASSERT_TRUE(ManagerHub::RegisterManager<DataManager>(
            [this](Engine::GameObject& object) -> Manager* {
                return object.AddComponent<DataManager>(assets);
            }));
        ASSERT_TRUE(ManagerHub::RegisterManager<AtlasManager>(
            [this](Engine::GameObject& object) -> Manager* {
                return object.AddComponent<AtlasManager>(assets);
            }));
        ASSERT_TRUE(ManagerHub::RegisterManager<SaveManager>());
        ASSERT_TRUE(ManagerHub::RegisterManager<SceneManager>(
            [this](Engine::GameObject& object) -> Manager* {
                return object.AddComponent<SceneManager>(assets);
            }));
        ASSERT_TRUE(ManagerHub::RegisterManager<SoundManager>(
            [this](Engine::GameObject& object) -> Manager* {
                return object.AddComponent<SoundManager>(assets);
            }));
        ASSERT_TRUE(ManagerHub::RegisterManager<UIManager>());
        ASSERT_TRUE(ManagerHub::RegisterManager<LocalizeManager>());
        ManagerHub* hub = ManagerHub::Instance();
        ASSERT_NE(hub, nullptr);
        hub->audioMixerKey = MIXER_KEY;
        hub->atlasDataBaseKey = "AtlasDataBase";
        hub->sceneDataBaseKey = "SceneDataBase";
        Engine::Task<void> init = hub->Initialize();
        Run(init);
        ASSERT_TRUE(init.IsDone());
        init.GetResult();
        GameFlowManager::Instance()->Initialize();
    }

    /// The live battle, as the battle screen records itself when it wakes.
    InGame::InGameStarter* MakeBattleScreen() {
        Engine::GameObject* object =
            Engine::GameObject::Create("InGameStarter", UI()->MainCanvas());
        Quillmoor::UI::TemplateKit::Stretch(*object);
        return object->AddComponent<InGame::InGameStarter>();
    }

    template <typename T>
    void Run(Engine::Task<T>& task, int frames = 120) {
        for (int i = 0; i < frames && !task.IsDone(); ++i)
            loop.Tick();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            loop.Tick();
    }

    /// Runs frames until `seconds` of unscaled time have passed.
    void Seconds(double seconds) {
        const double end = Engine::Time::UnscaledElapsedTime() + seconds;
        while (Engine::Time::UnscaledElapsedTime() < end - 1e-9)
            loop.Tick();
    }

    /// Shows a screen through the UI manager and runs until it is shown.
    template <typename T>
    T* Show(std::any data = {}) {
        auto task = UI()->ShowUIAsync<T>(std::move(data));
        Run(task, 10);
        EXPECT_TRUE(task.IsDone());
        T* shown = task.IsDone() ? task.GetResult() : nullptr;
        EXPECT_NE(shown, nullptr);
        return shown;
    }

    // A tap through the real input and event system, then a few frames.
    void TapAt(Engine::Vector2 point, int frames = 3) {
        auto source = std::make_shared<Engine::ScriptedInputSource>();
        source->Tap(Engine::Time::UnscaledElapsedTime() + Engine::Loop::FIXED_DELTA_TIME, point);
        Engine::Input::SetSource(source);
        Frames(frames);
    }
    /// The centre of a UI element in screen pixels (the overlay canvas's world).
    static Engine::Vector2 CentreOf(const Engine::Component& part) {
        const Engine::Vector3 p = part.transform()->Position();
        return {p.x, p.y};
    }
    void Tap(const Engine::Component& part, int frames = 3) { TapAt(CentreOf(part), frames); }

    /// The effect sounds started, in order.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> played;
        for (const auto& event : Engine::AudioBackend::Main().Journal()) {
            if (event.kind == Engine::AudioEvent::Kind::PlayOneShot)
                played.push_back(event.clip);
        }
        return played;
    }

    /// The shown (not pooled) screen of a type, or null.
    template <typename T>
    static T* Shown() {
        for (T* popup : Engine::Object::FindObjectsOfType<T>()) {
            if (popup->gameObject()->Parent() == UI()->MainCanvas())
                return popup;
        }
        return nullptr;
    }

    static System::UIManager* UI() { return System::ManagerHub::UI(); }
    static System::AtlasManager* Atlas() { return System::ManagerHub::Atlas(); }
    static System::LocalizeManager* Local() { return System::ManagerHub::Local(); }
    static System::GameFlowManager* Flow() { return System::GameFlowManager::Instance(); }
    static InGame::InGameStageManager& Stage() { return InGame::InGameStageManager::Instance(); }

private:
    // The battle scene's canvases, as the game's scene builder makes them.
    static void BuildCanvases() {
        Engine::GameObject* root = Engine::GameObject::Create("RootCanvas");
        root->AddComponent<Engine::RectTransform>();
        auto* canvas = root->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::Canvas::RenderMode::ScreenSpaceOverlay);
        auto* scaler = root->AddComponent<Engine::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080.0f, 1920.0f});
        root->AddComponent<Engine::GraphicRaycaster>();
        Quillmoor::UI::TemplateKit::Stretched(*root, "MainCanvas");
        Quillmoor::UI::TemplateKit::Stretched(*root, "FloatingCanvas");
        canvas->UpdateRootLayout();
    }
};

}  // namespace HudTest
