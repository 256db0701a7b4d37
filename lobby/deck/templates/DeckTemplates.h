// The deck pages' templates: "UI/LobbySkillPopup" (deck slots, selector, owned and not-owned
// grids), "UI/LobbyCharDeckPopup" (back button, preview slots, grids) and the card slots
// "UI/Slot_SkillGrowth" (with the focus item of TutorialFocusKeys::LOBBY_SKILL_GROWTH_SLOT)
// and "UI/Slot_CharGrowth". Deck slot 0 of the deck page carries LOBBY_DECK_SLOT_0.
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::Lobby {

Engine::Result<void> RegisterLobbySkillPopupTemplate(Engine::Assets& assets);
Engine::Result<void> RegisterLobbyCharDeckPopupTemplate(Engine::Assets& assets);
Engine::Result<void> RegisterSkillGrowthSlotTemplate(Engine::Assets& assets);
Engine::Result<void> RegisterCharGrowthSlotTemplate(Engine::Assets& assets);

}  // namespace Quillmoor::Lobby
