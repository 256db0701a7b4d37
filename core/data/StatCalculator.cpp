/*
 * Turns base stats and growth percents into the numbers a unit fights with. Level rows are first
 * summed into a growth record by ModifyStatWithLevel; CreateFinalStat then pairs the base stats
 * with those sums as factors, and the Calculate methods multiply a base by its factor and apply
 * the limits. The records themselves therefore hold unlimited values. The limits come from
 * CommonData rows, while the move power is the one value kept between calls.
 */
#include "core/data/StatCalculator.h"

#include <algorithm>
#include <string_view>

#include "core/data/GetData.h"
#include "core/data/rows/CommonData.h"

namespace Quillmoor::Common {
namespace {

using Tamsel::DataControl::GetData;
using Tamsel::Zqv::CommonData;

float Setting(std::string_view key) {
    return GetData<CommonData>::Find(key).Float;
}

}  // namespace

float StatCalculator::CalculateAtk(float basicAtk, float atkInc) {
    // The setting is the first argument, so a NaN product also gives the minimum: std::max returns
    // its first argument when the comparison is false.
    return std::max(Setting("Atk_Min_Value"), basicAtk * atkInc);
}

float StatCalculator::CalculateHPMax(float basicHpMax, float hpInc) {
    return std::max(Setting("HpMax_Min_Value"), basicHpMax * hpInc);
}

float StatCalculator::CalculateAtkSpeed(float basicAtkSpeed, float atkSpeedInc) {
    const float value = basicAtkSpeed * atkSpeedInc;
    const float minimum = Setting("AtkSpeed_Min_Value");
    // With limits 0.5 and 3, a base of 1.5 at factor 2.4 makes 3.6 and returns 3, while a product
    // of 0.2 returns 0.5 before the maximum is even looked up.
    if (value < minimum)
        return minimum;
    const float maximum = Setting("AtkSpeed_Max_Value");
    if (value > maximum)
        return maximum;
    return value;
}

float StatCalculator::CalculateBaseAttackRange(float basicAttackRange, float baseAttackRangeInc) {
    return std::max(Setting("Range_Min_Value"), basicAttackRange * baseAttackRangeInc);
}

float StatCalculator::CalculateMoveSpeed(float basicMoveSpeed, float moveSpeedInc) {
    // The minimum applies before the move power, so it is scaled too: base 2 at factor 0.25 is
    // 0.5, a minimum of 1 lifts it to 1, and a move power of 3 gives 3.
    return std::max(Setting("MoveSpeed_Min_Value"), basicMoveSpeed * moveSpeedInc) *
           static_cast<float>(GlobalMovePower());
}

float StatCalculator::CalculateCriRate(float basicCriRate, float criRateInc) {
    return std::max(Setting("CriRate_Min_Value"), basicCriRate * criRateInc);
}

float StatCalculator::CalculateCriDamage(float basicCriDamage, float criDamageInc) {
    return std::max(Setting("CriDamage_Min_Value"), basicCriDamage * criDamageInc);
}

std::int32_t StatCalculator::GlobalMovePower() {
    if (_globalMovePower == 0)
        _globalMovePower = GetData<CommonData>::Find("Character_MovePower").Int;
    return _globalMovePower;
}

void StatCalculator::ModifyStatWithLevel(Quillmoor::Define::CharacterStat& stat,
                                         const Tamsel::Zqv::LevelData* data) {
    if (data == nullptr)
        return;
    using Tamsel::Zqv::AddAbility;
    // Rows add up rather than compound: two attack rows of 0.1 and 0.2 leave 0.3, which becomes a
    // factor of 1.3, not 1.32.
    switch (data->AddAbility) {
        case AddAbility::Atk:
            stat.AtkPercent += data->AbilityValue;
            break;
        case AddAbility::MaxHP:
            stat.HPPercent += data->AbilityValue;
            break;
        case AddAbility::AtkSpeed:
            stat.AtkSpeedPercent += data->AbilityValue;
            break;
        case AddAbility::CriRate:
            stat.CriRatePercent += data->AbilityValue;
            break;
        case AddAbility::CriDamage:
            stat.CriDamagePercent += data->AbilityValue;
            break;
        default:
            // Move speed, none and summon stats are not growth percents.
            break;
    }
}

Quillmoor::Define::CharacterStat StatCalculator::CreateFinalStat(
    const Tamsel::Zqv::CharacterData& basicStat,
    const Quillmoor::Define::CharacterStat& growthStat) {
    Quillmoor::Define::CharacterStat stat;
    stat.Atk = basicStat.Atk;
    stat.HPMax = basicStat.HPMax;
    stat.AtkSpeed = basicStat.AtkSpeed;
    stat.BaseAttackRange = basicStat.BaseAttackRange;
    stat.MoveSpeed = basicStat.MoveSpeed;
    stat.CriRate = basicStat.CriRate;
    stat.CriDamage = basicStat.CriDamage;
    // Growth sums start from 0, but the Calculate methods want a factor, hence the added 1: growth
    // 0.25 becomes 1.25 and turns a base attack of 40 into 50. Pass the raw growth record here,
    // since a record that already went through this step would gain another 1.
    stat.AtkPercent = growthStat.AtkPercent + 1;
    stat.HPPercent = growthStat.HPPercent + 1;
    stat.AtkSpeedPercent = growthStat.AtkSpeedPercent + 1;
    stat.CriRatePercent = growthStat.CriRatePercent + 1;
    stat.CriDamagePercent = growthStat.CriDamagePercent + 1;
    // Growth never changes range or move speed.
    stat.BaseAttackRangePercent = 1;
    stat.MoveSpeedPercent = 1;
    stat.AddSkills = growthStat.AddSkills;
    return stat;
}

void StatCalculator::ResetForTesting() {
    _globalMovePower = 0;
}

}  // namespace Quillmoor::Common
