/*
 * Turns a unit row's base stats into the final values that combat reads. The constructor copies
 * the base values, passes 1 through each percent setter, then hands the object to the growth step.
 * Each setter works in the same order: store the percent, recompute the final value from the
 * untouched base, raise the event. The text helpers at the top serve only ToString.
 */
#include "battle/unit/CharacterInGameStat.h"

#include <charconv>
#include <cstdio>

#include "core/data/DataManager.h"
#include "core/data/StatCalculator.h"
#include "core/system/ManagerHub.h"

namespace Quillmoor::Character {
namespace {

// The shortest text that reads back as the same float: "10", "1.5", "0.3".
std::string Plain(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is built from the range it filled.
    return ec == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

// A fraction as a percentage with two decimals: 0.125 -> "12.50 %".
std::string Percent(float value) {
    // Room for the largest float: times 100 it has 41 digits, plus sign, ".00", " %" and the
    // terminator, 48 in all. The product is taken in double because it would overflow a float.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f %%", static_cast<double>(value) * 100.0);
    return buffer;
}

}  // namespace

CharacterInGameStat::CharacterInGameStat(const Tamsel::Zqv::CharacterData& data)
    : _basicAtk(data.Atk),
      _basicHpMax(data.HPMax),
      _basicAtkSpeed(data.AtkSpeed),
      _basicBaseAttackRange(data.BaseAttackRange),
      _basicMoveSpeed(data.MoveSpeed),
      _basicCriRate(data.CriRate),
      _basicCriDamage(data.CriDamage) {
    // Through the setters, so every final value comes from its formula.
    SetAtkPercent(1);
    SetHPMaxPercent(1);
    SetAtkSpeedPercent(1);
    SetBaseAttackRangePercent(1);
    SetMoveSpeedPercent(1);
    SetCriRatePercent(1);
    SetCriDamagePercent(1);
    // Growth must come last, since the setters above would overwrite its percents with 1. Without
    // a data manager the percents stay at 1.
    if (System::DataManager* dataManager = System::ManagerHub::Data())
        StatCalculator::ModifyCharStatWithGrowth(*this, dataManager->GetCharGrowthStat(data.ID));
}

// The percent replaces the old one and does not stack: to add 0.2 to a current 1, pass 1.2. The
// event comes last, so a listener that reads Atk() already gets the new value.
void CharacterInGameStat::SetAtkPercent(float percent) {
    _atkPercent = percent;
    _atk = StatCalculator::CalculateAtk(_basicAtk, percent);
    OnAtkChanged.Raise(percent);
}

// Only the maximum changes here; current HP is not kept in this class.
void CharacterInGameStat::SetHPMaxPercent(float percent) {
    _hpMaxPercent = percent;
    _hpMax = StatCalculator::CalculateHPMax(_basicHpMax, percent);
    OnHPMaxChanged.Raise(percent);
}

void CharacterInGameStat::SetAtkSpeedPercent(float percent) {
    _atkSpeedPercent = percent;
    _atkSpeed = StatCalculator::CalculateAtkSpeed(_basicAtkSpeed, percent);
    OnAtkSpeedChanged.Raise(percent);
}

void CharacterInGameStat::SetBaseAttackRangePercent(float percent) {
    _baseAttackRangePercent = percent;
    _baseAttackRange = StatCalculator::CalculateBaseAttackRange(_basicBaseAttackRange, percent);
    OnBaseAttackRangeChanged.Raise(percent);
}

void CharacterInGameStat::SetMoveSpeedPercent(float percent) {
    _moveSpeedPercent = percent;
    _moveSpeed = StatCalculator::CalculateMoveSpeed(_basicMoveSpeed, percent);
    OnMoveSpeedChanged.Raise(percent);
}

// The percent scales the row's rate: 1 means the unchanged base rate, not a certain critical hit.
void CharacterInGameStat::SetCriRatePercent(float percent) {
    _criRatePercent = percent;
    _criRate = StatCalculator::CalculateCriRate(_basicCriRate, percent);
    OnCriRateChanged.Raise(percent);
}

void CharacterInGameStat::SetCriDamagePercent(float percent) {
    _criDamagePercent = percent;
    _criDamage = StatCalculator::CalculateCriDamage(_basicCriDamage, percent);
    OnCriDamageChanged.Raise(percent);
}

std::string CharacterInGameStat::ToString() const {
    return "Stats\n"
           "ATK: " +
           Plain(_atk) + "\nHP Max: " + Plain(_hpMax) + "\nATK Speed: " + Plain(_atkSpeed) +
           "\nAttack Range: " + Plain(_baseAttackRange) + "\nMove Speed: " + Plain(_moveSpeed) +
           "\nCri Rate: " + Percent(_criRate) + "\nCri Damage: " + Percent(_criDamage);
}

}  // namespace Quillmoor::Character
