// The lobby screen's templates. "UI/LobbyManager" builds the top bar (counters), the menu bar
// with its five buttons, and under its page area one instance of each page template in
// LobbyMenuType order ("UI/LobbyShopPopup", "UI/LobbySkillPopup", "UI/LobbyCombatPopup",
// "UI/LobbyHeroPopup", "UI/LobbyLevelPopup"), then the character page "UI/LobbyCharDeckPopup".
// Pages are instantiated by key, so the lobby builds whether or not a page's code is linked;
// a key the catalogue lacks is logged and its page left out. The menu buttons of Shop and
// Skill carry the lessons' focus items; Hero and Level are locked (texts 20011, 20012).
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::Lobby {

Engine::Result<void> RegisterLobbyManagerTemplate(Engine::Assets& assets);
Engine::Result<void> RegisterLobbyHeroPopupTemplate(Engine::Assets& assets);
Engine::Result<void> RegisterLobbyLevelPopupTemplate(Engine::Assets& assets);

}  // namespace Quillmoor::Lobby
