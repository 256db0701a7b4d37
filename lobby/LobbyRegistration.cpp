/*
 * Lists the tutorial manager in the hub, then registers the screens and templates of the four
 * lobby features one after another, passing any error back to the caller.
 */
#include "lobby/LobbyRegistration.h"

#include <string>
#include <vector>

#include "core/system/ManagerHub.h"
#include "core/system/ManagerRegistration.h"
#include "lobby/deck/DeckRegistration.h"
#include "lobby/shell/ShellRegistration.h"
#include "lobby/shop/ShopRegistration.h"
#include "lobby/tutorial/TutorialManager.h"
#include "lobby/tutorial/TutorialRegistration.h"

namespace Quillmoor::Lobby {

Engine::Result<void> RegisterLobbyManagers() {
    std::vector<std::string> refused;
    if (!System::ManagerHub::RegisterManager<System::TutorialManager>())
        refused.push_back(System::SimpleTypeName<System::TutorialManager>());
    return System::RefusedManagers(refused);
}

// The first failure ends the chain and nothing here undoes earlier steps: when the deck step
// fails, the tutorial and shell registrations have already run and the shop's never does.
Engine::Result<void> RegisterLobby(Engine::Assets& assets) {
    if (auto tutorial = System::RegisterTutorial(assets); !tutorial)
        return tutorial;
    if (auto shell = RegisterShell(assets); !shell)
        return shell;
    if (auto deck = RegisterDeckAndGrowth(assets); !deck)
        return deck;
    if (auto shop = RegisterShop(assets); !shop)
        return shop;
    return Engine::Ok();
}

}  // namespace Quillmoor::Lobby
