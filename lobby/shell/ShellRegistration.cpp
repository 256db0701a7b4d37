/*
 * Makes the lobby's screens known and then puts the lobby on screen, in that order. RegisterShell
 * enters the screen classes in the screen registry and their templates in the given catalogue;
 * PlaceLobbyScreen instantiates the lobby by key from the main catalogue, so it fails unless that
 * catalogue already has the template.
 */
#include "lobby/shell/ShellRegistration.h"

#include <string>

#include "core/ui/UIScreenRegistry.h"
#include "lobby/combat/LobbyCombatPopup.h"
#include "lobby/combat/templates/CombatTemplates.h"
#include "lobby/shell/LobbyHeroPopup.h"
#include "lobby/shell/LobbyLevelPopup.h"
#include "lobby/shell/LobbyManager.h"
#include "lobby/shell/templates/LobbyTemplates.h"

namespace Quillmoor::Lobby {

Engine::Result<void> RegisterShell(Engine::Assets& assets) {
    UI::UIScreenRegistry::Register<LobbyManager>();
    UI::UIScreenRegistry::Register<LobbyHeroPopup>();
    UI::UIScreenRegistry::Register<LobbyLevelPopup>();
    UI::UIScreenRegistry::Register<LobbyCombatPopup>();
    using Registrar = Engine::Result<void> (*)(Engine::Assets&);
    for (Registrar registrar : {&RegisterLobbyManagerTemplate, &RegisterLobbyHeroPopupTemplate,
                                &RegisterLobbyLevelPopupTemplate, &RegisterLobbyCombatPopupTemplate,
                                &RegisterLobbyCharacterTemplate}) {
        // The first failure ends the loop and is returned. Nothing is rolled back: the screen
        // classes and the templates before it stay registered.
        if (auto registered = registrar(assets); !registered)
            return registered;
    }
    return {};
}

Engine::Result<void> PlaceLobbyScreen(Engine::GameObject& mainCanvas) {
    auto placed =
        Engine::Assets::Main().Instantiate(LobbyManager::UI_PROPERTY.addressableKey, &mainCanvas);
    if (!placed)
        return Engine::Result<void>::Fail("the lobby screen cannot be placed: " + placed.Error());
    return {};
}

}  // namespace Quillmoor::Lobby
