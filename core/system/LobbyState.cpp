/*
 * Logs entering and leaving the lobby; the per-frame update does nothing.
 */
#include "core/system/LobbyState.h"

#include "core/system/Debug.h"

namespace Quillmoor::System {

void LobbyState::Enter() {
    Debug::Log("LobbyState OnEnter");
}
void LobbyState::Update(float) {}
void LobbyState::Exit() {
    Debug::Log("LobbyState OnExit");
}

}  // namespace Quillmoor::System
