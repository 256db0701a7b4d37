#include "battle/buff/BuffBase.h"

#include "battle/unit/CharacterBase.h"
#include "core/data/GetData.h"

namespace Quillmoor::Skill {

void BuffBase::Stack() {}

const Tamsel::Zqv::BuffData& BuffBase::Data() const {
    return _data != nullptr ? *_data
                            : Tamsel::DataControl::GetData<Tamsel::Zqv::BuffData>::DefaultRow();
}

void BuffBase::SetData(int, Quillmoor::Character::CharacterBase*) {}

Quillmoor::Character::CharacterBase* BuffBase::Owner() const {
    return _owner.Get();
}

float BuffBase::SignedValue() const {
    return 0;
}

}  // namespace Quillmoor::Skill
