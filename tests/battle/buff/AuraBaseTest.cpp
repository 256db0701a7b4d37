// An aura on its real circle trigger: units of the team it detects that come inside get its
// buffs and skills, up to its capacity, and lose them when they leave; a unit that dies inside
// frees its place; the team is the owner's reading of the row's target type.
#include "battle/buff/AuraBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/BattleLayer.h"
#include "battle/buff/BuffBase.h"
#include "battle/buff/templates/AuraTemplates.h"
#include "battle/field/InGameCharacterManager.h"
#include "battle/search/SearchTargetHelper.h"
#include "core/util/AddressableUtil.h"
#include "engine/Assets.h"
#include "engine/physics/CircleCollider2D.h"
#include "tests/battle/skill/SkillTestSupport.h"

namespace {

using namespace SkillTest;
using Quillmoor::InGame::InGameCharacterManager;
using Quillmoor::Skill::AuraBase;

// StartAura writes these two ids into the aura's lists and into the rows they refer to, and Holds
// looks for the same two on a unit.
constexpr int AURA_BUFF = 601;
constexpr int AURA_SKILL = 602;

class AuraBaseTest : public SkillFixture {
protected:
    // Call this before the first Body or Aura: it registers the templates that "Aura_Valor" is
    // made from and initialises the registry that Body binds units to.
    void StartAura(TargetType target) {
        RegisterAuraTemplates();
        // A fatal assertion in a helper returns only from that helper, so this stops the set-up
        // when the templates failed to register.
        ASSERT_FALSE(HasFatalFailure());
        // The target value of 2 gives the aura two places. With an area of 3, units at distance 1
        // are inside and those at 10 outside. The buff lasts 100 seconds, far longer than the few
        // frames a test runs, so a buff that is gone was taken back and did not expire.
        Start({SkillRow{.id = 100,
                        .script = SkillScript::CreateSelfAura,
                        .type = ActiveType::Passive,
                        .target = target,
                        .buffs = "{" + std::to_string(AURA_BUFF) + "}",
                        .skills = "{" + std::to_string(AURA_SKILL) + "}",
                        .fx = "Aura_Valor",
                        .areaX = 3,
                        .targetValue = 2},
               SkillRow{.id = AURA_SKILL, .type = ActiveType::Hit, .activeValue = 99}},
              {BuffRow{.id = AURA_BUFF, .lifeTime = 100, .stackable = true, .maxStack = 5}});
        InGameCharacterManager::Instance().Initialize();
    }
    // A unit with a body, bound to the battle's registry, so triggers find it.
    TestUnit* Body(const std::string& name, CharacterTeam team, Engine::Vector3 at) {
        TestUnit* unit = MakeUnit(name, team);
        unit->gameObject()->SetLayer(static_cast<int>(Quillmoor::InGame::BattleLayer::Unit));
        unit->gameObject()->AddComponent<Engine::CircleCollider2D>(0.3f);
        InGameCharacterManager::Instance().BindCharacter(unit, nullptr, at, team);
        return unit;
    }
    // Looks the unit up by team and transform. Tests assert this first, so a broken binding shows
    // as such and not as an aura that detects nobody.
    static bool RegistryFinds(TestUnit* unit) {
        return Quillmoor::Character::SearchTargetHelper::FindCharacter(unit->Team(),
                                                                       unit->transform()) == unit;
    }
    AuraBase* Aura(TestUnit* owner) {
        auto* aura = Quillmoor::Common::AddressableUtil::Instantiate<AuraBase>(
            "Aura_Valor", owner->transform(), owner->transform()->Position(), 0.0f);
        // ASSERT macros need a void function, so this one records the failure and returns null,
        // and the callers assert on the result.
        EXPECT_NE(aura, nullptr);
        if (aura != nullptr) {
            aura->Initialize(Tamsel::DataControl::GetData<Tamsel::Zqv::SkillData>::Find(100),
                             owner->Team());
            aura->FollowOwner(owner);
        }
        return aura;
    }
    // True only with both the buff and the skill. A false result can mean that just one is
    // missing, so the leaving test checks them separately.
    static bool Holds(TestUnit* unit) {
        return unit->Buff()->HasBuff(AURA_BUFF) && unit->Skill()->HasSkill(AURA_SKILL);
    }
};

TEST_F(AuraBaseTest, ItHoldsUpToItsCapacityAndADeathInsideFreesAPlace) {
    StartAura(TargetType::Ally);
    TestUnit* owner = MakeUnit("owner");
    std::vector<TestUnit*> inside = {Body("a", CharacterTeam::Player, {1, 0, 0}),
                                     Body("b", CharacterTeam::Player, {0, 1, 0}),
                                     Body("c", CharacterTeam::Player, {-1, 0, 0})};
    ASSERT_TRUE(RegistryFinds(inside[0])) << "triggers find units through the battle's registry";
    // At distance 10 this unit is outside when the aura starts and does not compete for the two
    // places.
    TestUnit* late = Body("late", CharacterTeam::Player, {10, 0, 0});
    ASSERT_NE(Aura(owner), nullptr);
    Frames(2);
    std::vector<TestUnit*> holders;
    for (TestUnit* unit : inside) {
        if (Holds(unit))
            holders.push_back(unit);
    }
    ASSERT_EQ(holders.size(), 2u) << "two places";
    // Which two of the three get in is left open, so the refused unit is looked up. The assertion
    // above guarantees that there is exactly one.
    TestUnit* third =
        *std::find_if(inside.begin(), inside.end(), [](TestUnit* unit) { return !Holds(unit); });

    holders[0]->Kill();
    // The die handler is raised by hand after the kill. The test does not move the dead unit, so
    // its place has to come free through the death and not through an exit.
    holders[0]->OnDieActionHandler.Raise(holders[0]);
    // About 1.4 from the centre, well inside the area of 3.
    late->transform()->SetPosition({1, 1, 0});
    Frames(2);
    EXPECT_TRUE(Holds(late)) << "the place of the unit that died inside";
    EXPECT_FALSE(Holds(third)) << "the one that came in when it was full got nothing";
    EXPECT_TRUE(Holds(holders[1]));
}

TEST_F(AuraBaseTest, AUnitLeavingLosesTheWholeBuffAtOnce) {
    StartAura(TargetType::Ally);
    TestUnit* owner = MakeUnit("owner");
    TestUnit* unit = Body("a", CharacterTeam::Player, {1, 0, 0});
    ASSERT_TRUE(RegistryFinds(unit)) << "triggers find units through the battle's registry";
    ASSERT_NE(Aura(owner), nullptr);
    Frames(2);
    ASSERT_TRUE(Holds(unit));
    // The row stacks up to 5, so this makes a second stack, and leaving has to remove both.
    unit->Buff()->AddBuff(AURA_BUFF);  // another source stacks it
    unit->transform()->SetPosition({10, 0, 0});
    Frames(2);
    EXPECT_FALSE(unit->Buff()->HasBuff(AURA_BUFF)) << "every stack";
    EXPECT_FALSE(unit->Skill()->HasSkill(AURA_SKILL));
}

TEST_F(AuraBaseTest, ItDetectsTheTeamItsRowMeansForItsOwner) {
    StartAura(TargetType::Ally);
    TestUnit* owner = MakeUnit("boss", CharacterTeam::Enemy);
    TestUnit* ally = Body("ally", CharacterTeam::Enemy, {1, 0, 0});
    // Hero and ally stand equally far from the owner, and two places are enough for both, so only
    // the team can keep the hero out.
    TestUnit* hero = Body("hero", CharacterTeam::Player, {-1, 0, 0});
    ASSERT_TRUE(RegistryFinds(ally)) << "triggers find units through the battle's registry";
    ASSERT_NE(Aura(owner), nullptr);
    Frames(2);
    EXPECT_TRUE(Holds(ally)) << "an enemy's allies are enemies";
    EXPECT_FALSE(Holds(hero));
}

}  // namespace
