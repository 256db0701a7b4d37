#include "battle/buff/buffs/Buff_MoveSpeed.h"

namespace Quillmoor::Skill {

void Buff_MoveSpeed::OnApply() {}

bool Buff_MoveSpeed::AddLifeTime(float) {
    return false;
}

void Buff_MoveSpeed::OnRemove() {}

std::unique_ptr<IBuff> Buff_MoveSpeed::Clone() const {
    return std::make_unique<Buff_MoveSpeed>();
}

}  // namespace Quillmoor::Skill
