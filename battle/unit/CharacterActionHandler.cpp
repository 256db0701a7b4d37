#include "battle/unit/CharacterActionHandler.h"

namespace Quillmoor::Character {

void CharacterActionHandler::SetupCombat() {}

void CharacterActionHandler::ExecuteCombat(float) {}

}  // namespace Quillmoor::Character
