#include "battle/popup/InGameSettingPopup.h"

namespace Quillmoor::InGame {

void InGameSettingPopup::OnEnter(const std::any&) {}

void InGameSettingPopup::OnExit() {}

void InGameSettingPopup::OnClickContinueButton() {}

void InGameSettingPopup::OnClickSoundButton() {}

void InGameSettingPopup::OnClickHomeButton() {}

void InGameSettingPopup::Awake() {}

void InGameSettingPopup::OnDestroy() {}

}  // namespace Quillmoor::InGame
