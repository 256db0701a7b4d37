// A unit's stats: base values from its row, percents that recompute the final value through the
// stat formulas and raise their event with the new percent, and the owned character's growth.
#include "battle/unit/CharacterInGameStat.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/data/GetData.h"
#include "tests/battle/unit/UnitTestSupport.h"

namespace {

using Quillmoor::Character::CharacterInGameStat;
using Tamsel::Zqv::CharacterData;
using UnitTest::FIGHTER;

// Looks the row up in the booted test tables, so call it only from a test body, after the
// fixture's set-up has mounted them.
const CharacterData& Row(int id) {
    return Tamsel::DataControl::GetData<CharacterData>::Find(id);
}

class CharacterInGameStatTest : public UnitTest::UnitFixture {};

// Drives each percent setter through one table of member pointers, so a new stat needs only a new
// row here. Setting the same percent twice proves that the setter does not skip an unchanged
// value.
TEST_F(CharacterInGameStatTest, APercentRecomputesItsStatAndRaisesThePercentEvenWhenUnchanged) {
    using Setter = void (CharacterInGameStat::*)(float);
    using Getter = float (CharacterInGameStat::*)() const;
    struct Case {
        const char* stat;
        Setter set;
        Getter final;
        Engine::Signal<float> CharacterInGameStat::*event;
        float percent;
        // The fighter's base value times the percent, then the limits. Attack speed 2 at 300 %
        // would be 6 and is held at 5; attack 10 at 0 % would be 0 and is lifted to 1; move speed
        // is 1.5 x 0.5 x 2 = 1.5.
        float expected;  // with the test tables' minimums and a move power of 2
    };
    const Case cases[] = {
        {"attack", &CharacterInGameStat::SetAtkPercent, &CharacterInGameStat::Atk,
         &CharacterInGameStat::OnAtkChanged, 1.5f, 15},
        {"attack at 0 % keeps its minimum", &CharacterInGameStat::SetAtkPercent,
         &CharacterInGameStat::Atk, &CharacterInGameStat::OnAtkChanged, 0, 1},
        {"max HP", &CharacterInGameStat::SetHPMaxPercent, &CharacterInGameStat::HPMax,
         &CharacterInGameStat::OnHPMaxChanged, 1.2f, 120},
        {"attack speed up to its maximum", &CharacterInGameStat::SetAtkSpeedPercent,
         &CharacterInGameStat::AtkSpeed, &CharacterInGameStat::OnAtkSpeedChanged, 3, 5},
        {"attack range", &CharacterInGameStat::SetBaseAttackRangePercent,
         &CharacterInGameStat::BaseAttackRange, &CharacterInGameStat::OnBaseAttackRangeChanged, 2,
         3},
        {"move speed times the move power", &CharacterInGameStat::SetMoveSpeedPercent,
         &CharacterInGameStat::MoveSpeed, &CharacterInGameStat::OnMoveSpeedChanged, 0.5f, 1.5f},
        {"critical rate", &CharacterInGameStat::SetCriRatePercent, &CharacterInGameStat::CriRate,
         &CharacterInGameStat::OnCriRateChanged, 2, 0.2f},
        {"critical damage", &CharacterInGameStat::SetCriDamagePercent,
         &CharacterInGameStat::CriDamage, &CharacterInGameStat::OnCriDamageChanged, 1.5f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stat);
        // A fresh record for each case, so that no percent set by an earlier row reaches a later
        // one.
        CharacterInGameStat stat(Row(FIGHTER));
        std::vector<float> raised;
        Engine::Connection listening =
            (stat.*c.event).Connect([&](float value) { raised.push_back(value); });
        (stat.*c.set)(c.percent);
        (stat.*c.set)(c.percent);
        EXPECT_FLOAT_EQ((stat.*c.final)(), c.expected);
        // The event carries the percent and not the recomputed stat: the first attack case expects
        // 1.5 twice, although its final value is 15.
        EXPECT_EQ(raised, (std::vector<float>{c.percent, c.percent}))
            << "the percent, twice: an unchanged value still raises";
    }
}

TEST_F(CharacterInGameStatTest, ANewRecordStartsAtFullPercentsAndAddsTheOwnedCharactersGrowth) {
    CharacterInGameStat notOwned(Row(FIGHTER));
    EXPECT_FLOAT_EQ(notOwned.AtkPercent(), 1);
    EXPECT_FLOAT_EQ(notOwned.Atk(), 10);
    EXPECT_FLOAT_EQ(notOwned.HPMax(), 100);
    EXPECT_FLOAT_EQ(notOwned.AtkSpeed(), 2);
    EXPECT_FLOAT_EQ(notOwned.BaseAttackRange(), 1.5f);
    EXPECT_FLOAT_EQ(notOwned.MoveSpeed(), 3) << "1.5 times the move power";
    EXPECT_FLOAT_EQ(notOwned.CriRate(), 0.1f);
    EXPECT_FLOAT_EQ(notOwned.CriDamage(), 2);

    // The new user owns the hero at level 1, whose row adds 10 % attack.
    CharacterInGameStat owned(Row(UnitTest::OWNED_HERO));
    // Growth is added to the starting percent: 1 + 0.1 = 1.1, which turns the base attack of 10
    // into 11. The HP percent checked below stays at 1, because this growth touches attack alone.
    EXPECT_FLOAT_EQ(owned.AtkPercent(), 1.1f);
    EXPECT_FLOAT_EQ(owned.Atk(), 11);
    EXPECT_FLOAT_EQ(owned.HPMaxPercent(), 1);
}

TEST_F(CharacterInGameStatTest, ToStringListsTheFinalValues) {
    CharacterInGameStat stat(Row(FIGHTER));
    // The text shows final values, so move speed reads 3 and not the row's 1.5. The two critical
    // values are printed times 100 with two decimals (0.1 becomes 10.00 %), and no line break
    // follows the last line.
    EXPECT_EQ(stat.ToString(),
              "Stats\nATK: 10\nHP Max: 100\nATK Speed: 2\nAttack Range: 1.5\nMove Speed: 3\n"
              "Cri Rate: 10.00 %\nCri Damage: 200.00 %");
}

}  // namespace
