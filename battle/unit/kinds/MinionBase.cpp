#include "battle/unit/kinds/MinionBase.h"

namespace Quillmoor::Character {

MinionBase::MinionBase() = default;

void MinionBase::Move(Engine::Vector3) {}

void MinionBase::Die(IAttacker*) {}

void MinionBase::Release() {}

}  // namespace Quillmoor::Character
