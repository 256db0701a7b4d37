/*
 * Checks navigation at the level of components: modifiers describe the floor and its obstacles, a
 * surface builds the mesh from them, and agents move their game objects over it as the loop ticks.
 * Scenes are set up in that order, floor and rocks first, then Build, then the agents, which are
 * on the mesh as soon as they are added. Results are read from the objects' transforms through At.
 * The tests also cover asynchronous rebuilds, disabling, moving by hand, warping and repeatable
 * runs.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshModifier2D.h"
#include "engine/nav/NavMeshSurface2D.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace Engine {
namespace {

// A field 10 wide and 20 tall around the origin, as a wave's floor.
GameObject* Floor() {
    GameObject* floor = GameObject::Create("floor");
    floor->AddComponent<NavMeshModifier2D>(NavArea::Walkable, Vector2{10, 20});
    return floor;
}

// An obstacle whose shape comes from its box collider.
GameObject* Rock(Vector3 position, Vector2 size) {
    GameObject* rock = GameObject::Create("rock");
    rock->transform()->SetPosition(position);
    rock->AddComponent<BoxCollider2D>(size);
    rock->AddComponent<NavMeshModifier2D>(NavArea::NotWalkable);
    return rock;
}

// The transform is set before the component is added, so the agent finds its starting place when
// it joins the mesh.
NavMeshAgent* Walker(Vector3 at, float speed = 3.0f) {
    GameObject* unit = GameObject::Create("unit");
    unit->transform()->SetPosition(at);
    NavAgentParams p;
    p.speed = speed;
    p.acceleration = 20.0f;
    p.radius = 0.3f;
    return unit->AddComponent<NavMeshAgent>(p);
}

// Creates the surface without building it; tests call Build once the floor and obstacles exist.
NavMeshSurface2D* Surface() {
    return GameObject::Create("NavMesh")->AddComponent<NavMeshSurface2D>();
}

// Reads the game object's transform, so the checks cover what the agent writes to its object.
Vector3 At(const NavMeshAgent* agent) {
    return agent->transform()->Position();
}

class NavMeshAgentTest : public ::testing::Test {
protected:
    Loop loop;
};

TEST_F(NavMeshAgentTest, AgentWalksItsObjectAroundAnObstacle) {
    Floor();
    // x from -5 to 3, y from -0.5 to 0.5; the floor ends at 5, which leaves a gap 2 wide.
    Rock({-1, 0, 0}, {8, 1});  // a wall open on the right
    ASSERT_TRUE(Surface()->Build().Ok());
    NavMeshAgent* agent = Walker({-3, -5, 0.5f});
    ASSERT_TRUE(agent->IsOnNavMesh());

    NavMeshPath path;
    ASSERT_TRUE(agent->CalculatePath({-3, 5, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(agent->SetDestination({-3, 5, 0}));
    bool passedRight = false;
    for (int i = 0; i < 600; ++i) {
        loop.Tick();
        const Vector3 p = At(agent);
        // Remembers a single crossing, since the agent is back at x = -3 by the end.
        passedRight |= p.x > 3.0f;
        ASSERT_FALSE(p.x < 3.0f && std::fabs(p.y) < 0.5f) << "through the wall at frame " << i;
    }
    EXPECT_TRUE(passedRight);
    EXPECT_NEAR(At(agent).x, -3.0f, 0.05f);
    EXPECT_NEAR(At(agent).y, 5.0f, 0.05f);
    EXPECT_FLOAT_EQ(At(agent).z, 0.5f) << "z is the object's own";
}

TEST(NavMeshAgentFreezeTest, StoppedZeroSpeedAndZeroTimeScaleFreezeAnAgent) {
    enum class Freeze { Stopped, ZeroSpeed, ZeroTimeScale };
    for (Freeze how : {Freeze::Stopped, Freeze::ZeroSpeed, Freeze::ZeroTimeScale}) {
        // A new loop for each way of freezing, which is why this test does without the fixture and
        // its loop.
        Loop local;
        Floor();
        ASSERT_TRUE(Surface()->Build().Ok());
        NavMeshAgent* agent = Walker({0, -8, 0});
        ASSERT_TRUE(agent->SetDestination({0, 8, 0}));
        local.RunHeadless(30);
        const Vector3 before = At(agent);
        // Shows that the agent was really walking, otherwise standing still below would prove
        // nothing.
        ASSERT_GT(before.y, -7.5f);

        if (how == Freeze::Stopped)
            agent->SetIsStopped(true);
        if (how == Freeze::ZeroSpeed)
            agent->SetSpeed(0.0f);
        if (how == Freeze::ZeroTimeScale)
            local.SetTimeScale(0.0f);
        // Frames go on even at a time scale of 0; what stands still is the engine time that moves
        // the agent.
        local.RunHeadless(60);
        EXPECT_FLOAT_EQ(At(agent).x, before.x) << static_cast<int>(how);
        EXPECT_FLOAT_EQ(At(agent).y, before.y) << static_cast<int>(how);
        // The velocity is checked for the two freezes that act on the agent itself, not for halted
        // time.
        if (how != Freeze::ZeroTimeScale) {
            EXPECT_FLOAT_EQ(agent->Velocity().Magnitude(), 0.0f);
        }
        EXPECT_TRUE(agent->HasPath()) << "the destination is kept";

        // Undoes all three freezes whichever was used. The destination is not set again, so the
        // agent must resume by itself.
        agent->SetIsStopped(false);
        agent->SetSpeed(3.0f);
        local.SetTimeScale(1.0f);
        local.RunHeadless(30);
        EXPECT_GT(At(agent).y, before.y + 0.5f) << static_cast<int>(how);
        Object::Destroy(agent->gameObject());
        // Destroy takes effect as a frame runs, so one more tick removes the agent while its loop
        // still exists.
        local.Tick();
    }
}

TEST_F(NavMeshAgentTest, RemovedObstacleAndRebuildLetTheAgentThrough) {
    Floor();
    // From x = -6 to 6, past both edges of the floor, so there is no way round.
    GameObject* wall = Rock({0, 0, 0}, {12, 1});
    NavMeshSurface2D* surface = Surface();
    ASSERT_TRUE(surface->Build().Ok());
    NavMeshAgent* agent = Walker({0, -6, 0});
    ASSERT_TRUE(agent->SetDestination({0, 6, 0}));
    // Two seconds, enough to walk from y = -6 up to the wall's lower side.
    loop.RunHeadless(120);
    NavMeshPath path;
    agent->CalculatePath({0, 6, 0}, path);
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial) << "the wall shuts the way";
    EXPECT_LT(At(agent).y, 0.0f);

    // The obstacle dies: it leaves the next build, and two rebuilds are asked for at once.
    wall->GetComponent<NavMeshModifier2D>()->SetIgnoreFromBuild(true);
    int finished = 0;
    // The coroutine reaches surface and finished through this lambda's captures, which live in the
    // lambda object and not in the coroutine frame. The lambda must therefore outlive both calls,
    // so it is a named local.
    auto rebuild = [&]() -> Task<void> {
        co_await surface->RebuildAsync();
        ++finished;
    };
    // Forget lets the task run without being awaited, so the second request is made while the
    // first is still pending.
    rebuild().Forget();
    rebuild().Forget();
    const std::int64_t asked = Time::FrameCount();
    // Bounded to ten frames, so a rebuild that never completes fails the check below instead of
    // hanging the test.
    while (finished < 2 && Time::FrameCount() < asked + 10)
        loop.Tick();
    EXPECT_EQ(finished, 2) << "one completion per request";
    // Requires at least two more frames than at the time of asking.
    EXPECT_GT(Time::FrameCount(), asked + 1) << "completed on a later frame";
    EXPECT_EQ(surface->CompletedRequests(), 2);

    agent->CalculatePath({0, 6, 0}, path);
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // The agent still has its destination from before the rebuild and must find the new way by
    // itself within five seconds.
    loop.RunHeadless(300);
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(At(agent).y, 6.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, DisabledAgentsLeaveTheMeshAndKeepTheirSettings) {
    Floor();
    ASSERT_TRUE(Surface()->Build().Ok());
    NavMeshAgent* agent = Walker({0, 0, 0});
    agent->SetSpeed(1.5f);
    agent->SetEnabled(false);
    // Holds right after disabling, with no tick in between.
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 5, 0}));
    // Moved while disabled: on enabling, the agent joins the mesh where its object now is, not
    // where it left.
    agent->transform()->SetPosition({2, 2, 0});
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_FLOAT_EQ(agent->Speed(), 1.5f);
    EXPECT_FLOAT_EQ(At(agent).x, 2.0f);

    // Moved by hand while walking: it goes on from the new place.
    ASSERT_TRUE(agent->SetDestination({2, 8, 0}));
    loop.RunHeadless(10);
    agent->transform()->SetPosition({-2, 2, 0});
    // At speed 1.5 one frame moves the agent just 0.025, so x near -2 shows that it took over the
    // new place and did not jump back.
    loop.Tick();
    EXPECT_NEAR(At(agent).x, -2.0f, 0.1f);
    // From (-2, 2) to (2, 8) is about 7.2 units, or 4.8 s at speed 1.5, well within these ten
    // seconds.
    loop.RunHeadless(600);
    EXPECT_NEAR(At(agent).x, 2.0f, 0.05f);
    EXPECT_NEAR(At(agent).y, 8.0f, 0.05f);
    EXPECT_TRUE(agent->Warp({0, -5, 0}));
    // A warp drops the destination that was set before.
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->Warp({40, 0, 0})) << "far off the mesh";
    // A refused warp does not leave the agent at its last place: it is off the mesh afterwards.
    EXPECT_FALSE(agent->IsOnNavMesh());
}

TEST(NavMeshAgentReplayTest, SameScenarioTwiceGivesIdenticalPositions) {
    auto run = [] {
        // Each run gets its own loop and scene.
        Loop local;
        Floor();
        Rock({-1, 0, 0}, {8, 1});
        Rock({2, 6, 0}, {2, 2});
        EXPECT_TRUE(Surface()->Build());
        std::vector<NavMeshAgent*> agents;
        // Neighbours are 0.5 apart in x, less than two radii of 0.3, and sixteen agents share five
        // target spots, so avoidance is at work from start to finish.
        for (int i = 0; i < 16; ++i) {
            agents.push_back(
                Walker({-4.0f + 0.5f * i, -8.0f + 0.1f * (i % 3), 0}, 2.0f + 0.1f * i));
            agents.back()->SetDestination({0.5f * (i % 5) - 1.0f, 8.0f, 0});
        }
        std::vector<float> trace;
        for (int f = 0; f < 240; ++f) {
            agents[0]->SetDestination(At(agents[1]));  // a chaser re-aims every frame
            local.Tick();
            for (const NavMeshAgent* a : agents) {
                trace.push_back(At(a).x);
                trace.push_back(At(a).y);
            }
        }
        return trace;
    };
    const std::vector<float> first = run();
    const std::vector<float> second = run();
    // Both traces should hold 240 * 16 * 2 = 7680 floats; unequal sizes would make memcmp read out
    // of bounds.
    ASSERT_EQ(first.size(), second.size());
    // Bit for bit, with no tolerance, as a replay must not drift at all.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace Engine
