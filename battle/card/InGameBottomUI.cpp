/*
 * Holds the references to the battle HUD's bottom widgets and passes set-up and clearing on to
 * them, skipping a widget whose reference is empty.
 */
#include "battle/card/InGameBottomUI.h"

#include "battle/card/InGameSkillInput.h"
#include "battle/passive/InGamePassiveCardInfo.h"
#include "battle/ui/InGameCostInfo.h"
#include "battle/ui/InGameStageProgress.h"

namespace Quillmoor::InGame {

InGameSkillInput* InGameBottomUI::Skill() const {
    return _inGameSkillInput.Get();
}

InGameStageProgress* InGameBottomUI::Progress() const {
    return _inGameStageProgress.Get();
}

InGamePassiveCardInfo* InGameBottomUI::PassiveCardInfo() const {
    return _inGamePassiveCardInfo.Get();
}

// Walks from the hand to its cost gauge to the gauge's transform and returns null as soon as one
// link is absent, so a caller has to test the result.
Engine::Transform* InGameBottomUI::CostInfoIconTr() const {
    InGameSkillInput* input = Skill();
    InGameCostInfo* cost = input != nullptr ? input->CostInfo() : nullptr;
    return cost != nullptr ? cost->CostTr() : nullptr;
}

void InGameBottomUI::Initialize() {
    if (InGameSkillInput* input = Skill())
        input->Initialize();
    if (InGameStageProgress* progress = Progress())
        progress->Initialize();
    if (InGamePassiveCardInfo* passive = PassiveCardInfo())
        passive->Initialize();
}

void InGameBottomUI::Clear() {
    if (InGamePassiveCardInfo* passive = PassiveCardInfo())
        passive->Clear();
}

}  // namespace Quillmoor::InGame
