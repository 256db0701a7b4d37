/*
 * Moves units between shared states by name; the machine owns the state objects while each unit
 * holds a plain pointer to its current one, so the machine must outlive the units it drives.
 */
#include "battle/unit/fsm/CharacterFSMBase.h"

#include "battle/unit/CharacterBase.h"

namespace Quillmoor::Character {

void CharacterFSMBase::ChangeState(std::string_view stateName, CharacterBase* character) {
    if (character == nullptr)
        return;
    auto found = _states.find(stateName);
    if (found == _states.end())
        return;
    if (ICharacterState* current = character->_currentState)
        current->Exit(character);
    // Stored before Enter, since Enter may itself change state: MinionState_SetupCombat moves on
    // to MinionState_Stop, and a later store would put the old state back.
    character->_currentState = found->second.get();
    found->second->Enter(character);
}

void CharacterFSMBase::Update(CharacterBase* character, float dt) {
    if (character == nullptr)
        return;
    if (ICharacterState* current = character->_currentState)
        current->Update(character, dt);
}

const ICharacterState* CharacterFSMBase::CurrentState(const CharacterBase* character) const {
    return character != nullptr ? character->_currentState : nullptr;
}

}  // namespace Quillmoor::Character
