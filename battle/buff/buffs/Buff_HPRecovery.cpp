#include "battle/buff/buffs/Buff_HPRecovery.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/unit/CharacterBase.h"
#include "battle/unit/CharacterInGameStat.h"

namespace Quillmoor::Skill {

namespace {

// Equal within a relative 1e-6 (or 8 of the smallest float near 0): full HP counts as full
// despite the rounding of percent changes.
bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

}  // namespace

void Buff_HPRecovery::SetData(int buffID, Quillmoor::Character::CharacterBase* owner) {
    BuffBase::SetData(buffID, owner);
    _lifeTimeInt = static_cast<int>(LifeTime);
}

void Buff_HPRecovery::OnApply() {
    auto* owner = Owner();
    auto* stat = OwnerStat();
    auto* healable = dynamic_cast<Quillmoor::Character::IHealable*>(owner);
    if (stat == nullptr || healable == nullptr)
        return;
    const float amount = stat->HPMax() * Data().BuffValue;
    if (auto* hittable = dynamic_cast<Quillmoor::Character::IHittable*>(owner)) {
        if (Approximately(hittable->HPCur(), stat->HPMax()))
            return;
    }
    healable->Heal(amount);
}

bool Buff_HPRecovery::AddLifeTime(float dt) {
    if (CountDown(dt))
        return true;
    // One heal each time the remaining lifetime crosses a whole second.
    const int whole = static_cast<int>(LifeTime);
    if (whole != _lifeTimeInt) {
        _lifeTimeInt = whole;
        OnApply();
    }
    return false;
}

std::unique_ptr<IBuff> Buff_HPRecovery::Clone() const {
    return std::make_unique<Buff_HPRecovery>();
}

}  // namespace Quillmoor::Skill
