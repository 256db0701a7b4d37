// Skill values turn an attacker (or a card's base damage) and a row's first SkillValue into
// damage; the card damage rule of the stat formulas goes through them too.
#include "battle/skill/value/SkillValueHelper.h"

#include <gtest/gtest.h>

#include "battle/skill/value/SkillValues.h"
#include "core/data/StatCalculator.h"
#include "core/system/Debug.h"
#include "engine/Log.h"
#include "tests/battle/skill/SkillTestSupport.h"

namespace {

using Quillmoor::StatCalculator;
using Quillmoor::Character::CharacterInGameStat;
using Quillmoor::Skill::SkillValueHelper;
using Tamsel::Zqv::SkillValueType;

// The two figures are chosen to tell the inputs apart: with a 1.5 multiplier, attack 20 gives 30,
// while health 100 would give 150.
Tamsel::Zqv::CharacterData AttackerRow() {
    Tamsel::Zqv::CharacterData row;
    row.Atk = 20;
    row.HPMax = 100;
    return row;
}

// The float overload multiplies its base by the multiplier, 10 * 1.5 = 15, for both types; they
// differ only when a stat record is passed, where None has no stat to read and gives 0.
TEST(SkillValues, AValueTimesItsMultiplierForNoneAndAtkPerDamage) {
    const CharacterInGameStat stat(AttackerRow());
    for (auto type : {SkillValueType::None, SkillValueType::AtkPerDamage}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_FLOAT_EQ(SkillValueHelper::GetSkillValue(type)->GetSkillValue(10.0f, 1.5f), 15.0f);
    }
    EXPECT_FLOAT_EQ(
        SkillValueHelper::GetSkillValue(SkillValueType::None)->GetSkillValue(stat, 1.5f), 0.0f)
        << "None gives nothing from a stat record";
}

class SkillValuesFromStats : public SkillTest::SkillFixture {};

TEST_F(SkillValuesFromStats, AtkPerDamageTakesTheFinalAttack) {
    Start({});
    const CharacterInGameStat stat(AttackerRow());
    EXPECT_FLOAT_EQ(
        SkillValueHelper::GetSkillValue(SkillValueType::AtkPerDamage)->GetSkillValue(stat, 1.5f),
        30.0f);
}

TEST(SkillValues, ATypeWithoutAValueCountsAsNoneAndIsLoggedOnce) {
    // The capture has to exist before the first look-up, because a type's message is logged only
    // on that look-up.
    Engine::Log::Capture log;
    Quillmoor::Debug::SetEnabled(true);
    for (auto type :
         {SkillValueType::AtkPerRecovery, SkillValueType::HPPerDamage, SkillValueType::Resurrection,
          SkillValueType::HeroPerDamage, SkillValueType::Summon}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto* value = SkillValueHelper::GetSkillValue(type);
        ASSERT_NE(value, nullptr);
        // Both overloads are checked, since together they identify None: 15 from a plain base, yet
        // 0 from a record whose attack is 20. AtkPerDamage would give 30 for the second.
        EXPECT_FLOAT_EQ(value->GetSkillValue(10.0f, 1.5f), 15.0f);
        const CharacterInGameStat stat(AttackerRow());
        EXPECT_FLOAT_EQ(value->GetSkillValue(stat, 1.5f), 0.0f);
    }
    // These types appear nowhere else in the tests, so this is their first look-up.
    EXPECT_EQ(log.Count("has no skill value; it counts as None"), 5);
    EXPECT_TRUE(log.Contains("SkillValueType HPPerDamage has no skill value"));
    (void)SkillValueHelper::GetSkillValue(SkillValueType::Summon);
    // Summon has just been looked up a second time, so the count below must still be 5 and not 6.
    Quillmoor::Debug::SetEnabled(false);
    EXPECT_EQ(log.Count("has no skill value; it counts as None"), 5) << "once per type";
}

TEST(SkillValues, ACardsDamageIsItsBaseDamageThroughTheRowsSkillValue) {
    struct Case {
        const char* what;
        SkillValueType type;
        std::vector<float> values;
        float damage;
    };
    // Only the first entry of SkillValue counts: 40 * 2.5 = 100, with the 9 ignored. None still
    // multiplies, 40 * 0.5 = 20, and a type without a value does the same, 40 * 2 = 80. An empty
    // list gives 0, not the base damage.
    const Case cases[] = {
        {"AtkPerDamage", SkillValueType::AtkPerDamage, {2.5f, 9.0f}, 100.0f},
        {"None", SkillValueType::None, {0.5f}, 20.0f},
        {"a type without a value", SkillValueType::HeroPerDamage, {2.0f}, 80.0f},
        {"no SkillValue", SkillValueType::AtkPerDamage, {}, 0.0f},
    };
    for (const Case& c : cases) {
        Tamsel::Zqv::SkillData row;
        row.SkillValueType = c.type;
        row.SkillValue = c.values;
        EXPECT_FLOAT_EQ(StatCalculator::ModifyItemSkillAtkWithGrowth(40.0f, &row), c.damage)
            << c.what;
    }
    // A null row is a valid argument and differs from a row with an empty SkillValue: the first
    // keeps 40, the second gives 0.
    EXPECT_FLOAT_EQ(StatCalculator::ModifyItemSkillAtkWithGrowth(40.0f, nullptr), 40.0f)
        << "without a skill row the base damage stands";
}

}  // namespace
