#include "battle/unit/fsm/MinionFSM.h"

namespace Quillmoor::Character {

MinionFSM& MinionFSM::Instance() {
    static MinionFSM instance;
    return instance;
}

MinionFSM::MinionFSM() = default;

void MinionState_SetupCombat::Enter(CharacterBase*) {}

}  // namespace Quillmoor::Character
