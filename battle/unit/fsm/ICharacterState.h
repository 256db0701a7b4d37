// One state of a unit state machine. A state object is shared by every unit the machine
// drives; the unit itself remembers which state it is in.
#pragma once

namespace Quillmoor::Character {

class CharacterBase;
class CharacterFSMBase;

class ICharacterState {
public:
    virtual ~ICharacterState() = default;
    virtual void Initialize(CharacterFSMBase* fsm) = 0;
    virtual void Enter(CharacterBase* character) = 0;
    /// `dt` in seconds of game time.
    virtual void Update(CharacterBase* character, float dt) = 0;
    virtual void Exit(CharacterBase* character) = 0;
};

}  // namespace Quillmoor::Character
