#include "battle/buff/BuffContainer.h"

#include "battle/unit/CharacterBase.h"

namespace Quillmoor::Skill {

BuffContainer::BuffContainer(Quillmoor::Character::CharacterBase* owner)
    : _owner(Engine::Ref<Quillmoor::Character::CharacterBase>::Wired(owner)) {}

BuffContainer::~BuffContainer() = default;

void BuffContainer::AddBuff(int) {}

void BuffContainer::AddBuff(const std::vector<int>&) {}

void BuffContainer::RemoveBuff(IBuff*) {}

void BuffContainer::RemoveBuff(int) {}

void BuffContainer::RemoveBuff(const std::vector<int>&) {}

IBuff* BuffContainer::FindBuff(int) const {
    return nullptr;
}

bool BuffContainer::HasBuff(int) const {
    return false;
}

void BuffContainer::AddLifeTime(float) {}

void BuffContainer::Clear() {}

void BuffContainer::SetupForNextStage() {}

}  // namespace Quillmoor::Skill
