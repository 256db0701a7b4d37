// What the composition root (and a test fixture) calls to give the game the tutorial's and the
// toast's screens and templates: the screen classes TutorialPopup and FloatingNotification,
// the templates "UI/TutorialPopup" and "UI/FloatingNotification", the hint templates of
// TutorialFocusKeys::HINT_TEMPLATE_KEYS and stand-in portraits for PORTRAIT_KEYS.
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::System {

/// The screens and the templates; an error when a key is already taken.
Engine::Result<void> RegisterTutorial(Engine::Assets& assets);
/// The screen classes alone (listing them again changes nothing).
void RegisterTutorialScreens();

}  // namespace Quillmoor::System
