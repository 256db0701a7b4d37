// What a skill does once it has passed its trigger, delay and roll: direct attacks, buffs and
// skills on targets, fever time and self-auras, in rounds 0.1 s of engine time apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/buff/AuraBase.h"
#include "battle/buff/BuffBase.h"
#include "battle/buff/templates/AuraTemplates.h"
#include "battle/skill/InGameSkillManager.h"
#include "battle/skill/SkillBase.h"
#include "engine/Assets.h"
#include "tests/battle/skill/SkillTestSupport.h"

namespace {

using namespace SkillTest;
using Quillmoor::Skill::ISkill;

constexpr int MARK_BUFF = 801;  // stacks once per application
constexpr int GIVEN_SKILL = 802;
const BuffRow MARK_ROW{.id = MARK_BUFF, .lifeTime = 100, .stackable = true, .maxStack = 99};
const SkillRow GIVEN_SKILL_ROW{.id = GIVEN_SKILL, .type = ActiveType::Hit, .activeValue = 99};

class SkillScriptsTest : public SkillFixture {
protected:
    // The attack-start trigger of `unit`, as the unit itself runs it.
    static void AttackStart(TestUnit* unit) {
        auto& skills = *unit->Skill();
        if (!skills.AddActiveValue(skills.GetSkills(ActiveType::AttackStart)).empty())
            skills.ExecuteSkills(ActiveType::AttackStart);
    }
    static int Marks(TestUnit* unit) {
        auto* buff = dynamic_cast<Quillmoor::Skill::BuffBase*>(unit->Buff()->FindBuff(MARK_BUFF));
        return buff != nullptr ? buff->StackCount : 0;
    }
    static SkillRow Attack(int id, float rounds = 1) {
        return SkillRow{.id = id,
                        .script = SkillScript::DirectAttack,
                        .type = ActiveType::AttackStart,
                        .scriptValue = rounds,
                        .target = TargetType::Enemy,
                        .values = "{2}",
                        .buffs = "{" + std::to_string(MARK_BUFF) + "}",
                        .skills = "{" + std::to_string(GIVEN_SKILL) + "}"};
    }
};

TEST_F(SkillScriptsTest, EachHitGivesBuffsAndSkillsThenHitsThenEndsTheAttack) {
    Start({Attack(100), GIVEN_SKILL_ROW}, {MARK_ROW});
    TestUnit* hero = MakeUnit("hero");
    TestUnit* goblin = MakeUnit("goblin", CharacterTeam::Enemy);
    hero->Skill()->AddSkill(100);
    hero->SetCurrentInteract(goblin);
    AttackStart(hero);
    Frames(1);
    ASSERT_EQ(goblin->hits.size(), 1u);
    EXPECT_EQ(goblin->hits[0].buffsHeld, 1u) << "the buff came before the hit";
    EXPECT_EQ(goblin->hits[0].skillsHeld, 1u) << "and so did the skill";
    EXPECT_EQ(journal, (std::vector<std::string>{"Hit goblin", "AttackEnd hero"}));
    EXPECT_EQ(hero->attackEnds, (std::vector<IHittable*>{goblin}));
}

TEST_F(SkillScriptsTest, ADirectAttackDealsAttackTimesItsValueWhateverItsValueType) {
    if (!UnitRecordsLanded())
        GTEST_SKIP() << "the final attack comes with the unit stats";
    SkillRow none = Attack(100);
    SkillRow atkPerDamage = Attack(101);
    atkPerDamage.valueType = SkillValueType::AtkPerDamage;
    Start({none, atkPerDamage, GIVEN_SKILL_ROW}, {MARK_ROW});
    for (int id : {100, 101}) {
        SCOPED_TRACE(id);
        TestUnit* hero = MakeUnit("hero");
        TestUnit* goblin = MakeUnit("goblin", CharacterTeam::Enemy);
        hero->Skill()->AddSkill(id);
        hero->SetCurrentInteract(goblin);
        AttackStart(hero);
        Frames(1);
        ASSERT_EQ(goblin->hits.size(), 1u);
        EXPECT_FLOAT_EQ(goblin->hits[0].damage, 40.0f) << "attack 20 x SkillValue[0] 2";
    }
}

TEST_F(SkillScriptsTest, RoundsFollowTheScriptValueAndComeATenthOfASecondApart) {
    struct Case {
        const char* what;
        SkillScript script;
        float scriptValue;
        int rounds;
    };
    const Case cases[] = {
        {"a float count of 1.5", SkillScript::DirectAttack, 1.5f, 2},
        {"a float count of 1", SkillScript::DirectAttack, 1.0f, 1},
        {"a float count of 0", SkillScript::DirectAttack, 0.0f, 0},
        {"an integer count of 1.5", SkillScript::AddBuff, 1.5f, 1},
        {"an integer count of 2", SkillScript::AddBuff, 2.0f, 2},
    };
    std::vector<SkillRow> rows;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SkillRow row = Attack(100 + i, cases[i].scriptValue);
        row.script = cases[i].script;
        if (row.script == SkillScript::AddBuff)
            row.target = TargetType::Self;
        rows.push_back(row);
    }
    rows.push_back(GIVEN_SKILL_ROW);
    Start(rows, {MARK_ROW});
    flow->SetUpdateSpeed(0.2f);  // rounds keep engine time, whatever the game speed
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        TestUnit* hero = MakeUnit("hero");
        TestUnit* goblin = MakeUnit("goblin", CharacterTeam::Enemy);
        hero->Skill()->AddSkill(100 + i);
        ISkill* skill = hero->Skill()->Skills().front().get();
        hero->SetCurrentInteract(goblin);
        AttackStart(hero);
        // Marks count the rounds of both scripts: the attack marks its target, the buff
        // script its owner.
        TestUnit* marked = c.script == SkillScript::AddBuff ? hero : goblin;
        Frames(1);
        EXPECT_EQ(Marks(marked), std::min(c.rounds, 1)) << "the first round at once";
        Frames(4);
        EXPECT_EQ(Marks(marked), std::min(c.rounds, 1)) << "the next not before 0.1 s";
        Frames(4);
        EXPECT_EQ(Marks(marked), std::min(c.rounds, 2));
        Frames(10);
        EXPECT_EQ(Marks(marked), c.rounds);
        EXPECT_FALSE(skill->IsActive()) << "reset after its rounds";
    }
}

TEST_F(SkillScriptsTest, WithoutTargetsAScriptStopsAndItsSkillStaysReady) {
    Start({Attack(100), GIVEN_SKILL_ROW}, {MARK_ROW});
    TestUnit* hero = MakeUnit("hero");
    TestUnit* goblin = MakeUnit("goblin", CharacterTeam::Enemy);
    hero->Skill()->AddSkill(100);
    ISkill* skill = hero->Skill()->Skills().front().get();
    AttackStart(hero);
    Frames(10);
    EXPECT_TRUE(goblin->hits.empty());
    EXPECT_TRUE(skill->IsActive()) << "not reset";
    hero->SetCurrentInteract(goblin);
    hero->Skill()->ExecuteSkills(ActiveType::AttackStart);
    EXPECT_EQ(goblin->hits.size(), 1u) << "the next start runs at once";
}

TEST_F(SkillScriptsTest, AUnitThatItsHitSentBackToItsPoolIsNotTouchedAgain) {
    Start({Attack(100, 2), GIVEN_SKILL_ROW}, {MARK_ROW});
    TestUnit* hero = MakeUnit("hero");
    TestUnit* goblin = MakeUnit("goblin", CharacterTeam::Enemy);
    goblin->dieOnHit = true;
    goblin->releaseOnDeath = true;
    hero->Skill()->AddSkill(100);
    hero->SetCurrentInteract(goblin);
    AttackStart(hero);
    Frames(20);
    EXPECT_EQ(goblin->hits.size(), 1u) << "its second round finds nobody";
    EXPECT_EQ(hero->attackEnds, (std::vector<IHittable*>{nullptr}))
        << "the attack ends on no unit rather than on a parked one";
}

TEST_F(SkillScriptsTest, FeverTimeLastsTheScriptValueInSecondsOfEngineTime) {
    Start({SkillRow{.id = 100,
                    .script = SkillScript::AddFeverTime,
                    .type = ActiveType::CoolTime,
                    .scriptValue = 2}});
    auto& manager = Quillmoor::InGame::InGameSkillManager::Instance();
    manager.Initialize();
    TestUnit* hero = MakeUnit("hero");
    hero->Skill()->AddSkill(100);
    ISkill* skill = hero->Skill()->Skills().front().get();
    ASSERT_TRUE(skill->AddActiveValue());
    hero->Skill()->ExecuteSkills(ActiveType::CoolTime);
    Frames(1);
    EXPECT_TRUE(manager.IsFeverTime());
    EXPECT_FALSE(skill->IsActive()) << "reset at once: no rounds";
    Frames(118);
    EXPECT_TRUE(manager.IsFeverTime());
    Frames(2);
    EXPECT_FALSE(manager.IsFeverTime());
}

TEST_F(SkillScriptsTest, ASelfAuraFollowsItsOwnerAndGoesWhenItDies) {
    RegisterAuraTemplates();
    ASSERT_FALSE(HasFatalFailure());
    Start({SkillRow{.id = 100,
                    .script = SkillScript::CreateSelfAura,
                    .type = ActiveType::Passive,
                    .target = TargetType::Ally,
                    .buffs = "{" + std::to_string(MARK_BUFF) + "}",
                    .fx = "Aura_Valor",
                    .areaX = 3,
                    .targetValue = 5}},
          {MARK_ROW});
    TestUnit* hero = MakeUnit("hero");
    hero->transform()->SetPosition({1, 2, 0});
    hero->Skill()->AddSkill(100);
    Frames(1);
    auto* aura = hero->gameObject()->GetComponentInChildren<Quillmoor::Skill::AuraBase>();
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->transform()->Parent(), hero->transform());
    const Engine::Vector3 at = aura->transform()->Position();
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    EXPECT_EQ(Marks(hero), 1) << "the owner gets the row's buffs";
    hero->transform()->SetPosition({4, 2, 0});
    EXPECT_FLOAT_EQ(aura->transform()->Position().x, 4.0f) << "it moves with its owner";

    Engine::Ref<Quillmoor::Skill::AuraBase> held = aura;
    hero->Kill();
    hero->OnDieActionHandler.Raise(hero);
    Frames(1);
    EXPECT_FALSE(held.IsAlive()) << "released with its owner's death";
}

}  // namespace
