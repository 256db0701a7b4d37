// The effect templates: one per effect key the content and the battle's classes name ("VFX_*":
// the skill rows' SkillFxKey and HitFxKey, and the classes' own keys such as "VFX_Die",
// "VFX_Summon" and the paralysis card's "VFX_Paralysis"), each a ParticleSystem with a duration
// and a labelled sprite, all under the "vfx" label, plus "VFX_TouchEffect". An effect key is
// never the key of another template (a card's "ItemSkill_*" object is no effect). Durations
// and loops are a table in code until effect assets exist.
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::System {

struct VFXTemplates {
    static Engine::Result<void> Register(Engine::Assets& assets);
};

}  // namespace Quillmoor::System
