// What the composition root (and a test fixture) calls for the lobby screen and the combat
// page: the screen classes LobbyManager, LobbyHeroPopup, LobbyLevelPopup and LobbyCombatPopup,
// their templates and the wanderer's, and the lobby screen's place in "LobbyScene".
#pragma once
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Result.h"

namespace Quillmoor::Lobby {

/// An error when a key is already taken.
Engine::Result<void> RegisterShell(Engine::Assets& assets);

/// Puts an instance of "UI/LobbyManager" under the scene's main canvas (the lobby scene's
/// builder calls it); the UI manager enters it and its pages once the scene has loaded.
Engine::Result<void> PlaceLobbyScreen(Engine::GameObject& mainCanvas);

}  // namespace Quillmoor::Lobby
