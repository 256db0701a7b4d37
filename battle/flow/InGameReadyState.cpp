#include "battle/flow/InGameReadyState.h"

namespace Quillmoor::InGame {

void InGameReadyState::Enter() {}

void InGameReadyState::Exit() {}

void InGameReadyState::CheckCreateBossPopup() {}

}  // namespace Quillmoor::InGame
