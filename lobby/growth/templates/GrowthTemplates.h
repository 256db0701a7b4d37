// The growth popups' templates: "UI/LobbyCharGrowthPopup" (with the focus item of
// TutorialFocusKeys::LOBBY_CHAR_GROWTH_EQUIP on its equip button, the popup as condition),
// "UI/LobbySkillGrowthPopup" and the ladder rung "UI/Slot_Level".
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"
#include "engine/Vector2.h"

namespace Quillmoor::Lobby {

/// Tap points of both popups, virtual-screen pixels from the bottom-left corner.
inline constexpr Engine::Vector2 GROWTH_CLOSE_TAP{960.0f, 1640.0f};
inline constexpr Engine::Vector2 GROWTH_EQUIP_TAP{320.0f, 420.0f};
/// The upgrade and cannot-upgrade buttons share a place; at most one shows.
inline constexpr Engine::Vector2 GROWTH_UPGRADE_TAP{760.0f, 420.0f};

Engine::Result<void> RegisterLobbyCharGrowthPopupTemplate(Engine::Assets& assets);
Engine::Result<void> RegisterLobbySkillGrowthPopupTemplate(Engine::Assets& assets);
Engine::Result<void> RegisterLevelSlotTemplate(Engine::Assets& assets);

}  // namespace Quillmoor::Lobby
