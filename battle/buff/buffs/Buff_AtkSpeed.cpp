#include "battle/buff/buffs/Buff_AtkSpeed.h"

namespace Quillmoor::Skill {

void Buff_AtkSpeed::OnApply() {}

bool Buff_AtkSpeed::AddLifeTime(float) {
    return false;
}

void Buff_AtkSpeed::OnRemove() {}

std::unique_ptr<IBuff> Buff_AtkSpeed::Clone() const {
    return std::make_unique<Buff_AtkSpeed>();
}

}  // namespace Quillmoor::Skill
