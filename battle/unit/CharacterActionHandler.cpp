#include "battle/unit/CharacterActionHandler.h"

#include "battle/field/InGameCharacterManager.h"
#include "battle/unit/CharacterBase.h"

namespace Quillmoor::Character {

namespace {

void FillSnapshot(std::vector<Engine::Ref<ICombatable>>& out) {
    // Handles, not pointers: a unit released during the walk reads null from then on.
    out.clear();
    const auto& characters = InGame::InGameCharacterManager::Instance();
    for (const CharacterTeam team : {CharacterTeam::Player, CharacterTeam::Enemy}) {
        for (const auto& entry : characters.GetCharacters(team)) {
            if (auto* unit = dynamic_cast<ICombatable*>(entry.Get()))
                out.emplace_back(unit);
        }
    }
}

}  // namespace

std::vector<Engine::Ref<ICombatable>> CharacterActionHandler::Snapshot() {
    std::vector<Engine::Ref<ICombatable>> out;
    FillSnapshot(out);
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
    // Every frame: the last frame's buffer is taken and given back, so a nested step (if a
    // unit's turn ever ran one) only costs a fresh list of its own.
    thread_local std::vector<Engine::Ref<ICombatable>> kept;
    std::vector<Engine::Ref<ICombatable>> snapshot = std::move(kept);
    FillSnapshot(snapshot);
    ExecuteCombat(snapshot, dt);
    snapshot.clear();
    kept = std::move(snapshot);
}

void CharacterActionHandler::ExecuteCombat(std::span<const Engine::Ref<ICombatable>> snapshot,
                                           float dt) {
    for (const Engine::Ref<ICombatable>& entry : snapshot) {
        if (ICombatable* unit = entry.Get())
            unit->Combat(dt);
    }
}

}  // namespace Quillmoor::Character
