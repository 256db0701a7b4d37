#include "battle/buff/buffs/Buff_HPRecovery.h"

namespace Quillmoor::Skill {

void Buff_HPRecovery::SetData(int, Quillmoor::Character::CharacterBase*) {}

void Buff_HPRecovery::OnApply() {}

bool Buff_HPRecovery::AddLifeTime(float) {
    return false;
}

std::unique_ptr<IBuff> Buff_HPRecovery::Clone() const {
    return std::make_unique<Buff_HPRecovery>();
}

}  // namespace Quillmoor::Skill
