/*
 * Builds the one minion machine and its states, and runs a unit's combat set-up on entry to the
 * set-up state, which at once passes the unit on to the stop state.
 */
#include "battle/unit/fsm/MinionFSM.h"

#include <memory>
#include <string>

#include "battle/unit/CharacterBase.h"

namespace Quillmoor::Character {

MinionFSM& MinionFSM::Instance() {
    static MinionFSM instance;
    return instance;
}

MinionFSM::MinionFSM() {
    auto add = [this]<typename T>(std::unique_ptr<T> state) {
        // The key comes from the same SimpleTypeName call that the templated ChangeState makes, so
        // registration and lookup agree.
        _states.emplace(std::string(System::SimpleTypeName<T>()), std::move(state));
    };
    add(std::make_unique<MinionState_SetupCombat>());
    add(std::make_unique<MinionState_Stop>());
    add(std::make_unique<MinionState_Move>());
    add(std::make_unique<MinionState_Attack>());
    add(std::make_unique<MinionState_Die>());
    for (auto& [name, state] : _states)
        state->Initialize(this);
}

void MinionState_SetupCombat::Enter(CharacterBase* character) {
    character->SetupCombat();
    if (FSM != nullptr)
        FSM->ChangeState<MinionState_Stop>(character);
}

}  // namespace Quillmoor::Character
