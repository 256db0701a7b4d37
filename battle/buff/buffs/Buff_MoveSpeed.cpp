/*
 * Changes the owner's move-speed percent by the signed row value for each stack, if its stats can
 * be reached.
 */
#include "battle/buff/buffs/Buff_MoveSpeed.h"

#include "battle/unit/CharacterInGameStat.h"

namespace Quillmoor::Skill {

void Buff_MoveSpeed::OnApply() {
    if (auto* stat = OwnerStat())
        stat->SetMoveSpeedPercent(stat->MoveSpeedPercent() + SignedValue());
}

bool Buff_MoveSpeed::AddLifeTime(float dt) {
    return CountDown(dt);
}

// The product mirrors the applications: a debuff of 0.3 applied twice gave -0.6 and returns 0.6.
void Buff_MoveSpeed::OnRemove() {
    if (auto* stat = OwnerStat())
        stat->SetMoveSpeedPercent(stat->MoveSpeedPercent() -
                                  SignedValue() * static_cast<float>(StackCount));
}

std::unique_ptr<IBuff> Buff_MoveSpeed::Clone() const {
    return std::make_unique<Buff_MoveSpeed>();
}

}  // namespace Quillmoor::Skill
