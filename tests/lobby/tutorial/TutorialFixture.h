// Shared set-up of the tutorial and toast tests: the game's tables (or a test's own tutorial
// and texts) packed in the real table format, the hub with the managers a scene runs with
// (data, save, localisation, atlas, sound, UI, tutorial), the lobby's screens and templates
// registered as the composition root registers them, and a scene of the given name built as
// the game's scene builder builds it (a root canvas with the main and floating canvases), so
// the popup's speed rules see "TutorialScene" or "LobbyScene". Attribution events go to a
// recorder. Pointer input is played through the real input phase and event system.
//
// Controls a lesson points at are code-built: a FakeControl is a button on the main canvas
// that raises its tutorial signal when pressed, carrying a TutorialFocusItem with a key.
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/tutorial/ITutorialCondition.h"
#include "core/atlas/AtlasManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/StandInAudioMixer.h"
#include "core/system/Debug.h"
#include "core/system/GameFlowManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIScreenRegistry.h"
#include "core/ui/templates/FadeSlotTemplate.h"
#include "core/ui/templates/TemplateKit.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Time.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystems.h"
#include "framework/attribution/AdjustManager.h"
#include "lobby/LobbyRegistration.h"
#include "lobby/deck/DeckRegistration.h"
#include "lobby/gacha/LobbyGachaResultPopup.h"
#include "lobby/tutorial/TutorialFocusItem.h"
#include "lobby/tutorial/TutorialManager.h"
#include "lobby/tutorial/TutorialPopup.h"
#include "lobby/tutorial/TutorialRegistration.h"
#include "lobby/tutorial/templates/TutorialLayout.h"
#include "tests/core/data/GameDataFixture.h"

namespace TutorialTest {

namespace fs = std::filesystem;
using Quillmoor::System::ManagerHub;
using Quillmoor::System::TutorialManager;
using Quillmoor::System::TutorialPopup;

inline constexpr const char* MIXER_KEY = "Audio/MainMixer";
inline constexpr const char* TUTORIAL_SCENE = "TutorialScene";
inline constexpr const char* LOBBY_SCENE = "LobbyScene";
inline constexpr double FRAME = 1.0 / 60.0;

/// A control a lesson can point at: a button that raises its tutorial signal when pressed.
class FakeControl final : public Engine::Component, public Quillmoor::System::ITutorialCondition {
public:
    Engine::Signal<>& OnTutorialCompleteCallback() override { return _signal; }
    int clicks = 0;
    Engine::Connection click;

private:
    Engine::Signal<> _signal;
};

/// One tutorial row in the table's JSON.
struct Row {
    int id;
    int group;
    int type;  // 0 dialog, 1 focusing, 2 execute
    int text = 0;
    float delay = 0.0f;
    std::string key;
    int position = 0;  // 0 none, 1 left, 2 right
    int step = 1;

    std::string Json() const {
        return "{\"ID\": " + std::to_string(id) + ", \"TutorialGroup\": " + std::to_string(group) +
               ", \"Step\": " + std::to_string(step) +
               ", \"ContinueStep\": 3, \"ExecutionType\": " + std::to_string(type) +
               ", \"ExecutionValue\": " + std::to_string(text) +
               ", \"Delay\": " + std::to_string(delay) + ", \"Key\": \"" + key +
               "\", \"CharacterPosition\": " + std::to_string(position) + "}";
    }
};

inline std::string TableOf(const std::vector<Row>& rows) {
    std::string json = "[";
    for (const Row& row : rows)
        json += (json.size() > 1 ? ", " : "") + row.Json();
    return json + "]";
}

inline const fs::path& ShippedDataFolder() {
    static const fs::path data = fs::path(QUILLMOOR_SOURCE_DIR) / "data";
    return data;
}

class TutorialFixture : public GameDataTest::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        Engine::Platform::SetScreen(std::make_shared<Engine::HeadlessScreen>(1080, 1920));
        Engine::EnsureUiSystems();
        Quillmoor::Debug::SetEnabled(true);
        Engine::AudioBackend::Main().Clear();
        Engine::PlayerPrefs::Reset();
        ASSERT_TRUE(Engine::PlayerPrefs::Load(folder.Path() / "playerprefs.json"));
        // The game's catalogue lives for the whole run: the composition root's registrations
        // are made once.
        Engine::Assets& game = Engine::Assets::Main();
        if (!game.IsValidKey(Quillmoor::UI::FADE_SLOT_TEMPLATE_KEY)) {
            ASSERT_TRUE(Quillmoor::UI::RegisterFadeSlotTemplate(game));
        }
        if (!game.IsValidKey(TutorialPopup::UI_PROPERTY.addressableKey)) {
            ASSERT_TRUE(Quillmoor::Lobby::RegisterLobby(game));
        }
        // The screen list is the composition root's too; other fixtures of this binary start
        // from an empty one, so it is listed again (a repeat changes nothing).
        Quillmoor::System::RegisterTutorialScreens();
        Quillmoor::Lobby::RegisterDeckAndGrowthScreens();
        Quillmoor::UI::UIScreenRegistry::Register<Quillmoor::Lobby::LobbyGachaResultPopup>();
        Quillmoor::System::GameFlowManager::ResetForTesting();
        ASSERT_TRUE(Quillmoor::System::RegisterStandInAudioMixer(assets, MIXER_KEY));
        for (const char* atlas : {"Frame", "Character", "ItemSkill", "Item", "SkillIcon"}) {
            ASSERT_TRUE(assets.RegisterAsset<Engine::SpriteAtlas>(
                atlas, std::function<std::shared_ptr<Engine::SpriteAtlas>()>([atlas] {
                    auto made = std::make_shared<Engine::SpriteAtlas>(atlas);
                    made->SetStandsInForMissingArt(true);
                    return made;
                })));
        }
        for (const char* mask : {"FrameMask_Char", "FrameMask_Skill"})
            ASSERT_TRUE(assets.RegisterAsset(mask, Engine::Sprite{.name = mask}));
        for (const char* clip : {"SFX_Tutorial_Hero", "SFX_Tutorial_Minion_1", "SFX_Button_Big",
                                 "SFX_Gacha_Summon", "SFX_Button_Medium"})
            ASSERT_TRUE(assets.RegisterAsset(clip, Engine::AudioClip{clip, 0.5f}));

        // The attribution singleton reads the shipped token table on first use; events then
        // go to this test's recorder.
        const fs::path previous = Engine::Settings::Folder();
        Engine::Settings::SetFolder(ShippedDataFolder() / "settings");
        TamselFramework::Attribution::AdjustManager& adjust =
            TamselFramework::Attribution::AdjustManager::Instance();
        Engine::Settings::SetFolder(previous);
        adjust.SetSdk(recorder);
        tokens = Engine::Settings::LoadFile<TamselFramework::Attribution::AdjustEventTokens>(
                     ShippedDataFolder() / "settings" / "AdjustEventTokens.json")
                     ->tokens;
    }
    void TearDown() override {
        Quillmoor::System::GameFlowManager::ResetForTesting();
        TamselFramework::Attribution::AdjustManager::Instance().SetSdk(nullptr);
        Engine::Input::Reset();
        Engine::EventSystem::Current().Reset();
        Engine::Platform::SetScreen(nullptr);
        Quillmoor::Debug::SetEnabled(false);
        Engine::PlayerPrefs::Reset();
        Engine::AudioBackend::Main().Clear();
        GameDataFixture::TearDown();
    }

    // A user-data file as an earlier run left it.
    void WriteSave(bool cleared, int group) {
        fs::create_directories(PersistDir());
        ASSERT_TRUE(Engine::AtomicFile::Write(
            UserDataFile(), std::string("{\"IsClearTutorial\": ") + (cleared ? "true" : "false") +
                                ", \"CurrentTutorialGroup\": " + std::to_string(group) + "}"));
    }

    /// The scene first (its canvases are what the UI manager finds), then the managers over
    /// the shipped tables, or over the default tables with `tutorial` (and `texts`) as the
    /// tutorial and localisation tables.
    void BootScene(const std::string& scene, const std::string& tutorial = {},
                   const std::string& texts = {}) {
        LoadScene(scene);
        if (HasFatalFailure())
            return;
        using namespace Quillmoor::System;
        ASSERT_TRUE(ManagerHub::RegisterManager<UIManager>());
        ASSERT_TRUE(ManagerHub::RegisterManager<AtlasManager>(
            [this](Engine::GameObject& object) -> Manager* {
                return object.AddComponent<AtlasManager>(assets);
            }));
        ASSERT_TRUE(ManagerHub::RegisterManager<SoundManager>(
            [this](Engine::GameObject& object) -> Manager* {
                return object.AddComponent<SoundManager>(assets);
            }));
        ASSERT_TRUE(Quillmoor::Lobby::RegisterLobbyManagers());
        if (tutorial.empty()) {
            MountShippedData();
        } else {
            Tables tables = GameDataTest::DefaultTables();
            tables["TutorialData"] = tutorial;
            if (!texts.empty())
                tables["LocalizationData"] = texts;
            MountGameData(tables);
        }
        if (HasFatalFailure())
            return;
        ManagerHub* hub = ManagerHub::Instance();
        ASSERT_NE(hub, nullptr);
        hub->audioMixerKey = MIXER_KEY;
        // The atlases come with the shipped settings.
        if (tutorial.empty())
            hub->atlasDataBaseKey = "AtlasDataBase";
        Boot();
        if (HasFatalFailure())
            return;
        ASSERT_NE(UI(), nullptr);
        ASSERT_EQ(UI()->MainCanvas(), mainCanvas.Get()) << "the scene's canvas is the UI's";
        // The game-flow loop the boot starts, at the default speed.
        Quillmoor::System::GameFlowManager::Instance()->Initialize();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            loop.Tick();
    }
    /// Runs frames for `seconds` of engine time.
    void RunFor(double seconds) {
        const double until = Engine::Time::ElapsedTime() + seconds - FRAME / 2.0;
        while (Engine::Time::ElapsedTime() < until)
            loop.Tick();
    }
    /// Runs frames until `done` holds; false when it did not within `limit` frames.
    bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i)
            loop.Tick();
        return done();
    }

    /// A tap at `point` (virtual-screen pixels), handed to the event system in the next frame.
    void Tap(Engine::Vector2 point) {
        if (!_script) {
            _script = std::make_shared<Engine::ScriptedInputSource>();
            Engine::Input::SetSource(_script);
        }
        _script->Tap(Engine::Time::UnscaledElapsedTime() + Engine::Loop::FIXED_DELTA_TIME, point);
        loop.Tick();
    }
    /// A dialog step's two touches, the second once the arrow shows.
    void Dialog() {
        Tap(Quillmoor::System::TutorialLayout::DIALOG_TAP);
        RunFor(0.4);
        Tap(Quillmoor::System::TutorialLayout::DIALOG_TAP);
    }

    /// A button of `size` centred at `centre` (virtual-screen pixels) on the main canvas,
    /// carrying a focus item with `key`.
    FakeControl* AddControl(const std::string& key, Engine::Vector2 centre,
                            Engine::Vector2 size = {200.0f, 100.0f}) {
        using namespace Quillmoor::UI::TemplateKit;
        Engine::GameObject* object =
            Child(*mainCanvas.Get(), "Control_" + key, {0.0f, 0.0f}, {0.0f, 0.0f}, size, centre);
        Engine::Image* image = AddImage(*object, Engine::Color::White());
        auto* button = object->AddComponent<Engine::Button>();
        button->SetTargetGraphic(image);
        auto* control = object->AddComponent<FakeControl>();
        control->click = button->OnClick.Connect([control] {
            ++control->clicks;
            control->OnTutorialCompleteCallback().Raise();
        });
        object->AddComponent<Quillmoor::System::TutorialFocusItem>()->Setup(
            key, object->GetComponent<Engine::RectTransform>(), control);
        return control;
    }

    /// Opens the current group's popup as a lesson trigger does and waits until it is shown.
    TutorialPopup* OpenPopup() {
        Tutorial()->CreateTutorialPopup().Forget();
        FramesUntil([] { return Tutorial()->TutorialPopupShown() != nullptr; }, 10);
        return Tutorial()->TutorialPopupShown();
    }

    /// The tutorial popup on screen, or null.
    static TutorialPopup* ShownPopup() {
        for (TutorialPopup* popup : Engine::Object::FindObjectsOfType<TutorialPopup>()) {
            if (popup->gameObject()->Parent() == UI()->FloatingCanvas())
                return popup;
        }
        return nullptr;
    }

    static float Speed() { return Quillmoor::System::GameFlowManager::Instance()->UpdateSpeed(); }

    /// How often an effect started since the last Clear.
    static int Sounds(const std::string& clip) {
        int count = 0;
        for (const auto& event : Engine::AudioBackend::Main().Journal())
            count += event.kind == Engine::AudioEvent::Kind::PlayOneShot && event.clip == clip;
        return count;
    }

    /// The tracked events' names, in order (the recorder holds tokens).
    std::vector<std::string> TrackedEvents() const {
        std::vector<std::string> names;
        for (const auto& event : recorder->Tracked()) {
            for (const auto& [name, token] : tokens)
                if (token == event.EventToken)
                    names.push_back(name);
        }
        return names;
    }

    static std::string ReadFile(const fs::path& path) {
        auto text = Engine::AtomicFile::Read(path);
        return text ? *text : std::string();
    }

    static Quillmoor::System::UIManager* UI() { return ManagerHub::UI(); }
    static TutorialManager* Tutorial() { return ManagerHub::Tutorial(); }

    std::shared_ptr<TamselFramework::Attribution::HeadlessAdjustSdk> recorder =
        std::make_shared<TamselFramework::Attribution::HeadlessAdjustSdk>();
    std::map<std::string, std::string> tokens;
    Engine::Ref<Engine::GameObject> mainCanvas;
    Engine::Ref<Engine::GameObject> floatingCanvas;

private:
    // As the game's scene builder makes it: a root overlay canvas scaled to the reference
    // resolution, with the main and floating canvases stretched over it.
    void LoadScene(const std::string& name) {
        Engine::SceneManager::RegisterScene(name, [](Engine::Scene&) {
            Engine::GameObject* root = Engine::GameObject::Create("RootCanvas");
            root->AddComponent<Engine::RectTransform>();
            auto* canvas = root->AddComponent<Engine::Canvas>();
            canvas->SetRenderMode(Engine::Canvas::RenderMode::ScreenSpaceOverlay);
            auto* scaler = root->AddComponent<Engine::CanvasScaler>();
            scaler->SetReferenceResolution(Quillmoor::System::UIManager::SetupResolution);
            scaler->SetMatchWidthOrHeight(0.0f);
            root->AddComponent<Engine::GraphicRaycaster>();
            Quillmoor::UI::TemplateKit::Stretched(*root, "MainCanvas");
            Quillmoor::UI::TemplateKit::Stretched(*root, "FloatingCanvas");
        });
        (void)Engine::SceneManager::LoadScene(name);
        ASSERT_TRUE(FramesUntil(
            [&] {
                const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
                return scene != nullptr && scene->Name() == name;
            },
            10));
        Engine::GameObject* root = Engine::GameObject::Find("RootCanvas");
        ASSERT_NE(root, nullptr);
        root->GetComponent<Engine::Canvas>()->UpdateRootLayout();
        mainCanvas = root->FindChild("MainCanvas");
        floatingCanvas = root->FindChild("FloatingCanvas");
    }

    std::shared_ptr<Engine::ScriptedInputSource> _script;
};

}  // namespace TutorialTest
