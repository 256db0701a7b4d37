// The tutorial's templates: the popup with its three handlers, and one hint per hint key.
//
// "UI/TutorialPopup": a full-screen popup. The dialog handler holds a full-screen dim button
// and a left and a right speech box (portrait, text, arrow). The focus and execute handlers
// each hold a full-screen dim image (taking every touch outside the hole, through the
// handler's touch filter) with a TutorialMaskMaterial drawing four bars around the hole, and an
// information panel with its text. Positions are in TutorialLayout.h.
#pragma once
#include <string_view>

#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::System {

Engine::Result<void> RegisterTutorialPopupTemplate(Engine::Assets& assets);
/// One template per key of TutorialFocusKeys::HINT_TEMPLATE_KEYS; the battle's skill hint
/// carries an Execute_ItemSkill_43203.
Engine::Result<void> RegisterTutorialHintTemplates(Engine::Assets& assets);
/// Stand-in sprites for TutorialFocusKeys::PORTRAIT_KEYS (the game ships no art yet).
Engine::Result<void> RegisterTutorialPortraits(Engine::Assets& assets);

}  // namespace Quillmoor::System
