/*
 * Drives PhysicsWorld2D directly, without scene objects: colliders are created from a shape and a
 * pose and are known by the int id that Create returns. Step finds trigger pairs and reports them
 * through the enter and exit handlers, twice per pair, once from each side. Disabling or
 * destroying a collider ends its pairs during that very call. The expected event strings spell out
 * ids, so they rely on a fresh world numbering its colliders from 0 in the order they are created.
 * The last part checks the lines sent to the debug drawing sink.
 */
#include "engine/physics/DebugDraw.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

ColliderShape2D Box(float w, float h, Vector2 offset = {0, 0}) {
    return {ColliderShapeKind::Box, offset, {w, h}, 0.0f};
}
ColliderShape2D Circle(float r, Vector2 offset = {0, 0}) {
    return {ColliderShapeKind::Circle, offset, {}, r};
}
// The angle is in radians, as the quarter turn of 1.5707963 below shows, while
// Physics2D::OverlapBox takes degrees. The scale defaults to 1 on both axes.
ColliderPose2D At(float x, float y, float angle = 0.0f) {
    return {{x, y}, angle, {1, 1}};
}

struct QueryCase {
    std::string name;
    ColliderShape2D shape;
    ColliderPose2D pose;
    bool inBox;     // against a 2x2 box at the origin
    bool inCircle;  // against a circle of radius 1 at the origin
};

TEST(PhysicsWorld2DTest, OverlapQueriesCountInsideAndTouchingButNotOutside) {
    // Touching counts as overlap: a 1 wide box at 1.5 has its edge exactly at x = 1, while at 1.52
    // it is 0.02 away. The circle at (1.2, 1.2) is 0.283 from the box corner, within its radius of
    // 0.3, but 0.697 from the unit circle. Upright, the long box starts at x = 1.8 instead of 0.9.
    // A circle takes the larger scale: 0.25 x 4 = 1, so from y = 2 it reaches down to 1.
    const std::vector<QueryCase> cases = {
        {"box inside", Box(0.5f, 0.5f), At(0.2f, 0.1f), true, true},
        {"box touching the right edge", Box(1, 1), At(1.5f, 0), true, true},
        {"box just outside", Box(1, 1), At(1.52f, 0), false, false},
        {"circle touching the top", Circle(0.5f), At(0, 1.5f), true, true},
        {"circle outside", Circle(0.5f), At(0, 1.6f), false, false},
        {"circle near the box corner", Circle(0.3f), At(1.2f, 1.2f), true, false},
        {"box by offset", Box(1, 1, {3, 0}), At(-3, 0), true, true},
        {"long box reaching in", Box(2.0f, 0.2f), At(1.9f, 0, 0.0f), true, true},
        {"same box turned upright", Box(2.0f, 0.2f), At(1.9f, 0, 1.5707963f), false, false},
        {"scaled circle", Circle(0.25f), {{0, 2}, 0, {1, 4}}, true, true},
    };
    for (const QueryCase& c : cases) {
        // A fresh world per case, so the expected answer is either this one id or nothing.
        PhysicsWorld2D world;
        const int id = world.Create(c.shape, c.pose, 0, false, 1);
        const auto box = world.OverlapBox({0, 0}, {2, 2}, 0.0f, ~0u);
        const auto circle = world.OverlapCircle({0, 0}, 1.0f, ~0u);
        EXPECT_EQ(box == std::vector<int>{id}, c.inBox) << c.name;
        EXPECT_EQ(circle == std::vector<int>{id}, c.inCircle) << c.name;
        // A cast of length 0 must agree with the overlap query for the same circle.
        const auto cast = world.CircleCast({0, 0}, 1.0f, {1, 0}, 0.0f, ~0u);
        EXPECT_EQ(cast.size() == 1, c.inCircle) << c.name;
    }
}

TEST(PhysicsWorld2DTest, ZeroHeightBoxFindsOnlyWhatTouchesTheSegment) {
    PhysicsWorld2D world;
    const int onLine =
        world.Create(Box(1, 1), At(0.5f, 0.5f), 0, false, 1);  // bottom edge on y = 0
    // Its bottom is at y = 0.1, so a box of no height must miss it; the circle after it reaches
    // down to y = -0.1 and is crossed.
    const int above = world.Create(Box(1, 1), At(0, 0.6f), 0, false, 2);
    const int across = world.Create(Circle(0.2f), At(-1.0f, 0.1f), 0, false, 3);
    EXPECT_EQ(world.OverlapBox({0, 0}, {4, 0}, 0.0f, ~0u), (std::vector<int>{onLine, across}));
    (void)above;
}

TEST(PhysicsWorld2DTest, ResultsFollowCreationOrderAndLayerMask) {
    PhysicsWorld2D world;
    std::vector<int> ids;
    // Created right to left, and on alternate layers, so neither position nor layer sorts them.
    for (int i = 0; i < 6; ++i)
        ids.push_back(world.Create(Circle(0.3f), At(2.0f - 0.5f * i, 0), i % 2, false, i + 1));
    EXPECT_EQ(world.OverlapCircle({0.75f, 0}, 3.0f, ~0u), ids);
    EXPECT_EQ(world.OverlapBox({0.75f, 0}, {10, 1}, 0.0f, 1u << 1),
              (std::vector<int>{ids[1], ids[3], ids[5]}));
    EXPECT_TRUE(world.OverlapCircle({0.75f, 0}, 3.0f, 1u << 7).empty());

    // A reused slot is a new collider and comes last.
    world.Destroy(ids[0]);
    // The new collider may get the number of the destroyed one, so creation order cannot be read
    // from the ids. Five old ones and this one make six hits.
    const int again = world.Create(Circle(0.3f), At(0, 0), 0, false, 9);
    const auto hits = world.OverlapCircle({0.75f, 0}, 3.0f, ~0u);
    ASSERT_EQ(hits.size(), 6u);
    EXPECT_EQ(hits.back(), again);
    EXPECT_EQ(hits.front(), ids[1]);
}

TEST(PhysicsWorld2DTest, CircleCastReportsTheDistanceToEachHit) {
    PhysicsWorld2D world;
    const int far = world.Create(Box(1, 4), At(6.5f, 0), 0, false, 1);  // near face at x = 6
    const int start =
        world.Create(Circle(0.5f), At(0.5f, 0), 0, false, 2);  // overlapping at the start
    const int near = world.Create(Circle(0.5f), At(3.5f, 0.0f), 0, false, 3);  // touched after 2
    const int aside = world.Create(Circle(0.5f), At(3.5f, 2.0f), 0, false, 4);
    const int behind = world.Create(Circle(0.5f), At(-3.0f, 0), 0, false, 5);
    // The direction has length 2 on purpose: distances must still be in world units. The face at x
    // = 6 stops a circle of radius 1 after 5, the side of the near circle at x = 3 after 2, and 2
    // of 10 is the fraction 0.2. The circle aside is 2 away from the line where 1.5 would touch.
    const auto hits = world.CircleCast({0, 0}, 1.0f, {2, 0}, 10.0f, ~0u);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, far);
    EXPECT_NEAR(hits[0].distance, 5.0f, 0.02f);
    EXPECT_EQ(hits[1].collider, start);
    EXPECT_FLOAT_EQ(hits[1].distance, 0.0f);
    EXPECT_EQ(hits[2].collider, near);
    EXPECT_NEAR(hits[2].distance, 2.0f, 0.02f);
    EXPECT_NEAR(hits[2].fraction, 0.2f, 0.002f);
    EXPECT_TRUE(world.CircleCast({0, 0}, 1.0f, {1, 0}, 1.0f, ~0u).size() ==
                1);  // only the start one
    (void)aside;
    (void)behind;
}

struct TriggerLog {
    std::vector<std::string> events;
    void Attach(PhysicsWorld2D& world) {
        // Both handlers keep a pointer to this object, so the log must stay where it is while the
        // world can call them; a copy would receive nothing.
        world.SetTriggerCallbacks(
            [this](int a, int b) {
                events.push_back("enter " + std::to_string(a) + "," + std::to_string(b));
            },
            [this](int a, int b) {
                events.push_back("exit " + std::to_string(a) + "," + std::to_string(b));
            });
    }
    // Hands out the events and leaves the list empty, so a check sees just what came since the
    // last one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

TEST(PhysicsWorld2DTest, TriggerPairsEnterAndExitOncePerPair) {
    PhysicsWorld2D world;
    TriggerLog log;
    log.Attach(world);
    const int aura = world.Create(Circle(1.0f), At(0, 0), 0, true, 1);
    const int unit = world.Create(Box(0.5f, 0.5f), At(5, 0), 0, false, 2);
    const int solid =
        world.Create(Box(0.5f, 0.5f), At(0.2f, 0), 0, false, 3);  // two solids never pair
    // It lies inside the aura but has the same last argument, 1, as the aura: colliders of one
    // owner do not pair. It also overlaps the other solid, and that gives no event either.
    const int sameObject = world.Create(Box(0.5f, 0.5f), At(0, 0), 0, false, 1);
    world.Step();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"enter 0,2", "enter 2,0"}));
    world.Step();
    EXPECT_TRUE(log.Take().empty()) << "a standing pair is not entered again";

    world.SetPose(unit, At(0.8f, 0));
    world.Step();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"enter 0,1", "enter 1,0"}));
    EXPECT_TRUE(world.IsTouching(aura, unit));

    world.SetPose(solid, At(9, 9));
    world.SetPose(unit, At(9, 0));
    world.Step();
    // Exits are ordered by id, not by age: the pair 0,2 began two steps before 0,1 and still ends
    // after it.
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{"exit 0,1", "exit 1,0", "exit 0,2", "exit 2,0"}));
    (void)sameObject;
}

TEST(PhysicsWorld2DTest, DisablingOrDestroyingEndsPairsAtOnce) {
    PhysicsWorld2D world;
    TriggerLog log;
    log.Attach(world);
    const int aura = world.Create(Circle(1.0f), At(0, 0), 0, true, 1);
    const int a = world.Create(Circle(0.2f), At(0.5f, 0), 0, false, 2);
    const int b = world.Create(Circle(0.2f), At(-0.5f, 0), 0, true, 3);
    world.Step();
    // Two pairs with two events each: the aura with a and with b, which is a trigger itself.
    // Between a and b there is none, as their centres are 1 apart and their radii add up to 0.4.
    EXPECT_EQ(log.Take().size(), 4u);

    world.SetEnabled(a, false);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"exit 0,1", "exit 1,0"}));
    world.Step();
    EXPECT_TRUE(log.Take().empty());
    EXPECT_TRUE(world.OverlapCircle({0.5f, 0}, 0.1f, ~0u) == std::vector<int>{aura});

    // Enabling sends nothing by itself here; the enter is expected from the next step, under the
    // same id as before.
    world.SetEnabled(a, true);
    world.Step();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"enter 0,1", "enter 1,0"}));

    world.Destroy(aura);
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{"exit 0,1", "exit 1,0", "exit 0,2", "exit 2,0"}));
    world.Step();
    EXPECT_TRUE(log.Take().empty());
    (void)b;
}

TEST(PhysicsWorld2DTest, HandlersMayDestroyCollidersDuringTheStep) {
    PhysicsWorld2D world;
    std::vector<std::string> events;
    const int aura = world.Create(Circle(2.0f), At(0, 0), 0, true, 1);
    const int first = world.Create(Circle(0.2f), At(0.5f, 0), 0, false, 2);
    const int second = world.Create(Circle(0.2f), At(-0.5f, 0), 0, false, 3);
    world.SetTriggerCallbacks(
        [&](int self, int other) {
            events.push_back("enter " + std::to_string(self) + "," + std::to_string(other));
            // This is true in the second call of the first pair, "enter 1,0". Destroying the aura
            // there sends both exits from inside the handler, and the step must then go on without
            // the aura. The pair 0,2 had not begun, so it gets neither an enter nor an exit.
            if (self == first)
                world.Destroy(aura);  // the aura's pair with `second` never begins
        },
        [&](int self, int other) {
            events.push_back("exit " + std::to_string(self) + "," + std::to_string(other));
        });
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"enter 0,1", "enter 1,0", "exit 0,1", "exit 1,0"}));
    EXPECT_EQ(world.Count(), 2);
    (void)second;
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(DebugDrawTest, CollidersAndCirclesBecomeLinesOnlyWithASink) {
    PhysicsWorld2D world;
    world.Create(Box(2, 1), At(1, 1), 0, false, 1);
    world.Create(Circle(0.5f), At(-3, 0), 0, true, 2);
    const int hidden = world.Create(Box(1, 1), At(9, 9), 0, false, 3);
    world.SetEnabled(hidden, false);

    world.DrawColliders();  // no sink: nothing to see and nothing breaks
    std::vector<DebugLine> lines;
    DebugDraw::SetSink([&](const DebugLine& line) { lines.push_back(line); });
    world.DrawColliders({0, 1, 0, 1}, {1, 1, 0, 1});
    DebugDraw::Circle({0, 0}, 1.0f, 30, {1, 0, 1, 1}, 3.0f);
    DebugDraw::Polyline({{0, 0}, {1, 0}, {1, 1}}, {1, 1, 1, 1});
    // The sink refers to the local vector, so it is taken off before that vector goes away. The
    // line drawn next must not be counted.
    DebugDraw::SetSink(nullptr);
    DebugDraw::Line({0, 0}, {1, 1}, {});

    // Four sides of the box, 24 lines for the circle collider, 30 for the circle asked for and 2
    // for the open polyline; the disabled box adds none. So index 4 starts the collider circle, 28
    // the second circle, and 28 + 29 is that circle's last line.
    ASSERT_EQ(lines.size(), 4u + 24u + 30u + 2u);
    EXPECT_FLOAT_EQ(lines[0].from.x, 0.0f);  // the box's first corner (0, 0.5)
    EXPECT_FLOAT_EQ(lines[0].from.y, 0.5f);
    EXPECT_FLOAT_EQ(lines[4].color.r, 1.0f);  // trigger colour
    EXPECT_FLOAT_EQ(lines[4].color.b, 0.0f);
    EXPECT_FLOAT_EQ(lines[28].duration, 3.0f);
    EXPECT_NEAR(lines[28 + 29].to.x, 1.0f, 1e-5f);  // the circle closes on its start
    EXPECT_NEAR(lines[28 + 29].to.y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace Engine
