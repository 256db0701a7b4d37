// The "Watermark" template: a root with the Watermark component. Registered by the composition
// root (and by tests) before Watermark::Create runs.
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"

namespace TamselFramework::BuildSetting {

/// Adds the "Watermark" template to `assets`; an error when the key is already taken.
Engine::Result<void> RegisterWatermarkTemplate(Engine::Assets& assets);

}  // namespace TamselFramework::BuildSetting
