// Knock-back: a unit pushed along the navigation mesh with an agent speed that eases to 0 on
// tween time, unable to move or attack until the push is over.
#include "battle/unit/CharacterPhysicHelper.h"

#include <gtest/gtest.h>

#include "core/pool/TemplatePool.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier2D.h"
#include "engine/nav/NavMeshSurface2D.h"
#include "tests/battle/unit/UnitTestSupport.h"

namespace {

using Quillmoor::Character::CharacterPhysicHelper;
using UnitTest::CharacterState;
using UnitTest::CharacterTeam;
using UnitTest::TestUnit;

class CharacterPhysicHelperTest : public UnitTest::UnitFixture {
protected:
    // The walkable floor has to exist before the surface is built, since the mesh is made from
    // what is in the scene at that moment. Without a mesh the agents would have nothing to slide
    // along.
    void SetUp() override {
        UnitTest::UnitFixture::SetUp();
        Engine::GameObject::Create("floor")->AddComponent<Engine::NavMeshModifier2D>(
            Engine::NavArea::Walkable, Engine::Vector2{10, 20});
        ASSERT_TRUE(Engine::GameObject::Create("NavMesh")
                        ->AddComponent<Engine::NavMeshSurface2D>()
                        ->Build()
                        .Ok());
    }

    // Combat set-up leaves the unit free to move and attack, which gives the tests a known state
    // from which to see a push take that freedom away.
    TestUnit* Fighter() {
        TestUnit* unit = Spawn(UnitTest::FIGHTER, CharacterTeam::Enemy, {0, 0, 0});
        unit->SetupCombat();
        return unit;
    }

    // Both flags must be set; a unit that may move but not attack still counts as held.
    static bool Free(TestUnit* unit) {
        return unit->Status()->IsMovable.Value() && unit->Status()->IsAttackable.Value();
    }
};

TEST_F(CharacterPhysicHelperTest, APushSlidesTheUnitAndHoldsItUntilTheTweenEnds) {
    struct Case {
        const char* what;
        float gameSpeed;
        // Push length divided by game speed, times 60: 0.5 s / 1 gives 30 frames, 0.5 s / 0.5
        // gives 60.
        int framesHeld;  // frames of 1/60 s until the unit is free again
    };
    const Case cases[] = {
        {"normal speed: half a second", 1.0f, 30},
        {"slowed to half: the tween takes a second", 0.5f, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        flow->SetUpdateSpeed(c.gameSpeed);
        TestUnit* unit = Fighter();
        loop.Tick();
        CharacterPhysicHelper::AddForce(unit, {0, 3, 0}, 6.0f, 0.5f);
        EXPECT_FALSE(Free(unit));
        EXPECT_FALSE(unit->Agent()->IsStopped());

        int frames = 0;
        // The cap of 200 lies well above the longest case, so a push that never ends fails the
        // frame check below instead of hanging the test.
        while (!Free(unit) && frames < 200) {
            loop.Tick();
            ++frames;
        }
        EXPECT_NEAR(frames, c.framesHeld, 2);
        const float y = unit->transform()->Position().y;
        EXPECT_GT(y, 0.1f) << "pushed up";
        // At normal speed a constant 6 units a second would cover the whole 3 units in half a
        // second. Easing the speed down to 0 must therefore leave the unit short of the target.
        EXPECT_LT(y, 3.0f) << "slowed before the end of the push";
        EXPECT_NEAR(unit->Agent()->Speed(), 0, 0.01f);
        // An assert and not an expect, because the next line reads the first element.
        ASSERT_GE(unit->PendingActions().Count(), 1);
        EXPECT_EQ(unit->PendingActions()[0]->State, CharacterState::Idle);
        Engine::Object::Destroy(unit->gameObject());
        loop.Tick();
    }
    flow->SetUpdateSpeed(1);
}

// Counted in frames, the first push runs from 0 to 30 and the second from 15 to 45. The checks
// fall at frame 35, when only the second still runs, and at frame 50, when both are over.
TEST_F(CharacterPhysicHelperTest, ASecondPushDuringTheFirstDrivesTheSameAgentSpeed) {
    TestUnit* unit = Fighter();
    loop.Tick();
    CharacterPhysicHelper::AddForce(unit, {0, 3, 0}, 6.0f, 0.5f);
    loop.RunHeadless(15);
    CharacterPhysicHelper::AddForce(unit, {0, -3, 0}, 6.0f, 0.5f);
    EXPECT_NEAR(unit->Agent()->Destination().y, unit->transform()->Position().y - 3, 0.01f)
        << "the second push aims from where the first has taken the unit";

    // The first tween ends half a second after it began; the second goes on slowing the
    // same agent until its own end.
    loop.RunHeadless(20);
    EXPECT_GT(unit->Agent()->Speed(), 0.001f) << "still easing out after the first tween ended";
    loop.RunHeadless(15);
    EXPECT_NEAR(unit->Agent()->Speed(), 0, 0.01f);
    EXPECT_TRUE(Free(unit));
}

TEST_F(CharacterPhysicHelperTest, APushEndsUnfinishedWhenTheUnitGoesBackToItsPool) {
    // The fixture has already registered this key, so the call returns early; it only makes the
    // test's need for the template explicit.
    UnitTest::RegisterTestTemplate(UnitTest::TestTemplate("TestUnit"));
    Quillmoor::Pool::TemplatePool<TestUnit> pool;
    pool.Bind("TestUnit", nullptr, Quillmoor::Pool::PoolMode::Stack,
              Quillmoor::Pool::TemplatePool<TestUnit>::DEFAULT_MAXCAPACITY);
    TestUnit* unit = pool.Get();
    unit->Initialize(UnitTest::FIGHTER, CharacterTeam::Enemy);
    unit->SetupCombat();
    loop.Tick();
    CharacterPhysicHelper::AddForce(unit, {0, 3, 0}, 6.0f, 0.5f);
    // Ten frames are a third of the half-second push, so its tween is still running when the unit
    // is released. The 60 frames after the release go well past the point where it would have
    // ended.
    loop.RunHeadless(10);
    unit->Release();
    pool.Release(unit);
    loop.RunHeadless(60);
    // Had the end of the push run, it would have given both flags back, so a unit that is still
    // held shows that the release cut the tween off.
    EXPECT_FALSE(Free(unit)) << "the end of the push never ran for the parked unit";
    EXPECT_EQ(unit->PendingActions().Count(), 1) << "only the stop's Idle";
    pool.Clear();
}

TEST_F(CharacterPhysicHelperTest, AUnitWithoutAnAgentIsNotPushed) {
    CharacterPhysicHelper::AddForce(nullptr, {0, 3, 0}, 6.0f, 0.5f);
    TestUnit* unit = Fighter();
    // Destroyed at once, so that the agent is already gone when the push on the next line looks
    // for it.
    Engine::Object::DestroyImmediate(unit->Agent());
    CharacterPhysicHelper::AddForce(unit, {0, 3, 0}, 6.0f, 0.5f);
    // The push must give up before it takes the flags away, since no tween would follow to give
    // them back.
    EXPECT_TRUE(Free(unit));
}

}  // namespace
