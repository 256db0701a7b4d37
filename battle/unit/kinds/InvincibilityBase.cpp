#include "battle/unit/kinds/InvincibilityBase.h"

namespace Quillmoor::Character {

InvincibilityBase::InvincibilityBase() = default;

void InvincibilityBase::Initialize(int, CharacterTeam) {}

void InvincibilityBase::Release() {}

}  // namespace Quillmoor::Character
