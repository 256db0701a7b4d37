// The stat formulas: a unit's final stat is its base value times its percent (1 = 100 %),
// raised to a minimum from the common settings; attack speed is also capped by a maximum,
// and move speed is multiplied by the global move power. Also the steps that build a
// character's growth and final records from level rows.
//
//   float atk = StatCalculator::CalculateAtk(row.Atk, 1.2f);
//
// The minimums are read from the common-settings table on every call; a missing row counts
// as 0. Main thread only (the move-power cache is not guarded).
#pragma once
#include <cstdint>

#include "core/data/CharacterStat.h"
#include "core/data/rows/CharacterData.h"
#include "core/data/rows/LevelData.h"
#include "core/data/rows/SkillData.h"

namespace Quillmoor::Skill {
// The battle's skill values; named here only as the default of a template argument, so the
// core never includes the battle.
class SkillValueHelper;
}  // namespace Quillmoor::Skill

namespace Quillmoor::Common {

class StatCalculator {
public:
    /// max("Atk_Min_Value", basicAtk × atkInc).
    static float CalculateAtk(float basicAtk, float atkInc);
    /// max("HpMax_Min_Value", basicHpMax × hpInc).
    static float CalculateHPMax(float basicHpMax, float hpInc);
    /// Attacks per second: "AtkSpeed_Min_Value" when the product is below it, else
    /// "AtkSpeed_Max_Value" when above that; the minimum wins when it exceeds the maximum.
    static float CalculateAtkSpeed(float basicAtkSpeed, float atkSpeedInc);
    /// World units: max("Range_Min_Value", product).
    static float CalculateBaseAttackRange(float basicAttackRange, float baseAttackRangeInc);
    /// max("MoveSpeed_Min_Value", product) × GlobalMovePower().
    static float CalculateMoveSpeed(float basicMoveSpeed, float moveSpeedInc);
    /// max("CriRate_Min_Value", product).
    static float CalculateCriRate(float basicCriRate, float criRateInc);
    /// max("CriDamage_Min_Value", product).
    static float CalculateCriDamage(float basicCriDamage, float criDamageInc);

    /// "Character_MovePower" (its Int), cached once read; a value of 0 is read again each call.
    static std::int32_t GlobalMovePower();

    /// Adds the row's AbilityValue to the percent its AddAbility names (attack, max HP, attack
    /// speed, critical rate or damage); other abilities and a null row change nothing.
    static void ModifyStatWithLevel(Quillmoor::Define::CharacterStat& stat,
                                    const Tamsel::Zqv::LevelData* data);

    /// The final record: base stats from the row, percents 1 + growth (range and move speed 1),
    /// the growth record's skills.
    static Quillmoor::Define::CharacterStat CreateFinalStat(
        const Tamsel::Zqv::CharacterData& basicStat,
        const Quillmoor::Define::CharacterStat& growthStat);

    /// Adds a growth record's percents to a unit's stat record, in the order HP, attack,
    /// attack speed, critical rate, critical damage, each through the record's own setter
    /// (which recomputes the stat and raises its event). Nothing for a null record.
    template <typename UnitStat>
    static void ModifyCharStatWithGrowth(UnitStat& stat,
                                         const Quillmoor::Define::CharacterStat* growthStat) {
        if (growthStat == nullptr)
            return;
        stat.SetHPMaxPercent(stat.HPMaxPercent() + growthStat->HPPercent);
        stat.SetAtkPercent(stat.AtkPercent() + growthStat->AtkPercent);
        stat.SetAtkSpeedPercent(stat.AtkSpeedPercent() + growthStat->AtkSpeedPercent);
        stat.SetCriRatePercent(stat.CriRatePercent() + growthStat->CriRatePercent);
        stat.SetCriDamagePercent(stat.CriDamagePercent() + growthStat->CriDamagePercent);
    }

    /// A card's damage: `basicAtk` without a skill row, otherwise the skill value of the row's
    /// SkillValueType applied to `basicAtk` and the row's first SkillValue (None and
    /// AtkPerDamage both give basicAtk x SkillValue[0]). The skill values belong to the battle,
    /// so the body is resolved where battle/skill/value/SkillValueHelper.h is included.
    template <typename Values = Quillmoor::Skill::SkillValueHelper>
    static float ModifyItemSkillAtkWithGrowth(float basicAtk,
                                              const Tamsel::Zqv::SkillData* skillData) {
        if (skillData == nullptr)
            return basicAtk;
        return Values::GetSkillValue(skillData->SkillValueType)
            ->GetSkillValue(basicAtk, Values::FirstValue(*skillData));
    }

    /// For tests only: forgets the cached move power (the tables are reloaded between tests).
    static void ResetForTesting();

private:
    static inline std::int32_t _globalMovePower = 0;
};

}  // namespace Quillmoor::Common

namespace Quillmoor {
using Common::StatCalculator;
}  // namespace Quillmoor
