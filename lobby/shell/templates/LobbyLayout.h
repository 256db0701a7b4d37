// Where the lobby screen's controls sit, in canvas units of the 1080 x 1920 reference screen,
// which are the virtual screen's pixels: tap points are measured from the bottom-left corner,
// as `quillmoor --script` takes them. The templates build from these numbers and a test taps
// each point through the event system, so a moved control cannot silently break a script.
#pragma once
#include "engine/Vector2.h"
#include "lobby/shell/LobbyMenuType.h"

namespace Quillmoor::Lobby::LobbyLayout {

inline constexpr Engine::Vector2 SCREEN{1080.0f, 1920.0f};

/// The menu bar along the bottom edge. Its buttons stand side by side (four closed ones of 200
/// and the open one of 280 fill the width); whichever is open, the tap point of button i lies
/// inside button i.
inline constexpr float MENU_BAR_HEIGHT = 200.0f;
inline constexpr float MENU_BUTTON_PITCH = SCREEN.x / 5.0f;
constexpr Engine::Vector2 MenuButtonTap(LobbyMenuType type) {
    return {MENU_BUTTON_PITCH * (static_cast<float>(type) + 0.5f), MENU_BAR_HEIGHT / 2.0f};
}

/// The counters' band along the top edge.
inline constexpr float TOP_BAR_HEIGHT = 120.0f;
/// The page area between the bars.
inline constexpr float PAGE_BOTTOM = MENU_BAR_HEIGHT;
inline constexpr float PAGE_TOP = SCREEN.y - TOP_BAR_HEIGHT;

}  // namespace Quillmoor::Lobby::LobbyLayout
