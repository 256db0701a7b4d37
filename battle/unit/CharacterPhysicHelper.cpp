#include "battle/unit/CharacterPhysicHelper.h"

namespace Quillmoor::Character {

void CharacterPhysicHelper::AddForce(CharacterBase*, Engine::Vector3, float, float) {}

}  // namespace Quillmoor::Character
