// The lobby screen as "LobbyScene" has it: the deck fixture's booted game (the game's tables,
// the real managers, the screen scene's canvases, a toast that records what it was shown
// with), the lobby's screens and templates registered by the function the game calls, and the
// lobby screen placed under the main canvas by the scene's own call, then entered by the UI
// manager as a loaded scene is.
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "battle/vfx/VFXManager.h"
#include "battle/vfx/templates/VFXTemplates.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIScreenRegistry.h"
#include "engine/ui/RectTransform.h"
#include "lobby/combat/LobbyCombatPopup.h"
#include "lobby/gacha/LobbyGachaResultPopup.h"
#include "lobby/shell/LobbyHeroPopup.h"
#include "lobby/shell/LobbyLevelPopup.h"
#include "lobby/shell/LobbyManager.h"
#include "lobby/shell/ShellRegistration.h"
#include "lobby/shop/LobbyShopPopup.h"
#include "lobby/tutorial/TutorialPopup.h"
#include "tests/lobby/deck/DeckFixture.h"

namespace ShellTest {

class ShellFixture : public DeckTest::DeckFixture {
protected:
    void SetUp() override {
        DeckFixture::SetUp();
        using Quillmoor::UI::UIScreenRegistry;
        UIScreenRegistry::Register<Quillmoor::Lobby::LobbyManager>();
        UIScreenRegistry::Register<Quillmoor::Lobby::LobbyHeroPopup>();
        UIScreenRegistry::Register<Quillmoor::Lobby::LobbyLevelPopup>();
        UIScreenRegistry::Register<Quillmoor::Lobby::LobbyCombatPopup>();
        UIScreenRegistry::Register<Quillmoor::Lobby::LobbyShopPopup>();
        UIScreenRegistry::Register<Quillmoor::Lobby::LobbyGachaResultPopup>();
        UIScreenRegistry::Register<Quillmoor::System::TutorialPopup>();
    }

    void TearDown() override {
        Quillmoor::Lobby::LobbyMenuButton::ResetChanging();
        DeckFixture::TearDown();
    }

    /// Boots the game, sets whether the tutorial is cleared, places the lobby and enters it.
    void OpenLobby(bool tutorialCleared = true, std::int32_t group = 4, bool withEffects = false) {
        if (withEffects) {
            // The battle's effects manager and its effect templates, as the game has them.
            if (!Engine::Assets::Main().IsValidKey(
                    Quillmoor::Lobby::LobbyManager::TOUCH_EFFECT_KEY)) {
                ASSERT_TRUE(Quillmoor::System::VFXTemplates::Register(Engine::Assets::Main()));
            }
            ASSERT_TRUE(
                Quillmoor::System::ManagerHub::RegisterManager<Quillmoor::System::VFXManager>());
        }
        MountTables();
        if (HasFatalFailure())
            return;
        for (int i = 0; i <= static_cast<int>(Quillmoor::System::BGM::BGM_OutGame); ++i) {
            const std::string clip =
                Quillmoor::System::BGMName(static_cast<Quillmoor::System::BGM>(i));
            ASSERT_TRUE(
                assets.RegisterAsset<Engine::AudioClip>(clip, Engine::AudioClip{.name = clip}));
        }
        BootLobby();
        if (HasFatalFailure())
            return;
        Tutorial()->SetIsClearTutorial(tutorialCleared);
        Tutorial()->SetCurrentTutorialGroup(group);
        PlaceLobby();
    }

    /// A lobby screen placed under the main canvas and entered as the loaded scene's screens.
    void PlaceLobby() {
        ASSERT_TRUE(Quillmoor::Lobby::PlaceLobbyScreen(*UI()->MainCanvas()));
        UI()->InitAllUIBase(std::any());
        Frames(1);
        lobby = Quillmoor::Lobby::LobbyManager::Instance();
        ASSERT_TRUE(lobby);
    }

    Quillmoor::Lobby::LobbyMenuSelector* Menu() const { return lobby->Menu(); }
    Quillmoor::Lobby::LobbyMenuButton* Button(Quillmoor::Lobby::LobbyMenuType type) const {
        return Menu()->Button(type);
    }
    static Engine::RectTransform* RectOf(Engine::Component* component) {
        return dynamic_cast<Engine::RectTransform*>(component->transform());
    }

    Engine::Ref<Quillmoor::Lobby::LobbyManager> lobby;
};

}  // namespace ShellTest
