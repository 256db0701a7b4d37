#include "battle/card/InGameSkillInput.h"

#include "battle/card/InGameSkillNextSlot.h"
#include "battle/card/InGameSkillSlot.h"
#include "battle/ui/InGameCostInfo.h"

namespace Quillmoor::InGame {

void InGameSkillInput::Initialize() {}

void InGameSkillInput::SetupUserItemSkillIds() {}

void InGameSkillInput::SetActiveSlots(bool) {}

void InGameSkillInput::FeedbackNoCost() {}

void InGameSkillInput::SetupFeverTime(float) {}

void InGameSkillInput::LoadNewSkillSlot(InGameSkillSlot*, Engine::Transform*) {}

InGameCostInfo* InGameSkillInput::CostInfo() const {
    return _costInfo.Get();
}

Engine::Task<void> InGameSkillInput::RunRefills() {
    co_return;
}

}  // namespace Quillmoor::InGame
