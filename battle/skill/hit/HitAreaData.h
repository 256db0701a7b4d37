// The size of an attack's area (world units). No caster reads the excluded sizes.
#pragma once

namespace Quillmoor::Skill {

struct HitAreaData {
    float HitAreaX = 0;
    float HitAreaY = 0;
    float ExcludedAreaX = 0;
    float ExcludedAreaY = 0;
};

}  // namespace Quillmoor::Skill
