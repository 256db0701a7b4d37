/*
 * Drives NavCrowd directly, without game objects: a test builds a mesh, gives it to the crowd,
 * adds agents and advances them in fixed steps. Agents are named by the int that Add returns, and
 * position, velocity and path status are read back through it. The tests cover walking round
 * obstacles, halting and resuming, replacing the mesh under a walking agent, agents off the mesh,
 * and repeatable results.
 */
#include "engine/nav/NavCrowd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace Engine {
namespace {

// A fixed step rather than measured time, so frame counts translate directly to seconds: 60 * 10
// updates are ten seconds.
constexpr float DT = 1.0f / 60.0f;

// The floor covers x from -5 to 5 and y from -10 to 10. A failed build is reported and yields
// null.
std::shared_ptr<NavMeshData> MeshWith(std::vector<NavMeshObstacleBox> obstacles) {
    NavMeshBuildInput input;
    input.AddRectangle({0, 0}, {10, 20});
    input.obstacles = std::move(obstacles);
    auto built = NavMeshData::Build(input, {});
    // ASSERT_ macros return without a value and so cannot be used in a function that returns one;
    // hence the check in the return below.
    EXPECT_TRUE(built.Ok()) << built.Error();
    return built.Ok() ? built.Value() : nullptr;
}

// Centre and size: x runs from -1 - 4 = -5, the floor's left edge, to 3, and y from -0.5 to 0.5.
const NavMeshObstacleBox WALL_WITH_GAP{{-1.0f, 0}, {8, 1}, 0.0f};  // open for x > 3
// From x = -6 to 6, wider than the floor, so no way round is left.
const NavMeshObstacleBox WALL_ACROSS{{0, 0}, {12, 1}, 0.0f};

// At an acceleration of 20 the default speed of 3 is reached in 0.15 s, so the tests need little
// time to get an agent going.
NavAgentParams Walker(float speed = 3.0f) {
    NavAgentParams p;
    p.speed = speed;
    p.acceleration = 20.0f;
    p.radius = 0.3f;
    return p;
}

void Steps(NavCrowd& crowd, int frames) {
    for (int i = 0; i < frames; ++i)
        crowd.Update(DT);
}

TEST(NavCrowdTest, AgentWalksAroundAnObstacleToItsDestination) {
    NavCrowd crowd;
    crowd.SetMesh(MeshWith({WALL_WITH_GAP}));
    const int agent = crowd.Add({-3, -5}, Walker());
    ASSERT_TRUE(crowd.IsOnNavMesh(agent));
    ASSERT_TRUE(crowd.SetDestination(agent, {-3, 5}));
    // Starts left of the floor's edge at -5, so the first position replaces it.
    float maxX = -10.0f;
    for (int i = 0; i < 60 * 10; ++i) {
        crowd.Update(DT);
        const Vector2 p = crowd.Position(agent);
        maxX = std::max(maxX, p.x);
        // Tests the agent's centre against the wall's own box, on each frame, so a brief shortcut
        // is caught too.
        ASSERT_FALSE(p.x < 3.0f && std::fabs(p.y) < 0.5f)
            << "walked through the wall at frame " << i;
    }
    EXPECT_GT(maxX, 3.0f);
    EXPECT_NEAR(crowd.Position(agent).x, -3.0f, 0.05f);
    EXPECT_NEAR(crowd.Position(agent).y, 5.0f, 0.05f);
    EXPECT_EQ(crowd.PathStatus(agent), NavMeshPathStatus::PathComplete);
    // Arriving includes coming to rest, not circling around the target.
    EXPECT_LT(crowd.Velocity(agent).Magnitude(), 0.05f);
}

TEST(NavCrowdTest, StoppedOrZeroSpeedAgentsDoNotMove) {
    struct Case {
        std::string name;
        bool stop;
        float speed;
    };
    for (const Case& c : std::vector<Case>{{"stopped", true, 3.0f}, {"speed 0", false, 0.0f}}) {
        NavCrowd crowd;
        crowd.SetMesh(MeshWith({}));
        const int agent = crowd.Add({0, -8}, Walker());
        ASSERT_TRUE(crowd.SetDestination(agent, {0, 8}));
        // Half a second at speed 3 covers at most 1.5 units, from y = -8 to -6.5, so passing -7.5
        // shows real movement.
        Steps(crowd, 30);
        const Vector2 moving = crowd.Position(agent);
        EXPECT_GT(moving.y, -7.5f) << c.name;
        EXPECT_GT(crowd.Velocity(agent).Magnitude(), 1.0f) << c.name;

        if (c.stop)
            crowd.SetStopped(agent, true);
        // Params are read, changed and written back, so the other settings survive. In the stopped
        // case this writes the same speed of 3 again.
        NavAgentParams p = crowd.Params(agent);
        p.speed = c.speed;
        crowd.SetParams(agent, p);
        Steps(crowd, 60);
        // Compared with the position from just before the halt: the agent may not coast on, even
        // though it was at speed.
        EXPECT_NEAR(crowd.Position(agent).x, moving.x, 1e-4f) << c.name;
        EXPECT_NEAR(crowd.Position(agent).y, moving.y, 1e-4f) << c.name;
        EXPECT_FLOAT_EQ(crowd.Velocity(agent).Magnitude(), 0.0f) << c.name;
        EXPECT_TRUE(crowd.HasDestination(agent)) << "the destination is kept: " << c.name;

        // Both ways of halting are undone in both cases. No new destination is set, so walking on
        // proves that the old one was kept.
        crowd.SetStopped(agent, false);
        p.speed = 3.0f;
        crowd.SetParams(agent, p);
        Steps(crowd, 30);
        EXPECT_GT(crowd.Position(agent).y, moving.y + 0.5f) << "walks on when released: " << c.name;
    }
}

TEST(NavCrowdTest, RebuildWithoutTheObstacleCompletesThePath) {
    NavCrowd crowd;
    crowd.SetMesh(MeshWith({WALL_ACROSS}));
    const int agent = crowd.Add({0, -6}, Walker());
    ASSERT_TRUE(crowd.SetDestination(agent, {0, 6}));
    Steps(crowd, 60 * 4);
    // With the way shut the destination is still accepted, but the path ends short of it.
    EXPECT_EQ(crowd.PathStatus(agent), NavMeshPathStatus::PathPartial);
    EXPECT_LT(crowd.Position(agent).y, 0.0f) << "waits on its side of the wall";
    EXPECT_EQ(crowd.Mesh()->CalculatePath(crowd.Position(agent), {0, 6}).status,
              NavMeshPathStatus::PathPartial);

    // Replaces the mesh under a placed agent, which stays on it and takes a new path to its old
    // destination without being told again.
    crowd.SetMesh(MeshWith({}));
    ASSERT_TRUE(crowd.IsOnNavMesh(agent));
    EXPECT_EQ(crowd.Mesh()->CalculatePath(crowd.Position(agent), {0, 6}).status,
              NavMeshPathStatus::PathComplete);
    Steps(crowd, 60 * 4);
    EXPECT_EQ(crowd.PathStatus(agent), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(crowd.Position(agent).y, 6.0f, 0.05f);
}

TEST(NavCrowdTest, AgentsOffTheMeshAreNotPlaced) {
    NavCrowd crowd;
    // Add returns a usable handle before there is a mesh; the agent is placed when SetMesh
    // supplies one.
    const int early = crowd.Add({0, 0}, Walker());
    EXPECT_FALSE(crowd.IsOnNavMesh(early)) << "no mesh yet";
    EXPECT_FALSE(crowd.SetDestination(early, {0, 1}));
    crowd.SetMesh(MeshWith({}));
    EXPECT_TRUE(crowd.IsOnNavMesh(early)) << "placed once the mesh exists";
    // x = 30 is far beyond the floor's edge at 5. The agent exists but stays unplaced until Warp
    // gives it a spot on the mesh.
    const int far = crowd.Add({30, 0}, Walker());
    EXPECT_FALSE(crowd.IsOnNavMesh(far));
    EXPECT_TRUE(crowd.Warp(far, {1, 1}));
    EXPECT_TRUE(crowd.IsOnNavMesh(far));
    EXPECT_FALSE(crowd.SetDestination(far, {40, 40})) << "a target far off the mesh";
    // A refused target leaves no destination behind.
    EXPECT_FALSE(crowd.HasDestination(far));
}

TEST(NavCrowdTest, SameScenarioGivesIdenticalPositions) {
    // Builds its own crowd and mesh on each call, so the two runs share no state.
    auto runOnce = [] {
        NavCrowd crowd(8);  // small on purpose: growing must not change the walk
        crowd.SetMesh(MeshWith({WALL_WITH_GAP, {{2, 6}, {2, 2}, 0.4f}}));
        std::vector<int> agents;
        for (int i = 0; i < 24; ++i) {
            // Neighbours start 0.35 apart in x with a radius of 0.3, so they overlap and must push
            // apart from the first frame. The last of the 24 stands at x = 4.05, still on the
            // floor.
            const int a =
                crowd.Add({-4.0f + 0.35f * i, -8.0f + 0.1f * (i % 5)}, Walker(2.0f + 0.05f * i));
            agents.push_back(a);
            // Seven target spots for 24 agents, so they also crowd together at the end.
            crowd.SetDestination(a, {0.5f * (i % 7) - 1.5f, 8.0f});
        }
        std::vector<float> trace;
        // Agent 0 drops its first destination and is aimed at agent 1 on even frames, 150 times in
        // the run.
        for (int f = 0; f < 300; ++f) {
            // Chasers re-aim every frame, as units do.
            if (f % 2 == 0)
                crowd.SetDestination(agents[0], crowd.Position(agents[1]));
            crowd.Update(DT);
            for (int a : agents) {
                trace.push_back(crowd.Position(a).x);
                trace.push_back(crowd.Position(a).y);
            }
        }
        return trace;
    };
    const std::vector<float> first = runOnce();
    const std::vector<float> second = runOnce();
    // Checked first, so that memcmp does not read past the shorter trace.
    ASSERT_EQ(first.size(), second.size());
    // Compares bits rather than values: the smallest drift fails, and even 0.0 and -0.0 would
    // differ.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace Engine
