#include "battle/flow/InGameWinState.h"

namespace Quillmoor::InGame {

void InGameWinState::Enter() {}

void InGameWinState::GoNextWave() {}

}  // namespace Quillmoor::InGame
