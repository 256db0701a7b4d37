// The effect templates: one per effect key the content names ("VFX_*"), each a ParticleSystem
// with a duration and a labelled sprite, all under the "vfx" label, plus "VFX_TouchEffect".
// Durations and loops are a table in code until effect assets exist.
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::System {

struct VFXTemplates {
    static Engine::Result<void> Register(Engine::Assets& assets);
};

}  // namespace Quillmoor::System
