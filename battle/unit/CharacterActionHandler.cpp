#include "battle/unit/CharacterActionHandler.h"

#include "battle/field/InGameCharacterManager.h"
#include "battle/unit/CharacterBase.h"

namespace Quillmoor::Character {

std::vector<Engine::Ref<ICombatable>> CharacterActionHandler::Snapshot() {
    // Handles, not pointers: a unit released during the walk reads null from then on.
    std::vector<Engine::Ref<ICombatable>> out;
    for (ICombatable* unit :
         InGame::InGameCharacterManager::Instance().GetAllCharacters<ICombatable>())
        out.emplace_back(unit);
    return out;
}

void CharacterActionHandler::SetupCombat() {
    // Set-up skills may summon or kill units while the snapshot is walked.
    for (const Engine::Ref<ICombatable>& entry : Snapshot()) {
        if (ICombatable* unit = entry.Get())
            unit->SetupCombat();
    }
}

void CharacterActionHandler::ExecuteCombat(float dt) {
    const std::vector<Engine::Ref<ICombatable>> snapshot = Snapshot();
    ExecuteCombat(snapshot, dt);
}

void CharacterActionHandler::ExecuteCombat(std::span<const Engine::Ref<ICombatable>> snapshot,
                                           float dt) {
    for (const Engine::Ref<ICombatable>& entry : snapshot) {
        if (ICombatable* unit = entry.Get())
            unit->Combat(dt);
    }
}

}  // namespace Quillmoor::Character
