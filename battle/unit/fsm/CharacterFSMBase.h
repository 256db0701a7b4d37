// A unit state machine: states registered under their class names; the current state of each
// unit is kept on the unit, so one machine serves many units. The battle's combat step does not
// use it; it is a framework a unit script may use.
//
//   MinionFSM::Instance().ChangeState<MinionState_SetupCombat>(unit);
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "battle/unit/fsm/ICharacterState.h"
#include "core/system/ManagerTypeName.h"

namespace Quillmoor::Character {

class CharacterFSMBase {
public:
    virtual ~CharacterFSMBase() = default;

    /// Exit of the unit's current state (if any), then Enter of the state registered under
    /// T's class name. A name without a state changes nothing.
    template <typename T>
    void ChangeState(CharacterBase* character) {
        ChangeState(System::SimpleTypeName<T>(), character);
    }
    template <typename T>
    bool IsCurrentState(CharacterBase* character) const {
        return dynamic_cast<const T*>(CurrentState(character)) != nullptr;
    }
    void ChangeState(std::string_view stateName, CharacterBase* character);
    /// The current state's Update, if any.
    void Update(CharacterBase* character, float dt);

protected:
    CharacterFSMBase() = default;

    const ICharacterState* CurrentState(const CharacterBase* character) const;

    std::map<std::string, std::unique_ptr<ICharacterState>, std::less<>> _states;
};

}  // namespace Quillmoor::Character
