// The battle popups' templates: "UI/InGameBossPopup", "UI/InGameEscapePopup",
// "UI/InGameEndPopup" (its enter animation raises CreateSlots) and "UI/InGameSettingPopup",
// each a full-screen dim with a centred panel of labelled shapes and texts.
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::InGame {

struct PopupTemplates {
    static Engine::Result<void> Register(Engine::Assets& assets);
};

}  // namespace Quillmoor::InGame
