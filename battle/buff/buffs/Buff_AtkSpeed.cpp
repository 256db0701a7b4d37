/*
 * Raises or lowers the owner's attack-speed percent by the row value, once per stack, and skips an
 * owner without stats.
 */
#include "battle/buff/buffs/Buff_AtkSpeed.h"

#include "battle/unit/CharacterInGameStat.h"

namespace Quillmoor::Skill {

void Buff_AtkSpeed::OnApply() {
    if (auto* stat = OwnerStat())
        stat->SetAtkSpeedPercent(stat->AtkSpeedPercent() + SignedValue());
}

bool Buff_AtkSpeed::AddLifeTime(float dt) {
    return CountDown(dt);
}

// A debuff's signed value is negative, so two stacks of 0.2 add 0.4 back here.
void Buff_AtkSpeed::OnRemove() {
    if (auto* stat = OwnerStat())
        stat->SetAtkSpeedPercent(stat->AtkSpeedPercent() -
                                 SignedValue() * static_cast<float>(StackCount));
}

std::unique_ptr<IBuff> Buff_AtkSpeed::Clone() const {
    return std::make_unique<Buff_AtkSpeed>();
}

}  // namespace Quillmoor::Skill
