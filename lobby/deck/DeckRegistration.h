// What the composition root (and a test fixture) calls for the deck pages and the growth
// popups: the screen classes LobbySkillPopup, LobbyCharDeckPopup, LobbyCharGrowthPopup and
// LobbySkillGrowthPopup, their templates and the slot templates "UI/Slot_SkillGrowth",
// "UI/Slot_CharGrowth" and "UI/Slot_Level".
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::Lobby {

/// The screen classes, then the templates. An error when a key is already taken.
Engine::Result<void> RegisterDeckAndGrowth(Engine::Assets& assets);
/// The four screen classes alone (a class listed twice is kept once).
void RegisterDeckAndGrowthScreens();

}  // namespace Quillmoor::Lobby
