#include "battle/unit/fsm/CharacterFSMBase.h"

namespace Quillmoor::Character {

void CharacterFSMBase::ChangeState(std::string_view, CharacterBase*) {}

void CharacterFSMBase::Update(CharacterBase*, float) {}

const ICharacterState* CharacterFSMBase::CurrentState(const CharacterBase*) const {
    return nullptr;
}

}  // namespace Quillmoor::Character
