#include "battle/unit/kinds/Minion_13201.h"

namespace Quillmoor::Character {

void Minion_13201::Hit(IAttacker*, float) {}

void Minion_13201::ChangeBodyColor() {}

}  // namespace Quillmoor::Character
