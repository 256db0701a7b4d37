// Shared set-up of the shop and draw-result tests: the game's own tables packed in the real
// format, the hub with the managers the lobby uses (data, save, localisation, sound, UI,
// tutorial), the lobby's screens and templates registered as the composition root registers
// them, a scene canvas built as the game's scene builder builds it, and the shop page placed in
// a page area where the lobby screen puts its pages.
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/atlas/AtlasManager.h"
#include "core/data/GetData.h"
#include "core/data/rows/GachaData.h"
#include "core/sound/SoundManager.h"
#include "core/sound/StandInAudioMixer.h"
#include "core/system/Debug.h"
#include "core/system/GameFlowManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/templates/FadeSlotTemplate.h"
#include "core/ui/templates/TemplateKit.h"
#include "core/util/AddressableUtil.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Time.h"
#include "engine/audio/AudioBackend.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystems.h"
#include "lobby/LobbyRegistration.h"
#include "lobby/gacha/LobbyGachaResultPopup.h"
#include "lobby/shell/templates/LobbyLayout.h"
#include "lobby/shop/LobbyShopPopup.h"
#include "lobby/shop/ShopRegistration.h"
#include "lobby/tutorial/TutorialManager.h"
#include "lobby/tutorial/TutorialRegistration.h"
#include "tests/core/data/GameDataFixture.h"

namespace ShopTest {

namespace fs = std::filesystem;
using Quillmoor::System::ManagerHub;
using Tamsel::Zqv::GachaData;

inline constexpr const char* MIXER_KEY = "Audio/MainMixer";

class ShopFixture : public GameDataTest::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        Engine::Platform::SetScreen(std::make_shared<Engine::HeadlessScreen>(1080, 1920));
        Engine::EnsureUiSystems();
        Quillmoor::Debug::SetEnabled(true);
        Engine::AudioBackend::Main().Clear();
        Engine::PlayerPrefs::Reset();
        ASSERT_TRUE(Engine::PlayerPrefs::Load(folder.Path() / "playerprefs.json"));
        // The UI manager instantiates from the game's catalogue, which lives for the whole
        // run: the composition root's registrations are made once.
        Engine::Assets& game = Engine::Assets::Main();
        if (!game.IsValidKey(Quillmoor::UI::FADE_SLOT_TEMPLATE_KEY)) {
            ASSERT_TRUE(Quillmoor::UI::RegisterFadeSlotTemplate(game));
        }
        if (!game.IsValidKey(Quillmoor::Lobby::LobbyShopPopup::UI_PROPERTY.addressableKey)) {
            ASSERT_TRUE(Quillmoor::Lobby::RegisterLobby(game));
        }
        // Another fixture of this run may have emptied the screen list and dropped the game
        // flow since.
        Quillmoor::System::GameFlowManager::ResetForTesting();
        Quillmoor::System::RegisterTutorialScreens();
        Quillmoor::Lobby::RegisterShopScreens();
        ASSERT_TRUE(Quillmoor::System::RegisterStandInAudioMixer(assets, MIXER_KEY));
        // The game ships no art yet: its atlases answer every sprite with an art-less one.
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
        for (const char* clip : {"SFX_Button_Big", "SFX_Gacha_Summon"})
            ASSERT_TRUE(assets.RegisterAsset(clip, Engine::AudioClip{clip, 0.5f}));
    }
    void TearDown() override {
        Engine::Input::Reset();
        Engine::EventSystem::Current().Reset();
        Engine::Platform::SetScreen(nullptr);
        Quillmoor::Debug::SetEnabled(false);
        Engine::PlayerPrefs::Reset();
        Engine::AudioBackend::Main().Clear();
        GameDataFixture::TearDown();
    }

    // A user-data file as a returning player's game left it; keys left out take a new player's
    // values.
    void WriteSave(bool clearedTutorial, std::int32_t gold, std::int32_t dia) {
        fs::create_directories(PersistDir());
        ASSERT_TRUE(Engine::AtomicFile::Write(
            UserDataFile(), "{\"Gold\": " + std::to_string(gold) +
                                ", \"Dia\": " + std::to_string(dia) +
                                ", \"IsClearTutorial\": " + (clearedTutorial ? "true" : "false") +
                                ", \"CurrentTutorialGroup\": 4}"));
    }

    // The shipped tables (or the given ones) and the managers the lobby scene runs with. The
    // scene's canvases come first, so the UI manager finds them as in the game.
    void BootGame(const Tables* tables = nullptr) {
        BuildSceneCanvas();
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
        if (tables == nullptr)
            MountShippedData();
        else
            MountGameData(*tables);
        if (HasFatalFailure())
            return;
        ManagerHub* hub = ManagerHub::Instance();
        ASSERT_NE(hub, nullptr);
        hub->audioMixerKey = MIXER_KEY;
        hub->atlasDataBaseKey = "AtlasDataBase";
        Boot();
        if (HasFatalFailure())
            return;
        // The lobby scene's atlases, as the scene change into it loads them.
        ASSERT_NE(ManagerHub::Atlas(), nullptr);
        Engine::Task<void> atlases =
            ManagerHub::Atlas()->OnStartChangeScene("StartUp", "LobbyScene");
        for (int i = 0; i < 10 && !atlases.IsDone(); ++i)
            loop.Tick();
        ASSERT_TRUE(atlases.IsDone());
        ASSERT_NE(UI(), nullptr);
        ASSERT_EQ(UI()->MainCanvas(), mainCanvas.Get()) << "the scene's canvas is the UI's";
    }

    // The shop page in the lobby's page area, entered as the UI manager enters every page when
    // the lobby scene has loaded.
    Quillmoor::Lobby::LobbyShopPopup* PlaceShopPage() {
        using namespace Quillmoor::Lobby;
        namespace Layout = LobbyLayout;
        Engine::GameObject* area = Engine::GameObject::Create("PageArea", mainCanvas.Get());
        auto* rect = Quillmoor::UI::TemplateKit::Stretch(*area);
        rect->SetOffsetMin({0.0f, Layout::PAGE_BOTTOM});
        rect->SetOffsetMax({0.0f, Layout::PAGE_TOP - Layout::SCREEN.y});
        auto* page = Quillmoor::Common::AddressableUtil::Instantiate<LobbyShopPopup>(
            LobbyShopPopup::UI_PROPERTY.addressableKey, area->transform());
        EXPECT_NE(page, nullptr);
        if (page != nullptr)
            page->OnEnter(std::any());
        loop.Tick();
        return page;
    }

    /// The result popup on screen, or null.
    static Quillmoor::Lobby::LobbyGachaResultPopup* ShownResults() {
        for (auto* popup :
             Engine::Object::FindObjectsOfType<Quillmoor::Lobby::LobbyGachaResultPopup>()) {
            if (popup->gameObject()->ActiveInHierarchy() &&
                popup->gameObject()->Parent() == UI()->MainCanvas())
                return popup;
        }
        return nullptr;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            loop.Tick();
    }
    /// Enough frames for the result popup to reveal ten slots.
    void WaitForReveal() { Frames(150); }

    /// Pointer input played through the real input phase and event system.
    std::shared_ptr<Engine::ScriptedInputSource> Script() {
        auto source = std::make_shared<Engine::ScriptedInputSource>();
        Engine::Input::SetSource(source);
        return source;
    }
    /// Frames from a show to the screen at full size: the first show instantiates the
    /// template on a later frame, and the UI manager scales it up one frame after the entry.
    static constexpr int SHOW_FRAMES = 4;
    /// Taps `point` (virtual-screen pixels) in the next frame and runs until what the tap
    /// shows is on screen.
    void Tap(Engine::Vector2 point) {
        if (!_script)
            _script = Script();
        _script->Tap(Engine::Time::UnscaledElapsedTime() + Engine::Loop::FIXED_DELTA_TIME, point);
        Frames(SHOW_FRAMES);
    }

    /// How often an effect started since the last Clear.
    static int Sounds(const std::string& clip) {
        int count = 0;
        for (const auto& event : Engine::AudioBackend::Main().Journal())
            count += event.kind == Engine::AudioEvent::Kind::PlayOneShot && event.clip == clip;
        return count;
    }

    /// Level and pieces of every card, characters then skills.
    static std::vector<std::pair<std::int32_t, std::pair<std::int32_t, std::int32_t>>> Growths() {
        std::vector<std::pair<std::int32_t, std::pair<std::int32_t, std::int32_t>>> out;
        for (const auto& [id, growth] : Save()->GetAllGrowthData())
            out.push_back({id, {growth->Level, growth->Piece}});
        return out;
    }

    static std::string ReadFile(const fs::path& path) {
        auto text = Engine::AtomicFile::Read(path);
        return text ? *text : std::string();
    }

    static Quillmoor::System::UIManager* UI() { return ManagerHub::UI(); }
    static Quillmoor::System::TutorialManager* Tutorial() { return ManagerHub::Tutorial(); }
    static const GachaData& Row(std::int32_t id) {
        return Tamsel::DataControl::GetData<GachaData>::Find(id);
    }

    Engine::Ref<Engine::GameObject> mainCanvas;
    Engine::Ref<Engine::GameObject> floatingCanvas;

private:
    // As the game's scene builder makes it: a root overlay canvas scaled to the reference
    // resolution, with the main and floating canvases stretched over it.
    void BuildSceneCanvas() {
        Engine::GameObject* root = Engine::GameObject::Create("RootCanvas");
        root->AddComponent<Engine::RectTransform>();
        auto* canvas = root->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::Canvas::RenderMode::ScreenSpaceOverlay);
        auto* scaler = root->AddComponent<Engine::CanvasScaler>();
        scaler->SetReferenceResolution(Quillmoor::System::UIManager::SetupResolution);
        scaler->SetMatchWidthOrHeight(0.0f);
        root->AddComponent<Engine::GraphicRaycaster>();
        mainCanvas = Quillmoor::UI::TemplateKit::Stretched(*root, "MainCanvas");
        floatingCanvas = Quillmoor::UI::TemplateKit::Stretched(*root, "FloatingCanvas");
        canvas->UpdateRootLayout();
    }

    std::shared_ptr<Engine::ScriptedInputSource> _script;
};

}  // namespace ShopTest
