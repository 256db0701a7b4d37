#include "battle/skill/SkillContainer.h"

#include "battle/unit/CharacterBase.h"

namespace Quillmoor::Skill {

SkillContainer::SkillContainer(Quillmoor::Character::CharacterBase* owner)
    : _owner(Engine::Ref<Quillmoor::Character::CharacterBase>::Wired(owner)) {}

SkillContainer::~SkillContainer() = default;

void SkillContainer::AddSkill(int) {}

void SkillContainer::AddSkill(const std::vector<int>&) {}

void SkillContainer::RemoveSkill(ISkill*) {}

void SkillContainer::RemoveSkill(int) {}

void SkillContainer::RemoveSkill(const std::vector<int>&) {}

void SkillContainer::ChangeSkill(int, int) {}

void SkillContainer::ChangeSkill(const std::vector<int>&, const std::vector<int>&) {}

bool SkillContainer::HasSkill(int) const {
    return false;
}

bool SkillContainer::HasSkillMotion(const std::vector<ISkill*>&) {
    return false;
}

std::vector<ISkill*> SkillContainer::GetSkills(Tamsel::Zqv::ActiveType) const {
    return {};
}

std::vector<ISkill*> SkillContainer::GetValidSkills(Tamsel::Zqv::ActiveType) const {
    return {};
}

std::vector<ISkill*> SkillContainer::AddActiveValue(const std::vector<ISkill*>&) {
    return {};
}

void SkillContainer::ExecuteSkills(Tamsel::Zqv::ActiveType) {}

void SkillContainer::ExecuteBasicSkill() {}

std::vector<ISkill*> SkillContainer::AddCoolTime(float) {
    return {};
}

void SkillContainer::Clear() {}

}  // namespace Quillmoor::Skill
