#include "battle/unit/kinds/ObjectBase.h"

namespace Quillmoor::Character {

ObjectBase::ObjectBase() = default;

CharacterInGameStat* ObjectBase::InGameStat() {
    return CharacterBase::InGameStat();
}

IHaveSkillBuff* ObjectBase::SkillBuff() {
    return CharacterBase::SkillBuff();
}

CharacterTeam ObjectBase::Team() const {
    return CharacterBase::Team();
}

bool ObjectBase::IsActive() const {
    return CharacterBase::IsActive();
}

void ObjectBase::Initialize(int, CharacterTeam) {}

bool ObjectBase::IsDead() const {
    return _hpCur <= 0;
}

Engine::Transform* ObjectBase::Transform() {
    return transform();
}

float ObjectBase::HPCur() const {
    return _hpCur;
}

void ObjectBase::SetHPCur(float hp) {
    _hpCur = hp;
}

Engine::Signal<>& ObjectBase::OnHitCallback() {
    return _onHitCallback;
}

void ObjectBase::Hit(IAttacker*, float) {}

void ObjectBase::Die(IAttacker*) {}

void ObjectBase::Release() {}

}  // namespace Quillmoor::Character
