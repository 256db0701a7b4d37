// Where the deck pages' controls sit, in virtual-screen pixels from the bottom-left corner,
// as `quillmoor --script` takes them (see LobbyLayout.h). The card lists are grids: the card
// at position k of the owned list (characters first, in the save's order) sits at
// OwnedCardTap(k) while the list is not scrolled (a lesson switches scrolling off).
//
// The points hold while the deck page fills the lobby's page area (LobbyLayout::PAGE_BOTTOM
// to PAGE_TOP, the whole width) and the character page the whole screen, raised.
#pragma once
#include "engine/Vector2.h"
#include "lobby/shell/templates/LobbyLayout.h"

namespace Quillmoor::Lobby::DeckLayout {

/// The deck page's bottom-left corner on the screen.
inline constexpr Engine::Vector2 DECK_PAGE_ORIGIN{0.0f, LobbyLayout::PAGE_BOTTOM};

/// Deck slot i of the deck page.
inline constexpr int DECK_SLOT_COUNT = 6;
inline constexpr float DECK_SLOT_Y = 1620.0f;
inline constexpr float DECK_SLOT_PITCH = 170.0f;
inline constexpr float DECK_SLOT_FIRST_X = 115.0f;
inline constexpr Engine::Vector2 DECK_SLOT_SIZE{150.0f, 180.0f};
constexpr Engine::Vector2 DeckSlotTap(int index) {
    return {DECK_SLOT_FIRST_X + DECK_SLOT_PITCH * static_cast<float>(index), DECK_SLOT_Y};
}

/// The owned cards' grid.
inline constexpr int GRID_COLUMNS = 5;
inline constexpr float GRID_PITCH_X = 200.0f;
inline constexpr float GRID_PITCH_Y = 230.0f;
inline constexpr Engine::Vector2 GRID_FIRST{140.0f, 1360.0f};
constexpr Engine::Vector2 OwnedCardTap(int position) {
    return {GRID_FIRST.x + GRID_PITCH_X * static_cast<float>(position % GRID_COLUMNS),
            GRID_FIRST.y - GRID_PITCH_Y * static_cast<float>(position / GRID_COLUMNS)};
}

/// A card of the lists, and the lists' headers above each grid.
inline constexpr Engine::Vector2 CARD_SIZE{180.0f, 210.0f};
inline constexpr float LIST_HEADER_HEIGHT = 40.0f;
inline constexpr float LIST_SPACING = 5.0f;
/// The top of the deck page's card list (the owned header sits right under it).
inline constexpr float CARD_LIST_TOP =
    GRID_FIRST.y + CARD_SIZE.y / 2.0f + LIST_SPACING + LIST_HEADER_HEIGHT;

/// The selector's close button, and its display of the card to equip.
inline constexpr Engine::Vector2 SELECTOR_CLOSE_TAP{980.0f, 1420.0f};
inline constexpr Engine::Vector2 SELECTED_CARD{540.0f, 1150.0f};

/// The character page's back button.
inline constexpr Engine::Vector2 CHAR_DECK_BACK_TAP{90.0f, 1740.0f};

/// The character page's preview of the deck's first entries.
inline constexpr int CHAR_PREVIEW_COUNT = 3;
inline constexpr float CHAR_PREVIEW_Y = 1480.0f;
inline constexpr float CHAR_PREVIEW_PITCH = 270.0f;
inline constexpr float CHAR_PREVIEW_FIRST_X = 270.0f;
inline constexpr Engine::Vector2 CHAR_PREVIEW_SIZE{220.0f, 260.0f};
constexpr Engine::Vector2 CharPreviewTap(int index) {
    return {CHAR_PREVIEW_FIRST_X + CHAR_PREVIEW_PITCH * static_cast<float>(index), CHAR_PREVIEW_Y};
}

/// The character page's owned characters, a grid like the deck page's.
inline constexpr Engine::Vector2 CHAR_GRID_FIRST{140.0f, 1170.0f};
constexpr Engine::Vector2 OwnedCharacterTap(int position) {
    return {CHAR_GRID_FIRST.x + GRID_PITCH_X * static_cast<float>(position % GRID_COLUMNS),
            CHAR_GRID_FIRST.y - GRID_PITCH_Y * static_cast<float>(position / GRID_COLUMNS)};
}
inline constexpr float CHAR_LIST_TOP =
    CHAR_GRID_FIRST.y + CARD_SIZE.y / 2.0f + LIST_SPACING + LIST_HEADER_HEIGHT;

/// The character page's selector (nothing in the lobby opens it).
inline constexpr Engine::Vector2 CHAR_SELECTOR_CLOSE_TAP{980.0f, 1300.0f};
inline constexpr Engine::Vector2 CHAR_SELECTED_CARD{540.0f, 1050.0f};

}  // namespace Quillmoor::Lobby::DeckLayout
