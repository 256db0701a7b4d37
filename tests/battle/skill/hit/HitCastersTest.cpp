// Attack areas on the real 2D physics: every living, active unit of one team whose body touches
// the box or circle, in collider creation order, each unit once.
#include "battle/skill/hit/HitCasters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/skill/hit/HitCasterHelper.h"
#include "engine/physics/DebugDraw.h"
#include "tests/battle/BattleFixture.h"

namespace {

using namespace BattleTest;
using Quillmoor::Skill::HitAreaData;
using Quillmoor::Skill::HitCaster_Circle;
using Quillmoor::Skill::HitCaster_Rectangle;
using Quillmoor::Skill::HitCasterHelper;
using Tamsel::Zqv::HitType;

// Spawns labelled units with round bodies, runs a caster over them and compares the labels that
// come back. Since the labels keep the caster's order, one comparison checks both who was hit and
// in which sequence. The last two tests need no units: they look at the debug lines and at the
// caster each hit type maps to.
class HitCastersTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        MountAndBootBattle();
    }

    static TestUnit* Body(CharacterTeam team, Engine::Vector3 at, const char* label,
                          float hp = 10.0f) {
        TestUnit* unit = TestUnit::Spawn(team, at, hp, label);
        unit->AddBody(0.3f);
        return unit;
    }

    static std::vector<std::string> Labels(const std::vector<IHittable*>& units) {
        std::vector<std::string> out;
        // The cast result is used without a null check, so a unit that is not a TestUnit must not
        // get into these tests.
        for (IHittable* unit : units)
            out.push_back(dynamic_cast<TestUnit*>(unit)->label);
        return out;
    }

    static std::vector<std::string> Cast(const Quillmoor::Skill::IHitCaster& caster,
                                         Engine::Vector3 at, HitAreaData area,
                                         CharacterTeam team = CharacterTeam::Enemy) {
        // No frame runs between placing the units and the query, so the new positions have to be
        // pushed into the physics world here.
        Engine::Physics2D::SyncTransforms();
        return Labels(caster.CastHitBox(at, area, team));
    }
};

TEST_F(HitCastersTest, ACircleKeepsLivingActiveUnitsOfTheTeamInCreationOrder) {
    // Created first but farther from the centre than "near", so the expected order can only come
    // from creation and not from distance. Its centre is inside the radius of 1.
    Body(CharacterTeam::Enemy, {0.9f, 0, 0}, "far");
    Body(CharacterTeam::Enemy, {0.1f, 0, 0}, "near");
    // Both this unit and "asleep" lie well within the circle, so only their zero health and
    // inactive state can keep them out.
    Body(CharacterTeam::Enemy, {0, 0.2f, 0}, "fallen", 0);
    Body(CharacterTeam::Enemy, {0, -0.2f, 0}, "asleep")->SetIsActive(false);
    Body(CharacterTeam::Player, {0, 0, 0}, "ally");
    // With a body radius of 0.3 its nearest point is at 1.7, beyond the circle's radius of 1.
    Body(CharacterTeam::Enemy, {2.0f, 0, 0}, "outside");
    // A unit outside the unit layer is no body a hit area sees.
    TestUnit::Spawn(CharacterTeam::Enemy, {0, 0, 0}, 10, "bodiless")
        ->gameObject()
        ->AddComponent<Engine::CircleCollider2D>(0.3f);

    const HitCaster_Circle circle;
    EXPECT_EQ(Cast(circle, {0, 0, 0}, {1.0f, 0, 0, 0}), (std::vector<std::string>{"far", "near"}));
    EXPECT_EQ(Cast(circle, {0, 0, 0}, {1.0f, 0, 0, 0}, CharacterTeam::Player),
              (std::vector<std::string>{"ally"}));
    EXPECT_TRUE(Cast(circle, {5, 5, 0}, {1.0f, 0, 0, 0}).empty());
}

TEST_F(HitCastersTest, AUnitWithTwoBodiesInTheAreaIsHitOnce) {
    TestUnit* twice = Body(CharacterTeam::Enemy, {0, 0, 0}, "twice");
    // Body already gave it a collider of radius 0.3, so the area now overlaps two colliders of the
    // same unit.
    twice->AddBody(0.5f);
    Body(CharacterTeam::Enemy, {0.3f, 0, 0}, "other");
    EXPECT_EQ(Cast(HitCaster_Rectangle(), {0, 0, 0}, {2.0f, 2.0f, 0, 0}),
              (std::vector<std::string>{"twice", "other"}));
    EXPECT_EQ(Cast(HitCaster_Circle(), {0, 0, 0}, {1.0f, 0, 0, 0}),
              (std::vector<std::string>{"twice", "other"}));
}

TEST_F(HitCastersTest, ARectangleIsAnAxisAlignedBoxAroundThePoint) {
    // Its centre is 0.2 above the axis and its radius 0.3, so it touches even a box of height 0.
    Body(CharacterTeam::Enemy, {0.9f, 0.2f, 0}, "onTheLine");
    // At 0.5 above the axis it misses the segment, but a box of height 1 reaches up to 0.5 and
    // takes it in.
    Body(CharacterTeam::Enemy, {0.5f, 0.5f, 0}, "aboveTheLine");
    // A width of 2 ends at x = 1, and this body starts at 1.2, so no case expects it.
    Body(CharacterTeam::Enemy, {1.5f, 0, 0}, "pastTheEnd");
    // Its top is at -0.55: just below the box of height 1, which ends at -0.5, and inside the one
    // of height 2.
    Body(CharacterTeam::Enemy, {0, -0.85f, 0}, "belowTheBox");

    const HitCaster_Rectangle box;
    struct Case {
        const char* name;
        HitAreaData area;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // Height 0: only bodies that touch the horizontal segment.
        {"a segment", {2.0f, 0.0f, 0, 0}, {"onTheLine"}},
        {"a box", {2.0f, 1.0f, 0, 0}, {"onTheLine", "aboveTheLine"}},
        {"a tall box", {2.0f, 2.0f, 0, 0}, {"onTheLine", "aboveTheLine", "belowTheBox"}},
        {"the excluded sizes are not read", {2.0f, 0.0f, 5.0f, 5.0f}, {"onTheLine"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cast(box, {0, 0, 0}, c.area), c.expected);
    }
}

TEST_F(HitCastersTest, TheCircleIsDrawnForDebugging) {
    std::vector<Engine::DebugLine> lines;
    Engine::DebugDraw::SetSink([&](const Engine::DebugLine& line) { lines.push_back(line); });
    (void)Cast(HitCaster_Circle(), {1, 2, 0}, {1.5f, 0, 0, 0});
    // The sink holds a reference to the local vector, so it is removed before an ASSERT can leave
    // the test early.
    Engine::DebugDraw::SetSink({});
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[0].color.g, 1.0f);
    EXPECT_EQ(lines[0].color.r, 0.0f);
    EXPECT_FLOAT_EQ(lines[0].duration, 1.0f);
}

TEST_F(HitCastersTest, EveryHitTypeHasACasterOrHitsTheTargetItself) {
    EXPECT_EQ(HitCasterHelper::GetHitCaster(HitType::None), nullptr);
    EXPECT_EQ(HitCasterHelper::GetHitCaster(HitType::Single), nullptr);
    EXPECT_NE(
        dynamic_cast<const HitCaster_Rectangle*>(HitCasterHelper::GetHitCaster(HitType::Rectangle)),
        nullptr);
    EXPECT_NE(dynamic_cast<const HitCaster_Circle*>(HitCasterHelper::GetHitCaster(HitType::Circle)),
              nullptr);
    // Checked before the loop below, whose types do log this message.
    EXPECT_FALSE(log.Contains("has no hit caster"));
    // Fan, Cross and Range have no area of their own: the target is hit, and that is said once.
    for (HitType type : {HitType::Fan, HitType::Cross, HitType::Range, HitType::Fan}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(HitCasterHelper::GetHitCaster(type), nullptr);
    }
    // Fan is asked for twice above, so a message per call would give 2 here.
    EXPECT_LE(log.Count("HitType Fan has no hit caster"), 1);

    Tamsel::Zqv::SkillData row;
    row.HitAreaX = 2.5f;
    row.HitAreaY = 1.5f;
    const HitAreaData area = HitCasterHelper::CreateHitArea(row);
    EXPECT_EQ(area.HitAreaX, 2.5f);
    EXPECT_EQ(area.HitAreaY, 1.5f);
    EXPECT_EQ(area.ExcludedAreaX, 0.0f);
    EXPECT_EQ(area.ExcludedAreaY, 0.0f);
}

}  // namespace
