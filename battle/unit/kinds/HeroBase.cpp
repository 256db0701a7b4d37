#include "battle/unit/kinds/HeroBase.h"

namespace Quillmoor::Character {

HeroBase::HeroBase() = default;

Engine::Vector3 HeroBase::DamageCreatePos() const {
    return {};
}

void HeroBase::Initialize(int, CharacterTeam) {}

void HeroBase::MoveActionCallback(Engine::Vector3) {}

void HeroBase::Hit(IAttacker*, float) {}

void HeroBase::Release() {}

}  // namespace Quillmoor::Character
