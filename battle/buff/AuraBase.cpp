#include "battle/buff/AuraBase.h"

namespace Quillmoor::Skill {

void AuraBase::Initialize(const Tamsel::Zqv::SkillData&, Quillmoor::Character::CharacterTeam) {}

void AuraBase::OnTriggerEnter2D(Engine::Collider2D&) {}

void AuraBase::OnTriggerExit2D(Engine::Collider2D&) {}

void AuraBase::DestroyAura(CharacterBase*) {}

void AuraBase::FollowOwner(CharacterBase*) {}

void AuraBase::Unlist(CharacterBase*) {}

}  // namespace Quillmoor::Skill
