// What the composition root calls before the boot to give the game the lobby, progression and
// tutorial: the hub's tutorial manager beside the runtime core's managers, then every screen
// class and template of the lobby:
//
//   Quillmoor::System::RegisterCoreManagers();
//   Quillmoor::Lobby::RegisterLobbyManagers();
//   if (auto lobby = Quillmoor::Lobby::RegisterLobby(assets); !lobby) return lobby;
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::Lobby {

/// Lists the tutorial manager in the hub. An error naming it when it was listed already.
Engine::Result<void> RegisterLobbyManagers();

/// The screens and templates of each lobby feature, in this order: the tutorial and the toast
/// (System::RegisterTutorial), the lobby screen and combat page (RegisterShell), the deck pages
/// and growth popups (RegisterDeckAndGrowth), the shop and draw results (RegisterShop). An
/// error when a key is already taken.
Engine::Result<void> RegisterLobby(Engine::Assets& assets);

}  // namespace Quillmoor::Lobby
