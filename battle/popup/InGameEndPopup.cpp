#include "battle/popup/InGameEndPopup.h"

namespace Quillmoor::InGame {

void InGameEndPopup::OnEnter(const std::any&) {}

void InGameEndPopup::CreateSlots() {}

void InGameEndPopup::ShowExitButton() {}

void InGameEndPopup::OnClickedExitButton() {}

Engine::Task<void> InGameEndPopup::ExitAsync() {
    co_return;
}

void InGameEndPopup::Awake() {}

void InGameEndPopup::OnDestroy() {}

}  // namespace Quillmoor::InGame
