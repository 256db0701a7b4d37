/*
 * Forwards the battle's questions to one registered tutorial held in a static handle. The handle
 * is looked up afresh on each call, so a tutorial destroyed in between is treated like one never
 * registered.
 */
#include "battle/tutorial/InGameTutorial.h"

namespace Quillmoor::InGame {

void InGameTutorial::Register(IInGameTutorial* tutorial) {
    // Wired: the registration follows the tutorial until it is destroyed.
    _registered = Engine::Ref<IInGameTutorial>::Wired(tutorial);
}

IInGameTutorial* InGameTutorial::Get() {
    return _registered.Get();
}

// The fallback is true here but false for the two lesson checks: a missing tutorial must neither
// make the battle set up lessons nor count as a running one.
bool InGameTutorial::IsClearTutorial() {
    const IInGameTutorial* tutorial = Get();
    return tutorial == nullptr || tutorial->IsClearTutorial();
}

bool InGameTutorial::IsSummonTutorial() {
    const IInGameTutorial* tutorial = Get();
    return tutorial != nullptr && tutorial->IsSummonTutorial();
}

bool InGameTutorial::IsUseSkillTutorial() {
    const IInGameTutorial* tutorial = Get();
    return tutorial != nullptr && tutorial->IsUseSkillTutorial();
}

void InGameTutorial::SetInGameTutorial() {
    if (IInGameTutorial* tutorial = Get())
        tutorial->SetInGameTutorial();
}

std::vector<std::int32_t> InGameTutorial::GetSkillDeck(int cnt) {
    IInGameTutorial* tutorial = Get();
    return tutorial != nullptr ? tutorial->GetSkillDeck(cnt) : std::vector<std::int32_t>{};
}

}  // namespace Quillmoor::InGame
