// What the composition root calls before the boot to give the hub the managers of the lobby,
// progression and tutorial, beside the runtime core's:
//
//   Quillmoor::System::RegisterCoreManagers();
//   Quillmoor::Lobby::RegisterLobbyManagers();
#pragma once

namespace Quillmoor::Lobby {

/// Lists the tutorial manager in the hub. False when it was listed already (logged).
bool RegisterLobbyManagers();

}  // namespace Quillmoor::Lobby
