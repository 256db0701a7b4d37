// The skill values by SkillValueType. None and AtkPerDamage have one; the others have none and
// act as None (logged once per type), so a row of such a type still works.
//
//   float damage = SkillValueHelper::GetSkillValue(row.SkillValueType)->GetSkillValue(atk, k);
#pragma once
#include "battle/skill/value/ISkillValue.h"
#include "core/data/SheetEnums.h"
#include "core/data/rows/SkillData.h"

namespace Quillmoor::Skill {

class SkillValueHelper {
public:
    /// Never null: a type without an entry gets None's.
    static const ISkillValue* GetSkillValue(Tamsel::Zqv::SkillValueType type);
    /// The row's SkillValue[0], or 0 when the row has none.
    static float FirstValue(const Tamsel::Zqv::SkillData& data);
};

}  // namespace Quillmoor::Skill
