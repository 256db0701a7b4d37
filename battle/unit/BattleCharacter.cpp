#include "battle/unit/BattleCharacter.h"

#include "engine/nav/NavMeshAgent.h"

namespace Quillmoor::Character {

BattleCharacter::BattleCharacter() = default;

CharacterInGameStat* BattleCharacter::InGameStat() {
    return CharacterBase::InGameStat();
}

IHaveSkillBuff* BattleCharacter::SkillBuff() {
    return CharacterBase::SkillBuff();
}

CharacterTeam BattleCharacter::Team() const {
    return CharacterBase::Team();
}

bool BattleCharacter::IsActive() const {
    return CharacterBase::IsActive();
}

Engine::Vector3 BattleCharacter::AttackPosition() const {
    return {};
}

Engine::Transform* BattleCharacter::Transform() {
    return transform();
}

Engine::Signal<>& BattleCharacter::OnHitCallback() {
    return _onHitCallback;
}

float BattleCharacter::HPCur() const {
    return _hpCur;
}

void BattleCharacter::SetHPCur(float hp) {
    _hpCur = hp;
}

void BattleCharacter::Initialize(int, CharacterTeam) {}

void BattleCharacter::SetupCombat() {}

void BattleCharacter::Combat(float) {}

void BattleCharacter::OnEnterSkill() {}

void BattleCharacter::SetSpeedAsGameSpeed(float) {}

std::vector<IHittable*> BattleCharacter::SearchTargets(Engine::Vector3, CharacterTeam, int, float) {
    return {};
}

void BattleCharacter::Move(Engine::Vector3) {}

void BattleCharacter::OnChangedNavMesh() {}

void BattleCharacter::MoveActionCallback(Engine::Vector3) {}

void BattleCharacter::Stop() {}

void BattleCharacter::AttackStart() {}

void BattleCharacter::AttackEnd(IHittable*) {}

void BattleCharacter::Hit(IAttacker*, float) {}

void BattleCharacter::Heal(float) {}

void BattleCharacter::Die(IAttacker*) {}

void BattleCharacter::Release() {}

void BattleCharacter::SetAgentStop(bool) {}

void BattleCharacter::SetMovable(bool) {}

void BattleCharacter::EndHitAnimCallback() {}

Engine::NavMeshAgent* BattleCharacter::Agent() const {
    return _agent.Get();
}

}  // namespace Quillmoor::Character
