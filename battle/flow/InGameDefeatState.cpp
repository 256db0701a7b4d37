#include "battle/flow/InGameDefeatState.h"

namespace Quillmoor::InGame {

void InGameDefeatState::Enter() {}

}  // namespace Quillmoor::InGame
