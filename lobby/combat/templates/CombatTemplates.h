// The combat page's templates: "UI/LobbyCombatPopup" (stage title with its shadow, the
// character button, the start button, the wanderers' parent) and "LobbyCharacterBase" (a
// wanderer: sprite group, animator with "Move", "Idle" and "Attack", and a 2D collider on its
// own transform so a touch finds it).
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"
#include "engine/Vector2.h"

namespace Quillmoor::Lobby {

/// Tap points, virtual-screen pixels from the bottom-left corner (see LobbyLayout.h).
inline constexpr Engine::Vector2 COMBAT_START_TAP{540.0f, 420.0f};
inline constexpr Engine::Vector2 COMBAT_CHARACTER_TAP{900.0f, 420.0f};

Engine::Result<void> RegisterLobbyCombatPopupTemplate(Engine::Assets& assets);
Engine::Result<void> RegisterLobbyCharacterTemplate(Engine::Assets& assets);

}  // namespace Quillmoor::Lobby
