#include "battle/skill/SkillBase.h"

#include "battle/unit/CharacterBase.h"
#include "core/data/GetData.h"

namespace Quillmoor::Skill {

SkillBase::~SkillBase() = default;

bool SkillBase::IsReadyDone() const {
    return false;
}

bool SkillBase::AddActiveValue() {
    return false;
}

void SkillBase::Clear() {}

const Tamsel::Zqv::SkillData& SkillBase::Data() const {
    return _data != nullptr ? *_data
                            : Tamsel::DataControl::GetData<Tamsel::Zqv::SkillData>::DefaultRow();
}

void SkillBase::SetData(int, Quillmoor::Character::CharacterBase*) {}

std::vector<Quillmoor::Character::IHittable*> SkillBase::FindTargets() {
    return {};
}

Engine::Task<bool> SkillBase::Execute() {
    co_return false;
}

void SkillBase::StartExecute() {}

void SkillBase::AddSpendTime(float) {}

Engine::Task<bool> SkillBase::ExecuteInternal() {
    co_return false;
}

void SkillBase::ResetData() {}

Quillmoor::Character::CharacterBase* SkillBase::Owner() const {
    return _owner.Get();
}

}  // namespace Quillmoor::Skill
