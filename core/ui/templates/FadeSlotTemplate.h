// The "UI/Slot_Fade" template: a reward slot (frame, icon, amount) with a FadeSlot and an
// animator whose "UI_Slot_Fade" state scales it up from zero. Registered by the composition
// root (and by tests) before a popup instantiates slots.
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::UI {

inline constexpr const char* FADE_SLOT_TEMPLATE_KEY = "UI/Slot_Fade";
/// Seconds the pop-in takes.
inline constexpr float FADE_SLOT_CLIP_LENGTH = 0.25f;

/// Adds the "UI/Slot_Fade" template to `assets`; an error when the key is already taken.
Engine::Result<void> RegisterFadeSlotTemplate(Engine::Assets& assets);

}  // namespace Quillmoor::UI
