#include "battle/flow/InGameCombatState.h"

namespace Quillmoor::InGame {

void InGameCombatState::Enter() {}

void InGameCombatState::Update(float) {}

void InGameCombatState::Exit() {}

InGameCombatState::CombatState InGameCombatState::CheckCombatState() const {
    return {};
}

}  // namespace Quillmoor::InGame
