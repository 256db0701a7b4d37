#include "battle/popup/InGameBossPopup.h"

namespace Quillmoor::InGame {

void InGameBossPopup::OnEnter(const std::any&) {}

void InGameBossPopup::EndEnterAnimation() {}

void InGameBossPopup::EndExitAnimation() {}

}  // namespace Quillmoor::InGame
