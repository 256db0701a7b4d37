#include "battle/ui/InGameStageProgress.h"

namespace Quillmoor::InGame {

void InGameStageProgress::Initialize() {}

void InGameStageProgress::SetStageInfoSlots(int) {}

void InGameStageProgress::UpdateScore(int) {}

}  // namespace Quillmoor::InGame
