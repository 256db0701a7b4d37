// What the lobby and the growth popups ask of a deck page (the deck page and the character
// page), so neither needs the other's class: the growth popups open the deck page's selector
// through it and the combat page refreshes the character page through it.
#pragma once
#include <cstdint>

namespace Quillmoor::Lobby {

class IDeckPage {
public:
    virtual ~IDeckPage() = default;
    /// Redraws the deck slots and the card slots from the save data (a card drawn or levelled
    /// since moves list) and closes the selector.
    virtual void Refresh() = 0;
    /// Opens the selector for card `selectedId`: the card list hides and the deck slots become
    /// tappable; the next tap puts the card into that slot and saves.
    virtual void OpenSelector(std::int32_t selectedId) = 0;
};

}  // namespace Quillmoor::Lobby
