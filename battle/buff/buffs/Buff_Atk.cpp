#include "battle/buff/buffs/Buff_Atk.h"

namespace Quillmoor::Skill {

void Buff_Atk::OnApply() {}

bool Buff_Atk::AddLifeTime(float) {
    return false;
}

void Buff_Atk::OnRemove() {}

std::unique_ptr<IBuff> Buff_Atk::Clone() const {
    return std::make_unique<Buff_Atk>();
}

}  // namespace Quillmoor::Skill
