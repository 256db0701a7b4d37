// What the composition root (and a test fixture) calls for the shop and the draw results: the
// screen classes LobbyShopPopup and LobbyGachaResultPopup and their templates.
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::Lobby {

/// An error when a key is already taken.
Engine::Result<void> RegisterShop(Engine::Assets& assets);
/// The screen classes alone (listing them again changes nothing).
void RegisterShopScreens();

}  // namespace Quillmoor::Lobby
