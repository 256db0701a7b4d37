#include "battle/ui/StageInfoSlot.h"

namespace Quillmoor::InGame {

void StageInfoSlot::Setup(int) {}

}  // namespace Quillmoor::InGame
