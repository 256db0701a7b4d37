#include "battle/unit/CharacterActionHandler.h"

#include <vector>

#include "battle/field/InGameCharacterManager.h"
#include "battle/unit/CharacterBase.h"

namespace Quillmoor::Character {

void CharacterActionHandler::SetupCombat() {
    // A snapshot: set-up skills may summon or kill units while it is walked.
    const std::vector<ICombatable*> units =
        InGame::InGameCharacterManager::Instance().GetAllCharacters<ICombatable>();
    for (ICombatable* unit : units)
        unit->SetupCombat();
}

void CharacterActionHandler::ExecuteCombat(float dt) {
    const std::vector<ICombatable*> units =
        InGame::InGameCharacterManager::Instance().GetAllCharacters<ICombatable>();
    for (ICombatable* unit : units)
        unit->Combat(dt);
}

}  // namespace Quillmoor::Character
