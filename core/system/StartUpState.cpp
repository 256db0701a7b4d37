/*
 * Logs entering and leaving the state; its update does nothing, whatever the time step.
 */
#include "core/system/StartUpState.h"

#include "core/system/Debug.h"

namespace Quillmoor::System {

void StartUpState::Enter() {
    Debug::Log("StartUpState OnEnter");
}
void StartUpState::Update(float) {}
void StartUpState::Exit() {
    Debug::Log("StartUpState OnExit");
}

}  // namespace Quillmoor::System
