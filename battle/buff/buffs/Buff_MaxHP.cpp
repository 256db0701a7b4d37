#include "battle/buff/buffs/Buff_MaxHP.h"

namespace Quillmoor::Skill {

void Buff_MaxHP::OnApply() {}

bool Buff_MaxHP::AddLifeTime(float) {
    return false;
}

void Buff_MaxHP::OnRemove() {}

std::unique_ptr<IBuff> Buff_MaxHP::Clone() const {
    return std::make_unique<Buff_MaxHP>();
}

}  // namespace Quillmoor::Skill
