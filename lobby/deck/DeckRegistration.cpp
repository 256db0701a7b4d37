/*
 * Registers the deck and growth screens first, then runs the template registrars one after another
 * until one fails.
 */
#include "lobby/deck/DeckRegistration.h"

#include "core/ui/UIScreenRegistry.h"
#include "lobby/deck/LobbyCharDeckPopup.h"
#include "lobby/deck/LobbySkillPopup.h"
#include "lobby/deck/templates/DeckTemplates.h"
#include "lobby/growth/LobbyCharGrowthPopup.h"
#include "lobby/growth/LobbySkillGrowthPopup.h"
#include "lobby/growth/templates/GrowthTemplates.h"

namespace Quillmoor::Lobby {

// Touches no assets and cannot report an error, so it can be called without an Assets object.
void RegisterDeckAndGrowthScreens() {
    UI::UIScreenRegistry::Register<LobbySkillPopup>();
    UI::UIScreenRegistry::Register<LobbyCharDeckPopup>();
    UI::UIScreenRegistry::Register<LobbyCharGrowthPopup>();
    UI::UIScreenRegistry::Register<LobbySkillGrowthPopup>();
}

Engine::Result<void> RegisterDeckAndGrowth(Engine::Assets& assets) {
    RegisterDeckAndGrowthScreens();
    using Registrar = Engine::Result<void> (*)(Engine::Assets&);
    // The registrars share one signature, so a new template only needs its function added to this
    // list.
    for (Registrar registrar :
         {&RegisterLobbySkillPopupTemplate, &RegisterLobbyCharDeckPopupTemplate,
          &RegisterSkillGrowthSlotTemplate, &RegisterCharGrowthSlotTemplate,
          &RegisterLobbyCharGrowthPopupTemplate, &RegisterLobbySkillGrowthPopupTemplate,
          &RegisterLevelSlotTemplate}) {
        // The first error is returned at once; whatever was registered before it stays registered.
        if (auto registered = registrar(assets); !registered)
            return registered;
    }
    return {};
}

}  // namespace Quillmoor::Lobby
