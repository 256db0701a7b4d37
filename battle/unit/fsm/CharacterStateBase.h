// A state that knows the machine it belongs to.
#pragma once
#include "battle/unit/fsm/ICharacterState.h"

namespace Quillmoor::Character {

class CharacterStateBase : public ICharacterState {
public:
    void Initialize(CharacterFSMBase* fsm) override { FSM = fsm; }

    CharacterFSMBase* FSM = nullptr;
};

}  // namespace Quillmoor::Character
