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

Engine::Result<void> RegisterLobbyGachaResultPopupTemplate(Engine::Assets& assets);

}  // namespace Quillmoor::Lobby
