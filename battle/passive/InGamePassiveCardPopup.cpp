#include "battle/passive/InGamePassiveCardPopup.h"

namespace Quillmoor::InGame {

void InGamePassiveCardPopup::OnEnter(const std::any&) {}

void InGamePassiveCardPopup::OnExit() {}

void InGamePassiveCardPopup::Close() {}

Engine::Task<void> InGamePassiveCardPopup::SetupSlots(std::vector<int>) {
    co_return;
}

void InGamePassiveCardPopup::OnClickSlot(PassiveCardSlot*) {}

void InGamePassiveCardPopup::OnSelected(PassiveCardSlot*) {}

}  // namespace Quillmoor::InGame
