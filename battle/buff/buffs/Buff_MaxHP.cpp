/*
 * Shifts the owner's max-HP percent by the signed row value per application, as long as the owner
 * has stats.
 */
#include "battle/buff/buffs/Buff_MaxHP.h"

#include "battle/unit/CharacterInGameStat.h"

namespace Quillmoor::Skill {

void Buff_MaxHP::OnApply() {
    if (auto* stat = OwnerStat())
        stat->SetHPMaxPercent(stat->HPMaxPercent() + SignedValue());
}

bool Buff_MaxHP::AddLifeTime(float dt) {
    return CountDown(dt);
}

// StackCount still covers all applications, so two stacks of 0.25 lower the percent by 0.5.
void Buff_MaxHP::OnRemove() {
    if (auto* stat = OwnerStat())
        stat->SetHPMaxPercent(stat->HPMaxPercent() -
                              SignedValue() * static_cast<float>(StackCount));
}

std::unique_ptr<IBuff> Buff_MaxHP::Clone() const {
    return std::make_unique<Buff_MaxHP>();
}

}  // namespace Quillmoor::Skill
