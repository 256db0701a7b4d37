// The shop page's template "UI/LobbyShopPopup": two package panels, each with an x1 and an
// x10 price button, over a vertical scroll view on the page's root (the lobby switches it off
// during the lessons). The character package's x10 button carries the focus item of
// TutorialFocusKeys::LOBBY_SHOP_CHARACTER_X10. Prices and currencies are the template's; the
// tutorial's ten-draw must be affordable for a new player (SaveManager::NEW_USER_GOLD), which
// a test checks, since the lesson waits on that press.
#pragma once
#include <cstdint>

#include "core/data/SheetEnums.h"
#include "engine/Assets.h"
#include "engine/Result.h"
#include "engine/Vector2.h"

namespace Quillmoor::Lobby {

struct ShopPrice {
    Tamsel::Zqv::ItemType currency;
    std::int32_t price;
};
inline constexpr ShopPrice CHARACTER_X1_PRICE{Tamsel::Zqv::ItemType::Gold, 200};
inline constexpr ShopPrice CHARACTER_X10_PRICE{Tamsel::Zqv::ItemType::Gold, 1500};
inline constexpr ShopPrice SKILL_X1_PRICE{Tamsel::Zqv::ItemType::Dia, 30};
inline constexpr ShopPrice SKILL_X10_PRICE{Tamsel::Zqv::ItemType::Dia, 270};

/// Tap points, virtual-screen pixels from the bottom-left corner (see LobbyLayout.h), while
/// the page fills the lobby's page area (LobbyLayout::PAGE_BOTTOM to PAGE_TOP, full width) and
/// is the page on screen. Each package's buttons share a row; its panel stands above them.
inline constexpr Engine::Vector2 CHARACTER_X1_TAP{300.0f, 1080.0f};
inline constexpr Engine::Vector2 CHARACTER_X10_TAP{780.0f, 1080.0f};
inline constexpr Engine::Vector2 SKILL_X1_TAP{300.0f, 480.0f};
inline constexpr Engine::Vector2 SKILL_X10_TAP{780.0f, 480.0f};

Engine::Result<void> RegisterLobbyShopPopupTemplate(Engine::Assets& assets);

}  // namespace Quillmoor::Lobby
