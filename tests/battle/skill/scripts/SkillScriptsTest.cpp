// What a skill does once it has passed its trigger, delay and roll: direct attacks, buffs and
// skills on targets, fever time and self-auras, in rounds 0.1 s of engine time apart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleLayer.h"
#include "battle/buff/AuraBase.h"
#include "battle/buff/BuffBase.h"
#include "battle/buff/templates/AuraTemplates.h"
#include "battle/field/InGameCharacterManager.h"
#include "battle/pool/BattlePools.h"
#include "battle/projectile/InGameProjectileManager.h"
#include "battle/search/SearchTargetHelper.h"
#include "battle/skill/InGameSkillManager.h"
#include "battle/skill/SkillBase.h"
#include "battle/skill/hit/HitCasterHelper.h"
#include "engine/Assets.h"
#include "engine/physics/CircleCollider2D.h"
#include "tests/battle/skill/SkillTestSupport.h"

namespace {

using namespace SkillTest;
using Quillmoor::Skill::ISkill;

// The mark buff is the counter of these tests: each application adds one to its stack, so the
// stack tells how many times a unit was given buffs. The long life time and the limit of 99 keep
// marks from expiring or being capped while a test runs.
constexpr int MARK_BUFF = 801;  // stacks once per application
constexpr int GIVEN_SKILL = 802;
const BuffRow MARK_ROW{.id = MARK_BUFF, .lifeTime = 100, .stackable = true, .maxStack = 99};
// Its buff list is left empty, so this skill adds no marks of its own; the tests only look at
// whether the target holds it.
const SkillRow GIVEN_SKILL_ROW{.id = GIVEN_SKILL, .type = ActiveType::Hit, .activeValue = 99};

// Adds to the shared set-up a way to fire the attack-start trigger, a standard attack row and a
// reader for the marks. A typical test starts the tables, makes a hero and a goblin, gives the
// hero a skill, points it at the goblin, fires the trigger and runs frames. Start has to come
// before MakeUnit, because a unit's stats are built from the loaded row. A frame is 1/60 s, so the
// 0.1 s between rounds is 6 frames.
class SkillScriptsTest : public SkillFixture {
protected:
    // The attack-start trigger of `unit`, as the unit itself runs it.
    static void AttackStart(TestUnit* unit) {
        auto& skills = *unit->Skill();
        // Two steps: the first charges the skills of this trigger, and execution follows only if
        // at least one of them is reported back.
        if (!skills.AddActiveValue(skills.GetSkills(ActiveType::AttackStart)).empty())
            skills.ExecuteSkills(ActiveType::AttackStart);
    }
    static int Marks(TestUnit* unit) {
        // A unit that has never been marked has no such buff, which counts as 0 marks.
        auto* buff = dynamic_cast<Quillmoor::Skill::BuffBase*>(unit->Buff()->FindBuff(MARK_BUFF));
        return buff != nullptr ? buff->StackCount : 0;
    }
    // The search type stays None, so the target is whatever the hero currently interacts with; a
    // test that forgets SetCurrentInteract hits nobody. One hit deals 20 x 2 = 40 of the goblin's
    // 50 health, so it survives the first round and dies in the second.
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
    // Without a search type in the row, this is what makes the goblin the target.
    hero->SetCurrentInteract(goblin);
    AttackStart(hero);
    Frames(1);
    ASSERT_EQ(goblin->hits.size(), 1u);
    // The goblin spawns with no buffs and no skills, and the record is taken inside Hit, so a 1
    // here means the gift was already there when the damage arrived.
    EXPECT_EQ(goblin->hits[0].buffsHeld, 1u) << "the buff came before the hit";
    EXPECT_EQ(goblin->hits[0].skillsHeld, 1u) << "and so did the skill";
    // Both units write to the same journal, which is what makes the order across them visible.
    EXPECT_EQ(journal, (std::vector<std::string>{"Hit goblin", "AttackEnd hero"}));
    EXPECT_EQ(hero->attackEnds, (std::vector<IHittable*>{goblin}));
}

TEST_F(SkillScriptsTest, ADirectAttackDealsAttackTimesItsValueWhateverItsValueType) {
    SkillRow none = Attack(100);
    SkillRow atkPerDamage = Attack(101);
    atkPerDamage.valueType = SkillValueType::AtkPerDamage;
    Start({none, atkPerDamage, GIVEN_SKILL_ROW}, {MARK_ROW});
    // A fresh pair for each row, so the hits of the first case cannot show up in the second.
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

TEST_F(SkillScriptsTest, EachTargetsBoxHitsEveryoneInsideSoAUnitInTwoBoxesIsHitTwice) {
    using Quillmoor::Skill::HitCasterHelper;
    // The box is 1.6 by 0.6 around each target. For "upper" at (2, 0.5) it covers y from 0.2 to
    // 0.8, for "lower" y from -0.8 to -0.2. "between" at y = 0 has a radius of 0.3 and so reaches
    // into both, while "upper" and "lower" stay out of each other's box.
    SkillRow row = Attack(100);
    row.search = SearchType::Nearest;
    // Two targets are picked by distance: "upper" and "lower" are about 2.06 from the hero,
    // "between" is 2.6 away and is therefore hit only through the boxes.
    row.targetValue = 2;
    row.hit = Tamsel::Zqv::HitType::Rectangle;
    row.areaX = 1.6f;
    row.areaY = 0.6f;
    Start({row, GIVEN_SKILL_ROW}, {MARK_ROW});
    // Checked up front, so that a missing caster or searcher fails here and not as a puzzling hit
    // count further down.
    ASSERT_NE(HitCasterHelper::GetHitCaster(Tamsel::Zqv::HitType::Rectangle), nullptr);
    ASSERT_NE(Quillmoor::Character::SearchTargetHelper::GetSearcher(SearchType::Nearest), nullptr);
    auto& roster = Quillmoor::InGame::InGameCharacterManager::Instance();
    roster.Initialize();
    // A unit needs three things to take part: the unit layer and a collider for the hit area, and
    // a place in the roster for the target search.
    auto body = [&](const std::string& name, CharacterTeam team, Engine::Vector3 at) {
        TestUnit* unit = MakeUnit(name, team);
        unit->gameObject()->SetLayer(static_cast<int>(Quillmoor::InGame::BattleLayer::Unit));
        unit->gameObject()->AddComponent<Engine::CircleCollider2D>(0.3f);
        roster.BindCharacter(unit, nullptr, at, team);
        return unit;
    };
    TestUnit* hero = body("hero", CharacterTeam::Player, {0, 0, 0});
    // The two nearest are the targets; the one between them, a little farther, is in both of
    // their boxes.
    TestUnit* upper = body("upper", CharacterTeam::Enemy, {2, 0.5f, 0});
    TestUnit* lower = body("lower", CharacterTeam::Enemy, {2, -0.5f, 0});
    TestUnit* between = body("between", CharacterTeam::Enemy, {2.6f, 0, 0});
    Frames(1);  // the bodies take their places in the physics world
    hero->Skill()->AddSkill(100);
    AttackStart(hero);
    Frames(1);
    EXPECT_EQ(upper->hits.size(), 1u);
    EXPECT_EQ(lower->hits.size(), 1u);
    EXPECT_EQ(between->hits.size(), 2u) << "once per box it is in";
    EXPECT_EQ(Marks(between), 2) << "and its buffs with each hit";
    // One attack end per hit: 1 for "upper", 1 for "lower" and 2 for "between".
    EXPECT_EQ(hero->attackEnds.size(), 4u);
    roster.Initialize();  // forgets the test's units
}

TEST_F(SkillScriptsTest, AProjectileSkillSendsOneProjectilePerTargetCarryingItsBuffsAndSkills) {
    const std::string bullet = "Bullet_SkillTest";
    auto& assets = Engine::Assets::Main();
    // The catalogue outlives a single test, so the template is registered only when the key is
    // still free, for instance not again on a repeated run.
    if (!assets.IsValidKey(bullet)) {
        ASSERT_TRUE(
            assets
                .RegisterTemplate(bullet,
                                  [](Engine::GameObject& root) {
                                      root.AddComponent<Quillmoor::InGame::ProjectileBase>();
                                  })
                .Ok());
    }
    constexpr int PROJECTILE = 71;
    SkillRow none = Attack(100);
    none.script = SkillScript::CreateProjectTile;
    none.projectile = PROJECTILE;
    SkillRow atkPerDamage = none;
    atkPerDamage.id = 101;
    atkPerDamage.valueType = SkillValueType::AtkPerDamage;
    // 60 world units a second: a unit a frame.
    Start({none, atkPerDamage, GIVEN_SKILL_ROW}, {MARK_ROW},
          {{"ProjectileData", "[{\"ID\": " + std::to_string(PROJECTILE) +
                                  ", \"ProjectileType\": 1, \"ProjectileSpeed\": 60,"
                                  " \"BulletFxKey\": \"" +
                                  bullet + "\"}]"}});
    auto& projectiles = Quillmoor::InGame::InGameProjectileManager::Instance();
    projectiles.Initialize();
    Quillmoor::Pool::ProjectilePool::Instance().ResetRegistry();
    const auto& row = Tamsel::DataControl::GetData<Tamsel::Zqv::ProjectileData>::Find(PROJECTILE);
    // A trial projectile without attacker or target shows that the row and the template work
    // before the cases rely on them. It is given back at once, as the cases count the projectiles
    // in flight.
    auto* probe = projectiles.CreateProjectile(row, 0, nullptr, nullptr);
    ASSERT_NE(probe, nullptr);
    projectiles.DestroyProjectile(probe);
    struct Case {
        int skill;
        float damage;  // attack 20, SkillValue[0] 2
    };
    // Unlike a direct attack, which deals 40 with either value type, a projectile takes its damage
    // from the value type: None gives 0 and AtkPerDamage gives 20 x 2 = 40.
    const std::vector<Case> cases = {{100, 0.0f}, {101, 40.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        TestUnit* hero = MakeUnit("hero");
        TestUnit* goblin = MakeUnit("goblin", CharacterTeam::Enemy);
        // At about one unit a frame the flight takes some three frames: still in the air after the
        // first, landed within the next five.
        goblin->transform()->SetPosition({3, 0, 0});
        hero->Skill()->AddSkill(c.skill);
        hero->SetCurrentInteract(goblin);
        AttackStart(hero);
        Frames(1);
        // In the second case this also shows that the projectile of the first is no longer listed.
        ASSERT_EQ(projectiles.GetAllProjectiles().size(), 1u) << "one for its one target";
        EXPECT_TRUE(goblin->hits.empty()) << "still flying";
        Frames(5);
        ASSERT_EQ(goblin->hits.size(), 1u);
        EXPECT_FLOAT_EQ(goblin->hits[0].damage, c.damage)
            << "None deals nothing through a projectile";
        // Buffs and skills travel with the projectile and are handed over even when the damage is
        // 0, again before the hit.
        EXPECT_EQ(goblin->hits[0].buffsHeld, 1u);
        EXPECT_EQ(goblin->hits[0].skillsHeld, 1u);
        EXPECT_EQ(hero->attackEnds, (std::vector<IHittable*>{goblin}));
    }
    projectiles.Clear();
    Quillmoor::Pool::ProjectilePool::ClearPool();
}

TEST_F(SkillScriptsTest, ASummonSpawnsItsCountOfOneOfItsUnitsAroundTheOwnerWithTheRowsBuffs) {
    const std::string prefab = "Minion_SkillTest";
    auto& assets = Engine::Assets::Main();
    if (!assets.IsValidKey(prefab)) {
        ASSERT_TRUE(assets
                        .RegisterTemplate(prefab,
                                          [](Engine::GameObject& root) {
                                              root.AddComponent<Quillmoor::Character::MinionBase>();
                                          })
                        .Ok());
    }
    constexpr int SUMMONED = 902;
    // The unit id is read from the skill's value, 902.7, and cut to 902. The script value stays at
    // 1, so there is a single round, and the 3 in TargetValue is the number of units it brings.
    Start({SkillRow{.id = 100,
                    .script = SkillScript::SummonCharacter,
                    .type = ActiveType::AttackStart,
                    .target = TargetType::Ally,
                    .values = "{" + std::to_string(SUMMONED) + ".7}",
                    .buffs = "{" + std::to_string(MARK_BUFF) + "}",
                    .targetValue = 3}},
          {MARK_ROW},
          {{"CharacterData", "[{\"ID\": " + std::to_string(SUMMONED) +
                                 ", \"CharacterType\": 1, \"PrefabKey\": \"" + prefab +
                                 "\", \"Atk\": 5, \"HPMax\": 30, \"AtkSpeed\": 1,"
                                 " \"BaseAttackRange\": 1, \"MoveSpeed\": 1}]"}});
    auto& roster = Quillmoor::InGame::InGameCharacterManager::Instance();
    roster.Initialize();
    Quillmoor::Pool::MinionPool::Instance().ResetRegistry();
    // A trial summon on the enemy team proves that the unit can be created at all. The Initialize
    // after it clears the roster, so the trial cannot be mistaken for a summoned unit.
    ASSERT_NE(roster.CreateCharacter(SUMMONED, nullptr, {}, CharacterTeam::Enemy, false), nullptr);
    roster.Initialize();
    TestUnit* hero = MakeUnit("hero");
    hero->transform()->SetPosition({2, 5, 0});
    hero->Skill()->AddSkill(100);
    AttackStart(hero);
    Frames(1);
    // The hero was never bound to the roster, so its own team holds nothing but the summoned
    // units.
    const auto summoned = roster.GetCharacters(CharacterTeam::Player);
    ASSERT_EQ(summoned.size(), 3u) << "TargetValue units of the ally team";
    for (const auto& entry : summoned) {
        auto* unit = entry.Get();
        ASSERT_NE(unit, nullptr);
        const Engine::Vector3 at = unit->transform()->Position();
        // Each unit may land up to 1 away from the owner on each axis, so the check is a square
        // around (2, 5) and not an exact place.
        EXPECT_LE(std::abs(at.x - 2), 1.0f);
        EXPECT_LE(std::abs(at.y - 5), 1.0f);
        EXPECT_EQ(unit->ID(), SUMMONED) << "the truncated id";
        ASSERT_NE(unit->Buff(), nullptr);
        EXPECT_TRUE(unit->Buff()->HasBuff(MARK_BUFF));
    }
    roster.Initialize();  // forgets the test's units
    Quillmoor::Pool::MinionPool::Instance().ResetRegistry();
}

TEST_F(SkillScriptsTest, RoundsFollowTheScriptValueAndComeATenthOfASecondApart) {
    struct Case {
        const char* what;
        SkillScript script;
        float scriptValue;
        int rounds;
    };
    // The scripts count differently. A direct attack compares its rounds with the float, and
    // rounds 0 and 1 are both below 1.5, which makes two; the buff script cuts 1.5 to 1 first.
    const Case cases[] = {
        {"a float count of 1.5", SkillScript::DirectAttack, 1.5f, 2},
        {"a float count of 1", SkillScript::DirectAttack, 1.0f, 1},
        {"a float count of 0", SkillScript::DirectAttack, 0.0f, 0},
        {"an integer count of 1.5", SkillScript::AddBuff, 1.5f, 1},
        {"an integer count of 2", SkillScript::AddBuff, 2.0f, 2},
    };
    std::vector<SkillRow> rows;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        // Ids run from 100 in the order of the cases, and the loop below relies on that when it
        // adds skill 100 + i.
        SkillRow row = Attack(100 + i, cases[i].scriptValue);
        row.script = cases[i].script;
        // The standard row aims at the enemy; the buff script is turned on its owner so that its
        // marks land on the hero.
        if (row.script == SkillScript::AddBuff)
            row.target = TargetType::Self;
        rows.push_back(row);
    }
    rows.push_back(GIVEN_SKILL_ROW);
    Start(rows, {MARK_ROW});
    // If the wait followed the game speed, 0.1 s would stretch to 0.5 s, or 30 frames, and the
    // second mark would be missing at the check after 9 frames.
    flow->SetUpdateSpeed(0.2f);  // rounds keep engine time, whatever the game speed
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        TestUnit* hero = MakeUnit("hero");
        TestUnit* goblin = MakeUnit("goblin", CharacterTeam::Enemy);
        hero->Skill()->AddSkill(100 + i);
        // Borrowed from the container, which keeps ownership; it stays valid as long as the hero
        // holds the skill.
        ISkill* skill = hero->Skill()->Skills().front().get();
        hero->SetCurrentInteract(goblin);
        AttackStart(hero);
        // Marks count the rounds of both scripts: the attack marks its target, the buff
        // script its owner.
        TestUnit* marked = c.script == SkillScript::AddBuff ? hero : goblin;
        Frames(1);
        // The minimum covers the case with 0 rounds, where no mark may appear even now.
        EXPECT_EQ(Marks(marked), std::min(c.rounds, 1)) << "the first round at once";
        Frames(4);
        // 5 frames, or about 0.083 s, have passed, just short of the gap between rounds.
        EXPECT_EQ(Marks(marked), std::min(c.rounds, 1)) << "the next not before 0.1 s";
        Frames(4);
        // After 9 frames, or 0.15 s, the second round has run, and a third would not be due before
        // 0.2 s.
        EXPECT_EQ(Marks(marked), std::min(c.rounds, 2));
        Frames(10);
        // By now 19 frames have passed, enough for a surplus third round to show up. The second
        // direct hit takes the goblin's health to -30, but its mark was given before the hit and
        // still counts.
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
    // No SetCurrentInteract before this call, so the skill gets charged and started but finds no
    // target.
    AttackStart(hero);
    Frames(10);
    EXPECT_TRUE(goblin->hits.empty());
    EXPECT_TRUE(skill->IsActive()) << "not reset";
    hero->SetCurrentInteract(goblin);
    // Executed without charging again: the charge of the failed start is still there. No frame
    // runs before the next check either, so the hit has to land inside this call.
    hero->Skill()->ExecuteSkills(ActiveType::AttackStart);
    EXPECT_EQ(goblin->hits.size(), 1u) << "the next start runs at once";
}

TEST_F(SkillScriptsTest, AUnitThatItsHitSentBackToItsPoolIsNotTouchedAgain) {
    Start({Attack(100, 2), GIVEN_SKILL_ROW}, {MARK_ROW});
    TestUnit* hero = MakeUnit("hero");
    TestUnit* goblin = MakeUnit("goblin", CharacterTeam::Enemy);
    // A hit of 40 would leave 10 of 50 health, so death on the first hit is forced. Together with
    // the release, the unit is parked and its handles are renewed while the attack is still
    // working on it.
    goblin->dieOnHit = true;
    goblin->releaseOnDeath = true;
    hero->Skill()->AddSkill(100);
    hero->SetCurrentInteract(goblin);
    AttackStart(hero);
    // Far longer than the 6 frames to the second round, so that round had its chance to run.
    Frames(20);
    EXPECT_EQ(goblin->hits.size(), 1u) << "its second round finds nobody";
    // A single entry: the first round ends on null because the handle no longer resolves after the
    // hit, and the second round adds no end at all.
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
    // Charges the skill directly, as no attack-start trigger is involved here; the row's
    // ActiveValue of 1 is reached with one call.
    ASSERT_TRUE(skill->AddActiveValue());
    hero->Skill()->ExecuteSkills(ActiveType::CoolTime);
    Frames(1);
    EXPECT_TRUE(manager.IsFeverTime());
    EXPECT_FALSE(skill->IsActive()) << "reset at once: no rounds";
    // That makes 119 frames, one short of the 120 in 2 s. The two that follow step over the end,
    // which leaves a frame of slack for rounding.
    Frames(118);
    EXPECT_TRUE(manager.IsFeverTime());
    Frames(2);
    EXPECT_FALSE(manager.IsFeverTime());
}

TEST_F(SkillScriptsTest, ASelfAuraFollowsItsOwnerAndGoesWhenItDies) {
    RegisterAuraTemplates();
    // A failed ASSERT in the helper only leaves the helper, so the test has to stop itself here.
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
    // A passive skill needs no trigger call: adding it and running one frame is enough for the
    // aura to appear.
    hero->Skill()->AddSkill(100);
    Frames(1);
    auto* aura = hero->gameObject()->GetComponentInChildren<Quillmoor::Skill::AuraBase>();
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->transform()->Parent(), hero->transform());
    const Engine::Vector3 at = aura->transform()->Position();
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    EXPECT_EQ(Marks(hero), 1) << "the owner gets the row's buffs";
    // No frame runs before the check, so the aura has to follow through its parent transform and
    // not through an update of its own.
    hero->transform()->SetPosition({4, 2, 0});
    EXPECT_FLOAT_EQ(aura->transform()->Position().x, 4.0f) << "it moves with its owner";

    // A handle and not the raw pointer, because it can still be asked whether the aura is alive
    // after the release.
    Engine::Ref<Quillmoor::Skill::AuraBase> held = aura;
    // Kill only sets the flag in the test unit, so the death event has to be raised by hand as
    // well.
    hero->Kill();
    hero->OnDieActionHandler.Raise(hero);
    Frames(1);
    EXPECT_FALSE(held.IsAlive()) << "released with its owner's death";
}

}  // namespace
