#include "battle/pickup/CollectViewBase.h"

namespace Quillmoor::InGame {

void CollectViewBase::OnDisable() {}

}  // namespace Quillmoor::InGame
