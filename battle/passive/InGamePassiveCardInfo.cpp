#include "battle/passive/InGamePassiveCardInfo.h"

namespace Quillmoor::InGame {

void InGamePassiveCardInfo::Initialize() {}

void InGamePassiveCardInfo::OnAddPassiveCard(int) {}

void InGamePassiveCardInfo::Clear() {}

}  // namespace Quillmoor::InGame
