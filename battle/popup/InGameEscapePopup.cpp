#include "battle/popup/InGameEscapePopup.h"

namespace Quillmoor::InGame {

void InGameEscapePopup::OnEnter(const std::any&) {}

void InGameEscapePopup::EndEnterAnimation() {}

void InGameEscapePopup::EndExitAnimation() {}

}  // namespace Quillmoor::InGame
