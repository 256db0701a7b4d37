#include "battle/unit/CharacterStatus.h"

namespace Quillmoor::Character {

CharacterStatus::CharacterStatus() = default;

CharacterStatus::~CharacterStatus() = default;

void CharacterStatus::Initialize() {}

void CharacterStatus::ManagedUpdate(float) {}

void CharacterStatus::SetupInvincible(float) {}

void CharacterStatus::ReflectBuffs(const std::vector<std::unique_ptr<Quillmoor::Skill::IBuff>>&) {}

void CharacterStatus::SetAnything(bool) {}

}  // namespace Quillmoor::Character
