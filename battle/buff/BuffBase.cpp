/*
 * Keeps the row, the time left and the stack count for the buffs derived from it. SetData binds
 * the row and applies it once, and Stack applies it again up to the row's limit. StackCount counts
 * these applications, so a derived class can take back the right amount in OnRemove.
 */
#include "battle/buff/BuffBase.h"

#include <string>

#include "battle/unit/CharacterBase.h"
#include "core/data/GetData.h"
#include "core/system/Debug.h"

namespace Quillmoor::Skill {

// With MaxStack 3 the count goes 1, 2, 3; a fourth application only refreshes the lifetime.
void BuffBase::Stack() {
    LifeTime = Data().LifeTime;
    if (Data().Stackable && StackCount < Data().MaxStack) {
        OnApply();
        StackCount += 1;
    }
}

// Until SetData has run this is the default row, so callers need no null check.
const Tamsel::Zqv::BuffData& BuffBase::Data() const {
    return _data != nullptr ? *_data
                            : Tamsel::DataControl::GetData<Tamsel::Zqv::BuffData>::DefaultRow();
}

void BuffBase::SetData(int buffID, Quillmoor::Character::CharacterBase* owner) {
    _data = &Tamsel::DataControl::GetData<Tamsel::Zqv::BuffData>::Find(buffID);
    _owner = Engine::Ref<Quillmoor::Character::CharacterBase>::Wired(owner);
    StackCount = 1;
    LifeTime = Data().LifeTime;
    if (Data().Stackable && Data().MaxStack == 0)
        Quillmoor::Debug::LogError("Buff '" + std::to_string(buffID) +
                                   "' is stackable but max stack is 0");
    OnApply();
}

Quillmoor::Character::CharacterBase* BuffBase::Owner() const {
    return _owner.Get();
}

float BuffBase::SignedValue() const {
    switch (Data().BuffType) {
        case Tamsel::Zqv::BuffType::Buff:
            return Data().BuffValue;
        case Tamsel::Zqv::BuffType::Debuff:
            return -Data().BuffValue;
    }
    return 0;
}

Quillmoor::Character::CharacterInGameStat* BuffBase::OwnerStat() const {
    auto* owner = Owner();
    return owner != nullptr ? owner->InGameStat() : nullptr;
}

// A row with LifeTime 0 expires on its first step.
bool BuffBase::CountDown(float dt) {
    LifeTime -= dt;
    return LifeTime <= 0;
}

}  // namespace Quillmoor::Skill
