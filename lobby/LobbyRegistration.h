// What the composition root calls before the boot to give the hub the managers of the lobby,
// progression and tutorial, beside the runtime core's:
//
//   Quillmoor::System::RegisterCoreManagers();
//   Quillmoor::Lobby::RegisterLobbyManagers();
#pragma once
#include "engine/Result.h"

namespace Quillmoor::Lobby {

/// Lists the tutorial manager in the hub. An error naming it when it was listed already.
Engine::Result<void> RegisterLobbyManagers();

}  // namespace Quillmoor::Lobby
