// The "UI/LobbyGachaResultPopup" template: a dim, a grid for the result slots ("UI/Slot_Fade"
// instances), the skip-and-close button with the focus item of
// TutorialFocusKeys::LOBBY_GACHA_RESULT (the popup as condition), and an animator whose enter
// state "UI_Gacha_Result_Popup_Enter" calls OnAnimCreateSlots partway through.
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"
#include "engine/Vector2.h"

namespace Quillmoor::Lobby {

/// Seconds of the enter animation and the time of its reveal event.
inline constexpr float GACHA_RESULT_ENTER_LENGTH = 0.4f;
inline constexpr float GACHA_RESULT_CREATE_SLOTS_TIME = 0.3f;
/// Tap point, virtual-screen pixels from the bottom-left corner.
inline constexpr Engine::Vector2 GACHA_RESULT_SKIP_AND_CLOSE_TAP{540.0f, 300.0f};

/// The result grid: rows of up to GACHA_RESULT_COLUMNS slots, each row centred, the rows
/// centred on the grid's middle.
inline constexpr int GACHA_RESULT_COLUMNS = 5;
inline constexpr Engine::Vector2 GACHA_RESULT_SLOT_PITCH{190.0f, 210.0f};
/// Where slot `index` of `count` sits, relative to the grid's middle.
constexpr Engine::Vector2 GachaResultSlotPosition(int index, int count) {
    const int rows = count <= 0 ? 1 : (count + GACHA_RESULT_COLUMNS - 1) / GACHA_RESULT_COLUMNS;
    const int row = index / GACHA_RESULT_COLUMNS;
    const int inRow = row < rows - 1 ? GACHA_RESULT_COLUMNS : count - row * GACHA_RESULT_COLUMNS;
    const int column = index % GACHA_RESULT_COLUMNS;
    return {(static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) *
                GACHA_RESULT_SLOT_PITCH.x,
            (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) *
                GACHA_RESULT_SLOT_PITCH.y};
}

Engine::Result<void> RegisterLobbyGachaResultPopupTemplate(Engine::Assets& assets);

}  // namespace Quillmoor::Lobby
