/*
 * Counts its lifetime down through the base and leaves the owner's stats untouched, stacks
 * included.
 */
#include "battle/buff/buffs/Buff_None.h"

namespace Quillmoor::Skill {

void Buff_None::OnApply() {}

bool Buff_None::AddLifeTime(float dt) {
    return CountDown(dt);
}

void Buff_None::OnRemove() {}

std::unique_ptr<IBuff> Buff_None::Clone() const {
    return std::make_unique<Buff_None>();
}

}  // namespace Quillmoor::Skill
