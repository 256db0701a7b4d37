// The hit casters by HitType: Rectangle and Circle have one; None and Single hit the target
// itself; Fan, Cross and Range have none and are logged once as acting like None.
#pragma once
#include "battle/skill/hit/HitAreaData.h"
#include "battle/skill/hit/IHitCaster.h"
#include "core/data/SheetEnums.h"
#include "core/data/rows/SkillData.h"

namespace Quillmoor::Skill {

class HitCasterHelper {
public:
    /// The shared caster, or null: the target itself is hit.
    static const IHitCaster* GetHitCaster(Tamsel::Zqv::HitType hitType);
    /// (HitAreaX, HitAreaY, 0, 0) of the skill row.
    static HitAreaData CreateHitArea(const Tamsel::Zqv::SkillData& data);
};

}  // namespace Quillmoor::Skill
