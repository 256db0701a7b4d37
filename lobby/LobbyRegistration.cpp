#include "lobby/LobbyRegistration.h"

#include "core/system/ManagerHub.h"
#include "lobby/tutorial/TutorialManager.h"

namespace Quillmoor::Lobby {

bool RegisterLobbyManagers() {
    return System::ManagerHub::RegisterManager<System::TutorialManager>();
}

}  // namespace Quillmoor::Lobby
