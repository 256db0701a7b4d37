/*
 * Builds a rectangular field with obstacles into a mesh and compares the paths, sampled points and
 * debug lines it gives with values worked out by hand. The plain field spans x -5 to 5 and y -10
 * to 10, and many expected numbers rest on those edges. Obstacles are given as centre, size and
 * turn, and walkable ground ends a little before them because the agent radius is kept free. A
 * build can fail, so tests that need a mesh stop at a null one.
 */
#include "engine/nav/NavMeshData.h"
#include "engine/physics/DebugDraw.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

float PathLength(const NavMeshPath& path) {
    float length = 0.0f;
    for (size_t i = 1; i < path.corners.size(); ++i)
        length += Vector2::Distance(path.corners[i - 1], path.corners[i]);
    return length;
}

// A field 10 wide and 20 tall around the origin.
NavMeshBuildInput Field() {
    NavMeshBuildInput input;
    input.AddRectangle({0, 0}, {10, 20});
    return input;
}

std::shared_ptr<NavMeshData> BuildOrFail(const NavMeshBuildInput& input) {
    auto built = NavMeshData::Build(input, {});
    // EXPECT, not ASSERT, because gtest's ASSERT macros need a function that returns void. The
    // failure is recorded here and null handed back, so the caller must still check the pointer.
    EXPECT_TRUE(built.Ok()) << built.Error();
    return built.Ok() ? built.Value() : nullptr;
}

TEST(NavMeshDataTest, PathGoesAroundAnObstacle) {
    NavMeshBuildInput input = Field();
    input.obstacles.push_back(
        {{-1.0f, 0}, {8, 1}, 0.0f});  // a wall from x = -5 to 3 across the middle
    auto mesh = BuildOrFail(input);
    ASSERT_TRUE(mesh);
    const NavMeshPath path = mesh->CalculatePath({-3, -5}, {-3, 5});
    ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Start, end and at least one turn: two corners would mean a straight line through the wall.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -3.0f, 0.05f);
    EXPECT_NEAR(path.corners.back().y, 5.0f, 0.05f);
    // It passes through the gap right of the wall, clear of the wall by the agent radius.
    bool throughGap = false;
    for (const Vector2& c : path.corners)
        throughGap |= c.x >= 3.1f && std::fabs(c.y) <= 0.8f;
    EXPECT_TRUE(throughGap);
    // The straight line is 10 long. By way of the wall's end at (3, -0.5) and (3, 0.5) it is at
    // least 7.5 + 1 + 7.5 = 16, so 12 tells a detour from a cut through the wall.
    EXPECT_GT(PathLength(path), 12.0f);
    for (const Vector2& c : path.corners)
        EXPECT_FALSE(c.x < 3.1f && std::fabs(c.y) < 0.6f) << c.x << "," << c.y;
}

TEST(NavMeshDataTest, StatusTellsCompletePartialAndInvalid) {
    struct Case {
        std::string name;
        std::vector<NavMeshObstacleBox> obstacles;
        Vector2 to;
        NavMeshPathStatus status;
    };
    // The field is 10 wide, so a 12 wide wall closes it from side to side. The turned wall is
    // shifted to x = -2 and ends near x = 4, which leaves about one unit before the field's edge
    // at 5.
    const std::vector<Case> cases = {
        {"open field", {}, {2, 8}, NavMeshPathStatus::PathComplete},
        {"wall across the field",
         {{{0, 0}, {12, 1}, 0.0f}},
         {2, 8},
         NavMeshPathStatus::PathPartial},
        {"turned wall that leaves a gap",
         {{{-2, 0}, {12, 1}, 0.3f}},
         {2, 8},
         NavMeshPathStatus::PathComplete},
        {"target far off the mesh", {}, {40, 40}, NavMeshPathStatus::PathInvalid},
    };
    for (const Case& c : cases) {
        NavMeshBuildInput input = Field();
        input.obstacles = c.obstacles;
        auto mesh = BuildOrFail(input);
        ASSERT_TRUE(mesh) << c.name;
        const NavMeshPath path = mesh->CalculatePath({0, -8}, c.to);
        EXPECT_EQ(path.status, c.status) << c.name;
        if (c.status == NavMeshPathStatus::PathPartial) {
            ASSERT_FALSE(path.corners.empty());
            EXPECT_LT(path.corners.back().y, 0.0f) << "a partial path ends on the near side";
        }
        // Corners are empty exactly when the path is invalid, so a partial path still gives
        // somewhere to walk to.
        EXPECT_EQ(path.corners.empty(), c.status == NavMeshPathStatus::PathInvalid) << c.name;
    }
}

TEST(NavMeshDataTest, AReusedPathHoldsOnlyTheLatestAnswer) {
    NavMeshBuildInput input = Field();
    input.obstacles.push_back({{-1.0f, 0}, {8, 1}, 0.0f});
    auto mesh = BuildOrFail(input);
    ASSERT_TRUE(mesh);
    // Long, short, none, partial, long again: nothing of an earlier answer may stay behind.
    const std::vector<std::pair<Vector2, Vector2>> asks = {
        {{-3, -5}, {-3, 5}}, {{0, -8}, {1, -7}},  {{0, -8}, {40, 40}},
        {{0, -8}, {2, 0}},   {{-3, -5}, {-3, 5}},
    };
    NavMeshPath reused;
    for (const auto& [from, to] : asks) {
        mesh->CalculatePath(from, to, reused);
        const NavMeshPath fresh = mesh->CalculatePath(from, to);
        EXPECT_EQ(reused.status, fresh.status) << to.x << "," << to.y;
        // The sizes must agree before the loop indexes both lists, and a corner left over from a
        // longer earlier path shows up here.
        ASSERT_EQ(reused.corners.size(), fresh.corners.size()) << to.x << "," << to.y;
        for (size_t i = 0; i < fresh.corners.size(); ++i) {
            EXPECT_EQ(reused.corners[i].x, fresh.corners[i].x);
            EXPECT_EQ(reused.corners[i].y, fresh.corners[i].y);
        }
    }
}

TEST(NavMeshDataTest, DisconnectedWalkableAreasGivePartialPaths) {
    NavMeshBuildInput input;
    input.AddRectangle({0, 0}, {4, 4});
    input.AddRectangle({0, 3.5f}, {1, 3});                 // overlaps the first: one area
    input.walkable.push_back({{-2, 8}, {2, 8}, {0, 11}});  // a triangle apart from both
    auto mesh = BuildOrFail(input);
    ASSERT_TRUE(mesh);
    // This path climbs from the square into the narrow strip, which ends at y = 5. The triangle
    // starts at y = 8, and nothing bridges the 3 units between them.
    EXPECT_EQ(mesh->CalculatePath({0, -1}, {0, 4.5f}).status, NavMeshPathStatus::PathComplete);
    EXPECT_EQ(mesh->CalculatePath({0, -1}, {0, 9}).status, NavMeshPathStatus::PathPartial);
}

TEST(NavMeshDataTest, BadInputFailsWithAMessage) {
    NavMeshBuildInput none;
    EXPECT_FALSE(NavMeshData::Build(none, {}).Ok());
    NavMeshBuildInput covered = Field();
    covered.obstacles.push_back({{0, 0}, {30, 30}, 0.0f});
    auto built = NavMeshData::Build(covered, {});
    ASSERT_FALSE(built.Ok());
    EXPECT_NE(built.Error().find("no walkable area"), std::string::npos);
    NavMeshBuildSettings bad;
    bad.cellSize = 0.0f;
    EXPECT_FALSE(NavMeshData::Build(Field(), bad).Ok());
}

TEST(NavMeshDataTest, SamplePositionFindsTheNearestPointWithinReach) {
    NavMeshBuildInput input = Field();
    input.obstacles.push_back({{0, 0}, {2, 2}, 0.0f});
    auto mesh = BuildOrFail(input);
    ASSERT_TRUE(mesh);
    // The box reaches x = 1 and the agent radius moves the limit to about 1.2, which is 0.7 from
    // the sample. A reach of 2 finds it and 0.3 does not; x = 20 lies 15 beyond the field's edge.
    const auto inside = mesh->SamplePosition({0.5f, 0}, 2.0f);
    ASSERT_TRUE(inside.has_value());
    EXPECT_NEAR(inside->x, 1.2f, 0.15f);  // pushed out of the box plus the agent radius
    EXPECT_FALSE(mesh->SamplePosition({0.5f, 0}, 0.3f).has_value());
    EXPECT_FALSE(mesh->SamplePosition({20, 0}, 2.0f).has_value());
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(NavMeshDataTest, MeshAndPathsDrawAsLines) {
    NavMeshBuildInput input = Field();
    input.obstacles.push_back({{-1.0f, 0}, {8, 1}, 0.0f});
    auto mesh = BuildOrFail(input);
    ASSERT_TRUE(mesh);
    const NavMeshPath path = mesh->CalculatePath({-3, -5}, {-3, 5});
    std::vector<DebugLine> lines;
    DebugDraw::SetSink([&](const DebugLine& line) { lines.push_back(line); });
    NavMeshData::DrawPath(path, {1, 0, 0, 1}, 2.0f);
    ASSERT_EQ(lines.size(), path.corners.size() - 1);
    EXPECT_FLOAT_EQ(lines.back().to.y, path.corners.back().y);
    lines.clear();
    mesh->Draw();
    DebugDraw::SetSink(nullptr);
    // An outline closes on itself, so a polygon has as many edges as corners. An edge shared by
    // two polygons is drawn, and counted, twice.
    size_t edges = 0;
    for (const auto& poly : mesh->Polygons())
        edges += poly.size();
    EXPECT_EQ(lines.size(), edges);
    EXPECT_GT(mesh->PolygonCount(), 1);
}

}  // namespace
}  // namespace Engine
