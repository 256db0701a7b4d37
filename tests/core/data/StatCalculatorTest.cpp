/*
 * Covers the path of character stats from tables to a unit. The formulas multiply a basic value by
 * a percent and clamp the result with limits from CommonData; level rows add to the percents of a
 * growth record; that growth then goes into a new final record or, through setters, into an
 * existing unit. The global move power is cached across table loads, so each test needs to start
 * without a value cached by another one.
 */
#include "core/data/StatCalculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/data/GameDataFixture.h"

namespace {

using Quillmoor::StatCalculator;
using Quillmoor::Define::CharacterStat;
using Tamsel::Zqv::AddAbility;

class StatCalculatorTest : public GameDataTest::GameDataFixture {};

TEST_F(StatCalculatorTest, FormulasMultiplyAndClampToTheCommonSettings) {
    using Formula = float (*)(float, float);
    struct Case {
        const char* what;
        Formula formula;
        float basic;
        float percent;
        float expected;
    };
    // The product is clamped, not the inputs: attack speed 2 times 3 is 6 and is cut to 5, and
    // attack 10 times 0 is 0 and is raised to 1. Move speed has a third factor, the move power:
    // 1.5 times 1 gives 3, so the power is 2 in these tables. It has no minimum, as the 0 % case
    // shows.
    const Case cases[] = {
        {"attack at 0 % is raised to its minimum", StatCalculator::CalculateAtk, 10, 0, 1},
        {"attack above its minimum", StatCalculator::CalculateAtk, 10, 1.5f, 15},
        {"max HP below its minimum", StatCalculator::CalculateHPMax, 5, 1, 10},
        {"max HP", StatCalculator::CalculateHPMax, 100, 1.2f, 120},
        {"attack speed above the maximum", StatCalculator::CalculateAtkSpeed, 2, 3, 5},
        {"attack speed below the minimum", StatCalculator::CalculateAtkSpeed, 0.1f, 1, 0.5f},
        {"attack speed between", StatCalculator::CalculateAtkSpeed, 2, 1, 2},
        {"attack speed on the maximum", StatCalculator::CalculateAtkSpeed, 5, 1, 5},
        {"range below its minimum", StatCalculator::CalculateBaseAttackRange, 0.1f, 1, 0.25f},
        {"move speed times the move power", StatCalculator::CalculateMoveSpeed, 1.5f, 1, 3},
        {"move speed at 0 %", StatCalculator::CalculateMoveSpeed, 1.5f, 0, 0},
        {"critical rate", StatCalculator::CalculateCriRate, 0.1f, 2, 0.2f},
        {"critical damage below its minimum", StatCalculator::CalculateCriDamage, 1, 1, 1.5f},
    };
    LoadTables(GameDataTest::DefaultTables());
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.formula(c.basic, c.percent), c.expected) << c.what;
}

TEST_F(StatCalculatorTest,
       AnAttackSpeedMinimumAboveTheMaximumIsTestedFirstAndMissingRowsCountAsZero) {
    LoadTables(With({{"CommonData", R"([{"ID": "AtkSpeed_Min_Value", "Float": 6},
                                        {"ID": "AtkSpeed_Max_Value", "Float": 5}])"}}));
    // With the minimum at 6 and the maximum at 5, the order of the tests decides. 2 and 5.5 are
    // both below 6 and return 6 straight away, although 6 exceeds the maximum. 10 passes the
    // minimum test and is then cut to 5.
    EXPECT_FLOAT_EQ(StatCalculator::CalculateAtkSpeed(2, 1), 6);
    EXPECT_FLOAT_EQ(StatCalculator::CalculateAtkSpeed(5.5f, 1), 6) << "below both";
    EXPECT_FLOAT_EQ(StatCalculator::CalculateAtkSpeed(10, 1), 5) << "not below the minimum";
    // Without its row a minimum counts as 0, so -3 is raised to 0 while a critical damage of 0.5
    // passes unchanged. A missing move power is 0 too and brings every move speed down to 0.
    EXPECT_FLOAT_EQ(StatCalculator::CalculateAtk(-3, 1), 0);
    EXPECT_FLOAT_EQ(StatCalculator::CalculateCriDamage(0.5f, 1), 0.5f);
    EXPECT_EQ(StatCalculator::GlobalMovePower(), 0);
    EXPECT_FLOAT_EQ(StatCalculator::CalculateMoveSpeed(2, 1), 0);
}

// In the cache, 0 doubles as "not read yet". The first load therefore leaves nothing behind and 3
// is picked up from the second, but from then on the table is no longer consulted and 5 is
// ignored.
TEST_F(StatCalculatorTest, TheMovePowerIsCachedOnceReadButZeroIsReadAgain) {
    auto power = [](int value) {
        return With({{"CommonData", "[{\"ID\": \"Character_MovePower\", \"Int\": " +
                                        std::to_string(value) + "}]"}});
    };
    LoadTables(power(0));
    EXPECT_EQ(StatCalculator::GlobalMovePower(), 0);
    LoadTables(power(3));
    EXPECT_EQ(StatCalculator::GlobalMovePower(), 3) << "0 was not kept";
    LoadTables(power(5));
    EXPECT_EQ(StatCalculator::GlobalMovePower(), 3) << "3 was kept";
}

TEST_F(StatCalculatorTest, ALevelRowRaisesThePercentItsAbilityNames) {
    struct Case {
        AddAbility ability;
        float CharacterStat::*percent;  // null: nothing changes
    };
    const Case cases[] = {
        {AddAbility::Atk, &CharacterStat::AtkPercent},
        {AddAbility::MaxHP, &CharacterStat::HPPercent},
        {AddAbility::AtkSpeed, &CharacterStat::AtkSpeedPercent},
        {AddAbility::CriRate, &CharacterStat::CriRatePercent},
        {AddAbility::CriDamage, &CharacterStat::CriDamagePercent},
        {AddAbility::MoveSpeed, nullptr},
        {AddAbility::None, nullptr},
        {AddAbility::SummonStat, nullptr},
        {static_cast<AddAbility>(42), nullptr},
    };
    // Each case checks all of these fields, not just the expected one, so an ability that also
    // touched a second stat would fail. A new float stat has to be added here to be covered.
    const std::vector<float CharacterStat::*> all = {
        &CharacterStat::Atk,
        &CharacterStat::AtkPercent,
        &CharacterStat::HPMax,
        &CharacterStat::HPPercent,
        &CharacterStat::AtkSpeed,
        &CharacterStat::AtkSpeedPercent,
        &CharacterStat::BaseAttackRange,
        &CharacterStat::BaseAttackRangePercent,
        &CharacterStat::MoveSpeed,
        &CharacterStat::MoveSpeedPercent,
        &CharacterStat::CriRate,
        &CharacterStat::CriRatePercent,
        &CharacterStat::CriDamage,
        &CharacterStat::CriDamagePercent,
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ability));
        Tamsel::Zqv::LevelData row;
        row.AddAbility = c.ability;
        row.AbilityValue = 0.25f;
        CharacterStat stat;
        StatCalculator::ModifyStatWithLevel(stat, &row);
        // Applied twice to show that levels accumulate: 0.25 plus 0.25 is 0.5, where a plain
        // assignment would leave 0.25.
        StatCalculator::ModifyStatWithLevel(stat, &row);
        // A null member pointer equals none of the listed fields, so the cases with nullptr expect
        // 0 throughout.
        for (auto field : all)
            EXPECT_FLOAT_EQ(stat.*field, field == c.percent ? 0.5f : 0.0f);
    }
    CharacterStat untouched;
    StatCalculator::ModifyStatWithLevel(untouched, nullptr);
    EXPECT_FLOAT_EQ(untouched.AtkPercent, 0);
}

TEST_F(StatCalculatorTest, TheFinalRecordTakesRowStatsAndOnePlusGrowth) {
    Tamsel::Zqv::CharacterData row;
    row.Atk = 10;
    row.HPMax = 100;
    row.AtkSpeed = 1.5f;
    row.BaseAttackRange = 2;
    row.MoveSpeed = 1.25f;
    row.CriRate = 0.1f;
    row.CriDamage = 1.5f;
    CharacterStat growth;
    growth.AtkPercent = 0.1f;
    growth.HPPercent = 0.2f;
    growth.AtkSpeedPercent = 0.3f;
    growth.CriRatePercent = 0.4f;
    growth.CriDamagePercent = 0.5f;
    growth.BaseAttackRangePercent = 7;  // growth never reaches range or move speed
    growth.MoveSpeedPercent = 7;
    growth.AddSkills = {5, 6};

    // Basic values are copied from the row without being multiplied; growth only goes into the
    // percents, each becoming one plus its growth, so 0.1 turns into 1.1.
    CharacterStat final = StatCalculator::CreateFinalStat(row, growth);
    EXPECT_FLOAT_EQ(final.Atk, 10);
    EXPECT_FLOAT_EQ(final.HPMax, 100);
    EXPECT_FLOAT_EQ(final.AtkSpeed, 1.5f);
    EXPECT_FLOAT_EQ(final.BaseAttackRange, 2);
    EXPECT_FLOAT_EQ(final.MoveSpeed, 1.25f);
    EXPECT_FLOAT_EQ(final.CriRate, 0.1f);
    EXPECT_FLOAT_EQ(final.CriDamage, 1.5f);
    EXPECT_FLOAT_EQ(final.AtkPercent, 1.1f);
    EXPECT_FLOAT_EQ(final.HPPercent, 1.2f);
    EXPECT_FLOAT_EQ(final.AtkSpeedPercent, 1.3f);
    EXPECT_FLOAT_EQ(final.CriRatePercent, 1.4f);
    EXPECT_FLOAT_EQ(final.CriDamagePercent, 1.5f);
    // Stays at 1; if growth were applied here, the result would be 1 + 7 = 8.
    EXPECT_FLOAT_EQ(final.BaseAttackRangePercent, 1);
    EXPECT_FLOAT_EQ(final.MoveSpeedPercent, 1);
    EXPECT_EQ(final.AddSkills, (std::vector<std::int32_t>{5, 6}));
}

// A unit's stat record as far as growth reaches it: percents with setters that are traced.
struct TracedUnitStat {
    // Setter names in call order. This type exists only in this test, so ModifyCharStatWithGrowth
    // has to be a template, and the getter and setter names below are the interface it compiles
    // against.
    std::vector<std::string> trace;
    // Percents start at 1, which is 100 %, so growth is added to a full value and not to 0.
    float hp = 1, atk = 1, atkSpeed = 1, criRate = 1, criDamage = 1;
    float HPMaxPercent() const { return hp; }
    float AtkPercent() const { return atk; }
    float AtkSpeedPercent() const { return atkSpeed; }
    float CriRatePercent() const { return criRate; }
    float CriDamagePercent() const { return criDamage; }
    void SetHPMaxPercent(float v) { hp = v, trace.push_back("HPMax"); }
    void SetAtkPercent(float v) { atk = v, trace.push_back("Atk"); }
    void SetAtkSpeedPercent(float v) { atkSpeed = v, trace.push_back("AtkSpeed"); }
    void SetCriRatePercent(float v) { criRate = v, trace.push_back("CriRate"); }
    void SetCriDamagePercent(float v) { criDamage = v, trace.push_back("CriDamage"); }
};

TEST_F(StatCalculatorTest, GrowthReachesAUnitThroughItsSettersInOrder) {
    CharacterStat growth;
    growth.HPPercent = 0.2f;
    growth.AtkPercent = 0.1f;
    growth.AtkSpeedPercent = 0.3f;
    growth.CriRatePercent = 0.4f;
    growth.CriDamagePercent = 0.5f;
    TracedUnitStat unit;
    StatCalculator::ModifyCharStatWithGrowth(unit, &growth);
    // The order is part of the contract: max HP comes first and critical damage last.
    EXPECT_EQ(unit.trace,
              (std::vector<std::string>{"HPMax", "Atk", "AtkSpeed", "CriRate", "CriDamage"}));
    EXPECT_FLOAT_EQ(unit.hp, 1.2f);
    EXPECT_FLOAT_EQ(unit.criDamage, 1.5f);

    TracedUnitStat untouched;
    StatCalculator::ModifyCharStatWithGrowth(untouched, nullptr);
    // An empty trace says more than unchanged percents would: a setter called with the old value
    // would still be recorded.
    EXPECT_TRUE(untouched.trace.empty());
}

}  // namespace
