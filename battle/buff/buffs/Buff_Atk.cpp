/*
 * Adds the signed row value to the owner's attack percent per stack, and does nothing when the
 * owner has no stats.
 */
#include "battle/buff/buffs/Buff_Atk.h"

#include "battle/unit/CharacterInGameStat.h"

namespace Quillmoor::Skill {

void Buff_Atk::OnApply() {
    if (auto* stat = OwnerStat())
        stat->SetAtkPercent(stat->AtkPercent() + SignedValue());
}

bool Buff_Atk::AddLifeTime(float dt) {
    return CountDown(dt);
}

// Three stacks of 0.1 are taken back as one 0.3.
void Buff_Atk::OnRemove() {
    if (auto* stat = OwnerStat())
        stat->SetAtkPercent(stat->AtkPercent() - SignedValue() * static_cast<float>(StackCount));
}

std::unique_ptr<IBuff> Buff_Atk::Clone() const {
    return std::make_unique<Buff_Atk>();
}

}  // namespace Quillmoor::Skill
