#include "battle/skill/InGameSkillManager.h"

#include "battle/buff/BuffBase.h"
#include "battle/skill/SkillBase.h"

namespace Quillmoor::InGame {

InGameSkillManager::~InGameSkillManager() = default;

void InGameSkillManager::Initialize() {}

std::vector<int> InGameSkillManager::GetValidItemSkillIds() const {
    return {};
}

void InGameSkillManager::ChangeDeckId(int, int) {}

std::unique_ptr<Quillmoor::Skill::ISkill> InGameSkillManager::GetSkill(int) const {
    return {};
}

std::unique_ptr<Quillmoor::Skill::IBuff> InGameSkillManager::GetBuff(int) const {
    return {};
}

IItemSkill* InGameSkillManager::CreateItemSkill(int, Engine::Transform*, Engine::Vector2) {
    return nullptr;
}

void InGameSkillManager::AddCost(float) {}

void InGameSkillManager::AddFeverTime(float) {}

bool InGameSkillManager::IsFeverTime() const {
    return false;
}

InGameSkillManager::InGameSkillManager() = default;

}  // namespace Quillmoor::InGame
