// The sample popup's template under PopupSample::TEMPLATE_PATH: a full-screen canvas with a
// dimmed backdrop and a panel holding the two test rows; the red dot over the first button
// listens to ReddotType::Example. Registered by whoever wants the sample (the tests).
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"

namespace Tamsel::Duskmarrow::UI {

/// Adds the template to `assets`; an error when the key is already taken.
Engine::Result<void> RegisterPopupSampleTemplate(Engine::Assets& assets);

}  // namespace Tamsel::Duskmarrow::UI
