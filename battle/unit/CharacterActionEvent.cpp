#include "battle/unit/CharacterActionEvent.h"

namespace Quillmoor::Character {

void CharacterActionEvent::Setup(CharacterBase*) {}

void CharacterActionEvent::InvokeDieEvent(CharacterBase*) {}

}  // namespace Quillmoor::Character
