// The lobby's deck pages and growth popups as the game sets them up: the game's own tables
// (packed in the real table format into a temporary folder, optionally edited), a save folder,
// the hub with the real managers (data, atlas over stand-in art, save, sound, UI, localisation,
// tutorial), the screen scene's canvases, and the deck and growth screens and templates
// registered by the function the game calls. The deck page stands in the lobby's page area
// and the character page over the whole screen, both entered by the UI manager as a loaded
// lobby is.
//
// What the lobby screen and the toast would be (other features of the lobby) are stand-ins:
// a shell that records what the pages ask of it, and a toast screen registered under the
// toast's name that records what it was shown with.
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/atlas/AtlasDataBase.h"
#include "core/atlas/AtlasManager.h"
#include "core/data/BytesController.h"
#include "core/data/DataLoader.h"
#include "core/data/TableKey.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundType.h"
#include "core/sound/StandInAudioMixer.h"
#include "core/system/Debug.h"
#include "core/system/GameFlowManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIScreenRegistry.h"
#include "core/ui/templates/TemplateKit.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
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
#include "engine/ui/UiSystems.h"
#include "lobby/LobbyRegistration.h"
#include "lobby/deck/DeckRegistration.h"
#include "lobby/deck/LobbyCharDeckPopup.h"
#include "lobby/deck/LobbySkillPopup.h"
#include "lobby/shell/ILobbyShell.h"
#include "lobby/shell/templates/LobbyLayout.h"
#include "lobby/tutorial/TutorialManager.h"
#include "tests/core/data/GameDataFixture.h"

namespace DeckTest {

// Registered under the toast's screen name: what a refusal asked the toast to show.
class FloatingNotification final : public Quillmoor::UI::UIBase {
public:
    static constexpr Quillmoor::UI::UIPropertyAttribute UI_PROPERTY{Quillmoor::UI::UIType::Alert,
                                                                    "UI/DeckTest_Toast"};
    using NoticeData = std::pair<std::int32_t, float>;
    void OnEnter(const std::any& data) override {
        if (const auto* notice = std::any_cast<NoticeData>(&data))
            Shown().push_back(*notice);
    }
    static std::vector<NoticeData>& Shown() {
        static std::vector<NoticeData> shown;
        return shown;
    }
};

// What the lobby screen is to the pages: it records what they ask of it.
class FakeShell final : public Engine::Component, public Quillmoor::Lobby::ILobbyShell {
public:
    void MoveCharDeckUp() override { calls.push_back("up"); }
    void MoveCharDeckDown() override { calls.push_back("down"); }
    void SetActiveMenuSelector(bool isOn) override {
        menuShown = isOn;
        calls.push_back(isOn ? "menu on" : "menu off");
    }
    void CreateBG() override { calls.push_back("bg"); }
    Quillmoor::Lobby::IDeckPage* lobbySkillPopup() override { return deckPage.Get(); }
    Quillmoor::Lobby::IDeckPage* CharDeck() override { return charPage.Get(); }

    Engine::Ref<Quillmoor::Lobby::LobbySkillPopup> deckPage;
    Engine::Ref<Quillmoor::Lobby::LobbyCharDeckPopup> charPage;
    std::vector<std::string> calls;
    bool menuShown = true;
};

class DeckFixture : public GameDataTest::GameDataFixture {
protected:
    using Edits = std::map<std::string, std::function<void(nlohmann::json&)>>;
    static constexpr const char* MIXER_KEY = "Audio/MainMixer";
    static constexpr const char* ATLAS_DATA_BASE_KEY = "AtlasDataBase";

    void SetUp() override {
        GameDataFixture::SetUp();
        Engine::Platform::SetScreen(std::make_shared<Engine::HeadlessScreen>(1080, 1920));
        Engine::EnsureUiSystems();
        Engine::Tweens::SetTimeScale(1.0f);
        Quillmoor::Debug::SetEnabled(true);
        Engine::AudioBackend::Main().Clear();
        Quillmoor::System::GameFlowManager::ResetForTesting();
        FloatingNotification::Shown().clear();
        // The game's catalogue holds the templates once per run; the screens are listed anew.
        auto& main = Engine::Assets::Main();
        if (!main.IsValidKey(Quillmoor::Lobby::LobbySkillPopup::UI_PROPERTY.addressableKey)) {
            ASSERT_TRUE(Quillmoor::Lobby::RegisterLobby(main));
        }
        if (!main.IsValidKey(FloatingNotification::UI_PROPERTY.addressableKey)) {
            ASSERT_TRUE(main.RegisterTemplate(
                std::string(FloatingNotification::UI_PROPERTY.addressableKey),
                [](Engine::GameObject& root) { root.AddComponent<FloatingNotification>(); }));
        }
        Quillmoor::UI::UIScreenRegistry::ResetForTesting();
        Quillmoor::Lobby::RegisterDeckAndGrowthScreens();
        Quillmoor::UI::UIScreenRegistry::Register<FloatingNotification>();
    }

    void TearDown() override {
        Engine::Input::Reset();
        Engine::EventSystem::Current().Reset();
        Engine::Tweens::Clear();
        Quillmoor::UI::UIScreenRegistry::ResetForTesting();
        Quillmoor::System::GameFlowManager::ResetForTesting();
        Quillmoor::Debug::SetEnabled(false);
        Engine::AudioBackend::Main().Clear();
        Engine::Platform::SetScreen(nullptr);
        GameDataFixture::TearDown();
    }

    // The game's tables with `edits` applied (by table name, on the rows as JSON), packed
    // with the project's key, and data/settings, mounted in the test's catalogue.
    void MountTables(const Edits& edits = {}) {
        namespace fs = std::filesystem;
        auto key = Tamsel::Zqv::LoadTableKeyFile(ShippedData() / "settings" / "TableKey.json");
        ASSERT_TRUE(key) << key.Error();
        Tamsel::Zqv::BytesController::SetKeys(*key);
        const fs::path packed = folder.Path() / "packed";
        fs::create_directories(packed);
        for (const auto& entry : fs::directory_iterator(ShippedData() / "sheets")) {
            if (entry.path().extension() != ".json")
                continue;
            auto text = Engine::AtomicFile::Read(entry.path());
            ASSERT_TRUE(text) << text.Error();
            std::string json = *text;
            if (auto edit = edits.find(entry.path().stem().string()); edit != edits.end()) {
                nlohmann::json rows = nlohmann::json::parse(json);
                edit->second(rows);
                json = rows.dump();
            }
            auto bytes = Tamsel::Zqv::BytesController::PackTable(json);
            ASSERT_TRUE(bytes) << entry.path() << ": " << bytes.Error();
            ASSERT_TRUE(Engine::AtomicFile::Write(
                packed / (entry.path().stem().string() + ".bytes"),
                std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())));
        }
        ASSERT_TRUE(Tamsel::DataControl::DataLoader::MountTables(assets, packed));
        Engine::Assets::MountOptions options;
        options.withoutExtension = true;
        ASSERT_TRUE(assets.MountFolder(ShippedData() / "settings", options));
        RegisterStandIns();
    }

    // Art-less atlases and silent clips, as the game registers them until its art exists.
    void RegisterStandIns() {
        auto atlases = Engine::Settings::LoadFile<Quillmoor::System::AtlasDataBase>(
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
        ASSERT_TRUE(Quillmoor::System::RegisterStandInAudioMixer(assets, MIXER_KEY));
        for (int i = 0; i <= static_cast<int>(Quillmoor::System::SFX::SFX_Popup_Open); ++i) {
            const std::string clip =
                Quillmoor::System::SFXName(static_cast<Quillmoor::System::SFX>(i));
            ASSERT_TRUE(
                assets.RegisterAsset<Engine::AudioClip>(clip, Engine::AudioClip{.name = clip}));
        }
    }

    // The screen scene's canvases (as the game builds "LobbyScene"), then the hub with the
    // game's managers, then the lobby's atlases as the scene change loads them.
    void BootLobby() {
        using namespace Quillmoor::System;
        BuildCanvases();
        ASSERT_TRUE(ManagerHub::RegisterManager<DataManager>(
            [this](Engine::GameObject& object) -> Manager* {
                return object.AddComponent<DataManager>(assets);
            }));
        ASSERT_TRUE(ManagerHub::RegisterManager<AtlasManager>(
            [this](Engine::GameObject& object) -> Manager* {
                return object.AddComponent<AtlasManager>(assets);
            }));
        ASSERT_TRUE(ManagerHub::RegisterManager<SaveManager>());
        ASSERT_TRUE(ManagerHub::RegisterManager<SoundManager>(
            [this](Engine::GameObject& object) -> Manager* {
                return object.AddComponent<SoundManager>(assets);
            }));
        ASSERT_TRUE(ManagerHub::RegisterManager<UIManager>());
        ASSERT_TRUE(ManagerHub::RegisterManager<LocalizeManager>());
        ASSERT_TRUE(Quillmoor::Lobby::RegisterLobbyManagers());
        ManagerHub* hub = ManagerHub::Instance();
        ASSERT_NE(hub, nullptr);
        hub->audioMixerKey = MIXER_KEY;
        hub->atlasDataBaseKey = ATLAS_DATA_BASE_KEY;
        Engine::Task<void> init = hub->Initialize();
        Run(init);
        ASSERT_TRUE(init.IsDone());
        init.GetResult();
        GameFlowManager::Instance()->Initialize();
        Engine::Task<void> atlases =
            ManagerHub::Atlas()->OnStartChangeScene("StartUp", "LobbyScene");
        Run(atlases);
        ASSERT_TRUE(atlases.IsDone());
        atlases.GetResult();
        Engine::AudioBackend::Main().Clear();
    }

    // The deck page in the lobby's page area and the character page over the screen, under
    // the main canvas; the UI manager enters both as it does when the lobby has loaded. The
    // stand-in shell holds both.
    void PlacePages() {
        using Quillmoor::Lobby::LobbyLayout::PAGE_BOTTOM;
        using Quillmoor::Lobby::LobbyLayout::PAGE_TOP;
        Engine::GameObject* main = UI()->MainCanvas();
        ASSERT_NE(main, nullptr);
        Engine::GameObject* area = Quillmoor::UI::TemplateKit::Child(
            *main, "PageArea", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, PAGE_TOP - PAGE_BOTTOM},
            {0.0f, (PAGE_TOP + PAGE_BOTTOM) / 2.0f});
        auto deck = Engine::Assets::Main().Instantiate(
            Quillmoor::Lobby::LobbySkillPopup::UI_PROPERTY.addressableKey, area);
        ASSERT_TRUE(deck) << deck.Error();
        auto chars = Engine::Assets::Main().Instantiate(
            Quillmoor::Lobby::LobbyCharDeckPopup::UI_PROPERTY.addressableKey, main);
        ASSERT_TRUE(chars) << chars.Error();
        deckPage = (*deck)->GetComponent<Quillmoor::Lobby::LobbySkillPopup>();
        charPage = (*chars)->GetComponent<Quillmoor::Lobby::LobbyCharDeckPopup>();
        ASSERT_TRUE(deckPage);
        ASSERT_TRUE(charPage);
        shell = Engine::GameObject::Create("Lobby")->AddComponent<FakeShell>();
        shell->deckPage = deckPage.Get();
        shell->charPage = charPage.Get();
        Quillmoor::Lobby::ILobbyShell::Record(shell.Get());
        ASSERT_EQ(Quillmoor::Lobby::ILobbyShell::Instance(), shell.Get());
        RaiseCharPage(false);
        UI()->InitAllUIBase(std::any());
        Frames(1);
    }

    // Where the lobby keeps the character page: one screen below, or raised over the screen.
    void RaiseCharPage(bool raised) {
        auto* rect = dynamic_cast<Engine::RectTransform*>(charPage->transform());
        rect->SetAnchoredPosition({0.0f, raised ? 0.0f : -1920.0f});
    }

    void StartLobby(const Edits& edits = {}) {
        MountTables(edits);
        if (HasFatalFailure())
            return;
        BootLobby();
        if (HasFatalFailure())
            return;
        PlacePages();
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

    // A tap through the real input and event system, then a few frames.
    void TapAt(Engine::Vector2 point, int frames = 3) {
        auto source = std::make_shared<Engine::ScriptedInputSource>();
        source->Tap(Engine::Time::UnscaledElapsedTime() + Engine::Loop::FIXED_DELTA_TIME, point);
        Engine::Input::SetSource(source);
        Frames(frames);
    }

    static Quillmoor::System::UIManager* UI() { return Quillmoor::System::ManagerHub::UI(); }
    static Quillmoor::System::TutorialManager* Tutorial() {
        return Quillmoor::System::ManagerHub::Tutorial();
    }

    static std::vector<std::int32_t>& DeckList() { return *Save()->EquipDeckIds().Value(); }
    static std::shared_ptr<Quillmoor::System::GrowthData> Growth(std::int32_t id) {
        return Save()->GetGrowthData(id);
    }

    // How many times each effect sound started, in order.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> played;
        for (const auto& event : Engine::AudioBackend::Main().Journal()) {
            if (event.kind == Engine::AudioEvent::Kind::PlayOneShot)
                played.push_back(event.clip);
        }
        return played;
    }

    /// The visible popup of a screen type, or null.
    template <typename T>
    static T* Shown() {
        for (T* popup : Engine::Object::FindObjectsOfType<T>()) {
            if (popup->gameObject()->Parent() == UI()->MainCanvas())
                return popup;
        }
        return nullptr;
    }

    Engine::Ref<Quillmoor::Lobby::LobbySkillPopup> deckPage;
    Engine::Ref<Quillmoor::Lobby::LobbyCharDeckPopup> charPage;
    Engine::Ref<FakeShell> shell;

private:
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

}  // namespace DeckTest
