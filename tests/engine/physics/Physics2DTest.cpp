/*
 * Tests physics through scene objects: colliders are added as components, and the static Physics2D
 * queries and the trigger callbacks must report them. A new collider is found by queries at once,
 * but a moved transform reaches physics with the step that Loop::Tick runs, and trigger pairs
 * begin there too. Pairs that end through disabling or deactivating send their exits without
 * waiting for a tick. Results are compared as lists of names, so their order is tested as well.
 */
#include "engine/physics/Physics2D.h"

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

// Writes every trigger callback its object gets as "<self> enter <other>".
class TriggerRecorder : public Component {
public:
    explicit TriggerRecorder(std::vector<std::string>* log) : _log(log) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        _log->push_back(Name() + " enter " + other.Name());
    }
    void OnTriggerExit2D(Collider2D& other) override {
        _log->push_back(Name() + " exit " + other.Name());
    }

private:
    std::vector<std::string>* _log;
};

GameObject* Spawn(const std::string& name, Vector3 position, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->SetLayer(layer);
    return go;
}

std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> out;
    for (const Collider2D* c : colliders)
        out.push_back(c->Name());
    return out;
}

class Physics2DTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so this must stay above the loop: the
    // recorders hold a plain pointer to it.
    std::vector<std::string> log;  // outlives the loop: tearing the world down sends exits too
    Loop loop;
};

TEST_F(Physics2DTest, QueriesFindCollidersOfObjectsInCreationOrder) {
    // Made right to left and on two layers, so neither place nor layer gives the order.
    Spawn("far", {2.5f, 0, 0}, 1)->AddComponent<CircleCollider2D>(0.5f);
    Spawn("edge", {1.5f, 0, 0}, 0)->AddComponent<BoxCollider2D>(Vector2{1, 1});  // touches x = 1
    Spawn("inside", {0.2f, 0.3f, 0}, 1)->AddComponent<BoxCollider2D>(Vector2{0.2f, 0.2f});
    Spawn("outside", {0, 1.7f, 0}, 0)->AddComponent<CircleCollider2D>(0.5f);
    // The offset moves the circle's centre from x = -4 to -0.5, so it is found although its object
    // stands far outside the query.
    GameObject* offset = Spawn("by offset", {-4, 0, 0}, 2);
    offset->AddComponent<CircleCollider2D>(0.5f, Vector2{3.5f, 0});

    EXPECT_EQ(Names(Physics2D::OverlapCircle({0, 0}, 1.0f)),
              (std::vector<std::string>{"edge", "inside", "by offset"}));
    EXPECT_EQ(Names(Physics2D::OverlapBox({0, 0}, {2, 2}, 0.0f)),
              (std::vector<std::string>{"edge", "inside", "by offset"}));
    EXPECT_EQ(Names(Physics2D::OverlapBox({0, 0}, {2, 2}, 0.0f, 1u << 1)),
              (std::vector<std::string>{"inside"}));
    // Turned by 45 degrees the box reaches 1.41 up the axes, into "outside".
    EXPECT_EQ(Names(Physics2D::OverlapBox({0, 0}, {2, 2}, 45.0f, (1u << 0) | (1u << 2))),
              (std::vector<std::string>{"edge", "outside", "by offset"}));

    // Hits come in creation order, not by distance, so "far" is first. Its left side is at x = 2,
    // which a circle of radius 0.5 touches with its centre at 1.5, 4.5 from the start. For the
    // corner (0.1, 0.2) the centre stops sqrt(0.25 - 0.04) = 0.458 before x = 0.1, which gives
    // 2.642.
    const auto cast = Physics2D::CircleCast({-3, 0}, 0.5f, {1, 0}, 10.0f, 1u << 1);
    ASSERT_EQ(cast.size(), 2u);
    EXPECT_EQ(cast[0].collider->Name(), "far");
    EXPECT_NEAR(cast[0].distance, 4.5f, 0.02f);
    EXPECT_EQ(cast[1].collider->Name(), "inside");
    EXPECT_NEAR(cast[1].distance, 2.642f, 0.02f);  // its corner (0.1, 0.2) is touched first
    EXPECT_TRUE(Physics2D::CircleCast({-3, 0}, 0.5f, {1, 0}, 2.0f, 1u << 1).empty());
}

TEST_F(Physics2DTest, CollidersFollowTheirTransformAtTheStep) {
    GameObject* parent = Spawn("parent", {10, 0, 0});
    GameObject* child = GameObject::Create("child", parent);
    child->transform()->SetLocalPosition({1, 0, 0});
    child->AddComponent<BoxCollider2D>(Vector2{2, 0.5f});
    EXPECT_EQ(Names(Physics2D::OverlapCircle({11, 0}, 0.1f)), (std::vector<std::string>{"child"}));

    parent->transform()->SetRotationZ(90.0f);  // the child swings to (10, 1), its box upright
    parent->transform()->SetLocalScale({2, 2, 1});
    // The old box spans x 10 to 12, so its right edge still answers here. After the tick the scale
    // has doubled both the child's distance and its box: centre (10, 2), x 9.5 to 10.5, y 0 to 4.
    // That is why 3.9 hits and 10.6 misses.
    EXPECT_EQ(Names(Physics2D::OverlapCircle({12, 0}, 0.1f)), (std::vector<std::string>{"child"}))
        << "queries see the last step";
    loop.Tick();
    EXPECT_TRUE(Physics2D::OverlapCircle({12, 0}, 0.1f).empty());
    EXPECT_EQ(Names(Physics2D::OverlapCircle({10, 3.9f}, 0.05f)),
              (std::vector<std::string>{"child"}));
    EXPECT_TRUE(Physics2D::OverlapCircle({10.6f, 2}, 0.05f).empty())
        << "box width 0.5 x 2 around x = 10";
}

TEST_F(Physics2DTest, TriggersCallBothObjectsOncePerPairAndExitOnDisableAndDestroy) {
    GameObject* aura = Spawn("aura", {0, 0, 0});
    aura->AddComponent<CircleCollider2D>(1.0f, Vector2{}, true);
    aura->AddComponent<TriggerRecorder>(&log);
    GameObject* unit = Spawn("unit", {3, 0, 0});
    auto* body = unit->AddComponent<BoxCollider2D>(Vector2{0.5f, 0.5f});
    unit->AddComponent<TriggerRecorder>(&log);
    GameObject* other = Spawn("other", {0.5f, 0, 0});
    other->AddComponent<CircleCollider2D>(0.2f);
    other->AddComponent<TriggerRecorder>(&log);

    loop.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"aura enter other", "other enter aura"}));
    log.clear();

    unit->transform()->SetPosition({1, 0, 0});
    // Two ticks with the pair still touching must log a single enter for each side.
    loop.Tick();
    loop.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"aura enter unit", "unit enter aura"}))
        << "once, not every step";
    log.clear();

    body->SetEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"aura exit unit", "unit exit aura"}))
        << "at once on disable";
    log.clear();
    body->SetEnabled(true);
    loop.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"aura enter unit", "unit enter aura"}));
    log.clear();

    // The aura's own recorder must still hear its exits while the aura is being destroyed. The
    // pairs end in creation order, "unit" before "other", although the pair with "other" is the
    // older one.
    Object::Destroy(aura);
    loop.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"aura exit unit", "unit exit aura", "aura exit other",
                                             "other exit aura"}));
    log.clear();
    loop.Tick();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Names(Physics2D::OverlapCircle({0, 0}, 2.0f)),
              (std::vector<std::string>{"unit", "other"}));
}

TEST_F(Physics2DTest, InactiveObjectsLeaveQueriesAndTriggers) {
    GameObject* detector = Spawn("detector", {0, 0, 0});
    detector->AddComponent<BoxCollider2D>(Vector2{4, 4}, Vector2{}, true);
    detector->AddComponent<TriggerRecorder>(&log);
    GameObject* unit = Spawn("unit", {0, 0, 0});
    unit->AddComponent<CircleCollider2D>(0.3f);
    loop.Tick();
    // One line per event, since the unit has no recorder and just the detector's half of the pair
    // is logged.
    EXPECT_EQ(log, (std::vector<std::string>{"detector enter unit"}));
    log.clear();

    unit->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"detector exit unit"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircle({0, 0}, 1.0f)),
              (std::vector<std::string>{"detector"}));
    unit->SetActive(true);
    loop.Tick();
    // The log was not cleared after the exit, so the earlier line is expected in front of the new
    // enter.
    EXPECT_EQ(log, (std::vector<std::string>{"detector exit unit", "detector enter unit"}));
}

}  // namespace
}  // namespace Engine
