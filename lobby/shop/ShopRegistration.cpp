/*
 * Registers both screen classes first, then their templates, and returns the first template error.
 */
#include "lobby/shop/ShopRegistration.h"

#include "core/ui/UIScreenRegistry.h"
#include "lobby/gacha/LobbyGachaResultPopup.h"
#include "lobby/gacha/templates/GachaResultTemplate.h"
#include "lobby/shop/LobbyShopPopup.h"
#include "lobby/shop/templates/ShopTemplates.h"

namespace Quillmoor::Lobby {

void RegisterShopScreens() {
    UI::UIScreenRegistry::Register<LobbyShopPopup>();
    UI::UIScreenRegistry::Register<LobbyGachaResultPopup>();
}

Engine::Result<void> RegisterShop(Engine::Assets& assets) {
    RegisterShopScreens();
    // On an error here the result popup's template is not registered, while both screen classes
    // stay registered.
    if (auto shop = RegisterLobbyShopPopupTemplate(assets); !shop)
        return shop;
    return RegisterLobbyGachaResultPopupTemplate(assets);
}

}  // namespace Quillmoor::Lobby
