// The aura templates the skill table names ("Aura_Valor"): an AuraBase with its circle trigger
// on the Trigger layer and a labelled sprite; and the buff effect templates ("Buff_*",
// "Debuff_*") a buff shows on its owner.
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::Skill {

struct AuraTemplates {
    static Engine::Result<void> Register(Engine::Assets& assets);
};

}  // namespace Quillmoor::Skill
