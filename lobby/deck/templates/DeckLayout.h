// Where the deck pages' controls sit, in virtual-screen pixels from the bottom-left corner,
// as `quillmoor --script` takes them (see LobbyLayout.h). The card lists are grids: the card
// at position k of the owned list (characters first, in the save's order) sits at
// OwnedCardTap(k) while the list is not scrolled (a lesson switches scrolling off).
#pragma once
#include "engine/Vector2.h"

namespace Quillmoor::Lobby::DeckLayout {

/// Deck slot i of the deck page.
inline constexpr float DECK_SLOT_Y = 1620.0f;
inline constexpr float DECK_SLOT_PITCH = 170.0f;
inline constexpr float DECK_SLOT_FIRST_X = 115.0f;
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

/// The selector's close button.
inline constexpr Engine::Vector2 SELECTOR_CLOSE_TAP{980.0f, 1420.0f};
/// The character page's back button.
inline constexpr Engine::Vector2 CHAR_DECK_BACK_TAP{90.0f, 1740.0f};

}  // namespace Quillmoor::Lobby::DeckLayout
