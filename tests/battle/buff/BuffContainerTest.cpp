// A unit's buffs: stacking and refreshing, lifetimes in game time, heal over time, what they
// take back when they go, the effects they show on their owner, and the permissions they give
// the owner's status.
#include "battle/buff/BuffContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/buff/BuffBase.h"
#include "battle/buff/templates/AuraTemplates.h"
#include "core/system/Debug.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "tests/battle/skill/SkillTestSupport.h"

namespace {

using namespace SkillTest;
using Quillmoor::Character::CharacterInGameStat;
using Quillmoor::Skill::BuffBase;

class BuffContainerTest : public SkillFixture {
protected:
    // Gives null when the unit has no such buff or it is not a BuffBase. The callers use the
    // result unchecked, so they first assert that the entries exist.
    static BuffBase* Find(TestUnit* unit, int id) {
        return dynamic_cast<BuffBase*>(unit->Buff()->FindBuff(id));
    }
};

TEST_F(BuffContainerTest, TheSameRowAgainRefreshesItsLifetimeAndStacksUpToItsMaximum) {
    Start({}, {BuffRow{.id = 501, .lifeTime = 5, .stackable = true, .maxStack = 3},
               BuffRow{.id = 502, .type = BuffType::Debuff, .value = 0.3f, .lifeTime = 5}});
    TestUnit* unit = MakeUnit("unit");
    auto& buffs = *unit->Buff();
    // Each round sets the lifetime back to 5 and then takes 1 off, so it ends at 4; without the
    // refresh it would be 5 - 4 = 1. The stack count goes 1, 2, 3 and stays at 3 in the fourth
    // round.
    for (int i = 0; i < 4; ++i) {
        buffs.AddBuff(501);
        buffs.AddLifeTime(1.0f);
    }
    // The same id twice in one list counts as two applications, which this row answers with one
    // entry and one stack.
    buffs.AddBuff(std::vector<int>{502, 502});
    ASSERT_EQ(buffs.buffs().size(), 2u) << "one entry per row";
    EXPECT_EQ(Find(unit, 501)->StackCount, 3) << "up to MaxStack";
    EXPECT_FLOAT_EQ(Find(unit, 501)->LifeTime, 4.0f) << "refreshed by each application";
    EXPECT_EQ(Find(unit, 502)->StackCount, 1) << "a row that does not stack keeps one";
    buffs.RemoveBuff(501);
    // Removing an id the unit does not have must leave the other buffs alone.
    buffs.RemoveBuff(777);
    EXPECT_FALSE(buffs.HasBuff(501));
    EXPECT_TRUE(buffs.HasBuff(502));

    TestUnit* dead = MakeUnit("dead");
    dead->Kill();
    dead->Buff()->AddBuff(std::vector<int>{0, 501});
    EXPECT_TRUE(dead->Buff()->buffs().empty()) << "id 0 and a dead unit get nothing";
}

TEST_F(BuffContainerTest, StatBuffsAddTheirValueOncePerStackAndTakeAllBackAtOnce) {
    using Percent = float (CharacterInGameStat::*)() const;
    // The member pointer names the getter that a case should move, so one loop can check different
    // stats.
    struct Case {
        BuffValueType valueType;
        BuffType type;
        Percent percent;
        float afterThree;  // three applications of a row that stacks up to 2
    };
    // Each stack moves the percentage by 0.2 from a base of 1, and the third application adds
    // nothing: 1 + 2 * 0.2 = 1.4 for a buff, 1 - 2 * 0.2 = 0.6 for a debuff.
    const Case cases[] = {
        {BuffValueType::Atk, BuffType::Buff, &CharacterInGameStat::AtkPercent, 1.4f},
        {BuffValueType::Atk, BuffType::Debuff, &CharacterInGameStat::AtkPercent, 0.6f},
        {BuffValueType::MaxHP, BuffType::Buff, &CharacterInGameStat::HPMaxPercent, 1.4f},
        {BuffValueType::AtkSpeed, BuffType::Debuff, &CharacterInGameStat::AtkSpeedPercent, 0.6f},
        {BuffValueType::MoveSpeed, BuffType::Buff, &CharacterInGameStat::MoveSpeedPercent, 1.4f},
    };
    std::vector<BuffRow> rows;
    // Row ids follow the case index, so the loop below reaches the row of case i as 500 + i.
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        rows.push_back(BuffRow{.id = 500 + i,
                               .type = cases[i].type,
                               .valueType = cases[i].valueType,
                               .value = 0.2f,
                               .stackable = true,
                               .maxStack = 2});
    Start({}, rows);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        // A new unit for each case, so no earlier case's buffs count towards its percentages.
        TestUnit* unit = MakeUnit("unit");
        const CharacterInGameStat& stat = *unit->InGameStat();
        unit->Buff()->AddBuff(std::vector<int>{500 + i, 500 + i, 500 + i});
        EXPECT_FLOAT_EQ((stat.*c.percent)(), c.afterThree);
        // One call has to take back both stacks, or the percentage would stop at 1.2 or 0.8 on its
        // way to 1.
        unit->Buff()->RemoveBuff(500 + i);
        EXPECT_FLOAT_EQ((stat.*c.percent)(), 1.0f);
    }
}

TEST_F(BuffContainerTest, LifetimesCountDownAndExpiredBuffsGo) {
    // Row 503 has no stat to change, yet it is still held and counts down like the others.
    Start({}, {BuffRow{.id = 501, .lifeTime = 0}, BuffRow{.id = 502, .lifeTime = 1},
               BuffRow{.id = 503, .valueType = BuffValueType::None, .lifeTime = 2}});
    TestUnit* unit = MakeUnit("unit");
    auto& buffs = *unit->Buff();
    buffs.AddBuff(std::vector<int>{501, 502, 503});
    buffs.AddLifeTime(0.01f);
    EXPECT_FALSE(buffs.HasBuff(501)) << "a lifetime of 0 ends at the next step";
    // 0.99 seconds have passed in all, so row 502 has about 0.01 left and must still be there. The
    // next step uses that up.
    buffs.AddLifeTime(0.98f);
    EXPECT_TRUE(buffs.HasBuff(502));
    buffs.AddLifeTime(0.01f);
    EXPECT_FALSE(buffs.HasBuff(502)) << "gone once its lifetime reaches 0";
    EXPECT_TRUE(buffs.HasBuff(503));
    // Row 503 had 1 of its 2 seconds left, so this step ends it and empties the list.
    buffs.AddLifeTime(1.0f);
    EXPECT_TRUE(buffs.buffs().empty());
}

TEST_F(BuffContainerTest, HealOverTimeHealsAtApplicationAndAtEachWholeSecondLeft) {
    Start({},
          {BuffRow{
              .id = 501, .valueType = BuffValueType::HPRecovery, .value = 0.04f, .lifeTime = 3}});
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "at full HP" : "hurt");
        TestUnit* unit = MakeUnit("unit");
        // The expected heal is worked out from the unit's own maximum, 4% of it for each tick.
        const float hpMax = unit->InGameStat()->HPMax();
        unit->SetHPCur(full ? hpMax : hpMax - 10);
        unit->Buff()->AddBuff(501);
        // 14 steps of 0.25 make 3.5 seconds, so two steps run after the buff has ended and would
        // show any heal that came too late. Quarters are exact in binary, so the whole seconds are
        // met without rounding.
        for (int step = 0; step < 14; ++step)
            unit->Buff()->AddLifeTime(0.25f);
        EXPECT_FALSE(unit->Buff()->HasBuff(501));
        if (full) {
            EXPECT_TRUE(unit->heals.empty()) << "nothing to heal";
        } else {
            // At 3 (application), 2.75 -> 2, 1.75 -> 1 and 0.75 -> 0 seconds left.
            EXPECT_EQ(unit->heals, std::vector<float>(4, hpMax * 0.04f));
        }
    }
}

TEST_F(BuffContainerTest, ABuffTypeWithoutABuffIsLoggedAndSkipped) {
    Start({}, {BuffRow{.id = 501, .valueType = BuffValueType::CriRate}});
    TestUnit* unit = MakeUnit("unit");
    // The capture has to exist before the buff is added, or the message would be missed. Debug
    // output is switched on for that one call only.
    Engine::Log::Capture log;
    Quillmoor::Debug::SetEnabled(true);
    unit->Buff()->AddBuff(501);
    Quillmoor::Debug::SetEnabled(false);
    EXPECT_FALSE(unit->Buff()->HasBuff(501));
    EXPECT_TRUE(log.Contains("Buff '501' has no buff for BuffValueType CriRate"));
}

TEST_F(BuffContainerTest, ABuffShowsItsEffectAtItsOwnersFeetUntilItGoes) {
    // The effects are made from these templates by key, so they must be registered before a buff
    // names one.
    RegisterAuraTemplates();
    ASSERT_FALSE(HasFatalFailure());
    Start({}, {BuffRow{.id = 501, .fx = "Buff_AtkUp"}, BuffRow{.id = 502, .fx = "Debuff_Stun"}});
    TestUnit* unit = MakeUnit("unit");
    unit->transform()->SetPosition({2, 3, 0});
    unit->Buff()->AddBuff(std::vector<int>{501, 502});
    // Each of the two buffs puts its effect under the unit as a child. The assertion also guards
    // the GetChild call below.
    ASSERT_EQ(unit->transform()->ChildCount(), 2);
    Engine::Transform* effect = unit->transform()->GetChild(0);
    EXPECT_FLOAT_EQ(effect->Position().x, 2.0f);
    // The effect sits 0.05 below the unit's position: 3 - 0.05 = 2.95.
    EXPECT_FLOAT_EQ(effect->Position().y, 2.95f);
    unit->Buff()->RemoveBuff(501);
    // The child count is read after a frame, which gives the released effect time to leave its
    // parent.
    Frames(1);
    EXPECT_EQ(unit->transform()->ChildCount(), 1) << "its effect went with it";

    // Back in its pool without dying, then spawned again: the old records release what they
    // showed, so the new spawn starts clean.
    unit->gameObject()->RenewHandles();
    // Row 502 was never removed, so its effect is still showing here and the spawn itself has to
    // release it.
    unit->Spawn(CharacterTeam::Player);
    Frames(1);
    EXPECT_EQ(unit->transform()->ChildCount(), 0);
}

TEST_F(BuffContainerTest, EveryEffectTheShippedBuffsAndAurasNameHasATemplate) {
    RegisterAuraTemplates();
    ASSERT_FALSE(HasFatalFailure());
    // This test reads the shipped tables and not rows of its own, so a new buff or aura row whose
    // effect has no template fails here.
    MountShippedData();
    ASSERT_FALSE(HasFatalFailure());
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    const auto& assets = Engine::Assets::Main();
    int effects = 0;
    for (const auto& row : Tamsel::DataControl::GetData<Tamsel::Zqv::BuffData>::FindAll()) {
        // A key of "0" marks a row without an effect.
        if (row.BuffFxKey == "0")
            continue;
        EXPECT_TRUE(assets.IsValidKey(row.BuffFxKey)) << row.ID << ": " << row.BuffFxKey;
        ++effects;
    }
    // Without this count the test would also pass if no row named an effect and nothing had been
    // checked.
    EXPECT_GT(effects, 0);
    int auras = 0;
    for (const auto& row : Tamsel::DataControl::GetData<Tamsel::Zqv::SkillData>::FindAll()) {
        // Only self auras are checked; the effect keys of other skills are passed over.
        if (row.SkillScript != SkillScript::CreateSelfAura)
            continue;
        EXPECT_TRUE(assets.IsValidKey(row.SkillFxKey)) << row.ID << ": " << row.SkillFxKey;
        ++auras;
    }
    EXPECT_GT(auras, 0);
}

TEST_F(BuffContainerTest, AUnitMayMoveOrAttackOnlyWhileEveryBuffAllows) {
    // Row 501 forbids moving only, row 502 forbids both, and row 503 leaves both at their
    // defaults, which allow them.
    Start({},
          {BuffRow{.id = 501, .valueType = BuffValueType::None, .moveable = false},
           BuffRow{
               .id = 502, .valueType = BuffValueType::None, .moveable = false, .attackable = false},
           BuffRow{.id = 503}});
    TestUnit* unit = MakeUnit("unit");
    auto& status = *unit->Status();
    auto& buffs = *unit->Buff();
    // The buff that allows moving is added first and stays, so one that forbids it must win over
    // one that allows it.
    buffs.AddBuff(std::vector<int>{503, 501});
    EXPECT_FALSE(status.IsMovable.Value());
    EXPECT_TRUE(status.IsAttackable.Value());
    buffs.AddBuff(502);
    EXPECT_FALSE(status.IsAttackable.Value());
    // Row 503 is still held, so both permissions come back because no remaining buff forbids them,
    // not because the list is empty.
    buffs.RemoveBuff(std::vector<int>{501, 502});
    EXPECT_TRUE(status.IsMovable.Value());
    EXPECT_TRUE(status.IsAttackable.Value());
}

TEST_F(BuffContainerTest, ClearingRemovesEverythingAndANextStageOnlyWhatResets) {
    // Rows 501 and 503 are marked for reset, one with the default value type and one with none, so
    // both sorts have to go at the next stage.
    Start({}, {BuffRow{.id = 501, .reset = true}, BuffRow{.id = 502},
               BuffRow{.id = 503, .valueType = BuffValueType::None, .reset = true}});
    TestUnit* unit = MakeUnit("unit");
    auto& buffs = *unit->Buff();
    buffs.AddBuff(std::vector<int>{501, 502, 503});
    buffs.SetupForNextStage();
    ASSERT_EQ(buffs.buffs().size(), 1u);
    EXPECT_TRUE(buffs.HasBuff(502));
    // Puts a resetting buff back beside row 502, so Clear has one of each to remove.
    buffs.AddBuff(501);
    buffs.Clear();
    EXPECT_TRUE(buffs.buffs().empty());
}

}  // namespace
