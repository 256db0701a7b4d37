// The "UI/SettingPanel" template: a full-screen dim that takes the touches, a centred panel
// with one row per sound channel (label, volume slider, on/off button) and a close button.
// Registered by the composition root (and by tests) before the panel is first shown.
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::UI {

/// Sprite names of the on/off buttons' two images.
inline constexpr const char* SETTING_PANEL_ON_SPRITE = "UI_Setting_Sound_On";
inline constexpr const char* SETTING_PANEL_OFF_SPRITE = "UI_Setting_Sound_Off";

/// Adds the settings panel's template to `assets`; an error when the key is already taken.
Engine::Result<void> RegisterSettingPanelTemplate(Engine::Assets& assets);

}  // namespace Quillmoor::UI
