/*
 * Checks how local and world placement are converted through a parent, and that changing the
 * parent or the transform component keeps the right values. World values are built by scaling,
 * then rotating about z, then translating, and the inverse undoes these steps in reverse. The
 * tests build small hierarchies inside a loop and read the results straight away, without a tick
 * in between, so a change has to be visible as soon as it is made.
 */
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Loop.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

// Compares each component with a small tolerance, because rotations go through floating-point
// sines and cosines. The text names the case that failed.
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(Transform, WorldValuesFollowTheParentChain) {
    struct Case {
        const char* name;
        Vector3 parentPos;
        float parentRot;
        Vector3 parentScale;
        Vector3 childLocal;
        Vector3 expectedWorld;
    };
    // In the last case (1, 1, 1) is scaled to (2, 2, 2), turned by 180 degrees to (-2, -2, 2) and
    // moved by (10, 0, 5), giving (8, -2, 7). A different order of steps would give another point.
    // The 90 degree case fixes the direction: positive angles turn x towards y.
    const Case cases[] = {
        {"translate", {1, 2, 0}, 0, {1, 1, 1}, {3, 4, 1}, {4, 6, 1}},
        {"rotate 90", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {"scale", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
        {"all", {10, 0, 5}, 180, {2, 2, 2}, {1, 1, 1}, {8, -2, 7}},
    };
    for (const Case& c : cases) {
        Engine::Loop loop;
        GameObject* parent = GameObject::Create("p");
        parent->transform()->SetLocalPosition(c.parentPos);
        parent->transform()->SetLocalRotationZ(c.parentRot);
        parent->transform()->SetLocalScale(c.parentScale);
        GameObject* child = GameObject::Create("c", parent);
        child->transform()->SetLocalPosition(c.childLocal);
        ExpectNear(child->transform()->Position(), c.expectedWorld, c.name);
        // The parent must map the child's local point to the same place that the child reports for
        // itself, and map it back again.
        ExpectNear(parent->transform()->TransformPoint(c.childLocal), c.expectedWorld, c.name);
        ExpectNear(parent->transform()->InverseTransformPoint(c.expectedWorld), c.childLocal,
                   c.name);
        // Setting the world position has to store the matching local one. The child is already
        // there, so its local position must come out unchanged.
        child->transform()->SetPosition(c.expectedWorld);
        ExpectNear(child->transform()->LocalPosition(), c.childLocal, c.name);
    }
}

TEST(Transform, SetParentKeepsWorldOrLocalPlacement) {
    for (bool stays : {true, false}) {
        Engine::Loop loop;
        GameObject* parent = GameObject::Create("p");
        parent->transform()->SetLocalPosition({5, 5});
        parent->transform()->SetLocalRotationZ(90);
        parent->transform()->SetLocalScale({2, 2, 1});
        GameObject* child = GameObject::Create("c");
        child->transform()->SetLocalPosition({7, 5});
        child->transform()->SetLocalRotationZ(30);
        // Keeping the world placement means new local values: the offset from the parent is (2,
        // 0), turned back by 90 degrees it is (0, -2), and divided by the scale 2 it is (0, -1).
        child->transform()->SetParent(parent->transform(), stays);
        if (stays) {
            ExpectNear(child->transform()->Position(), {7, 5, 0}, "world stays");
            EXPECT_NEAR(child->transform()->RotationZ(), 30.0f, 1e-4f);
            ExpectNear(child->transform()->LossyScale(), {1, 1, 1}, "scale stays");
            ExpectNear(child->transform()->LocalPosition(), {0, -1, 0}, "new local");
        } else {
            ExpectNear(child->transform()->LocalPosition(), {7, 5, 0}, "local stays");
            // The local values are kept instead, so the angles add up: the parent's 90 plus the
            // child's 30.
            EXPECT_NEAR(child->transform()->RotationZ(), 120.0f, 1e-4f);
        }
        // Back to a root keeps the world placement.
        Vector3 world = child->transform()->Position();
        // Without the second argument the world placement is kept. A root has no parent to convert
        // through, so its local position equals its world position.
        child->transform()->SetParent(nullptr);
        ExpectNear(child->transform()->LocalPosition(), world, "root");
        // The parent object is the first root, and the child joins the roots after it.
        EXPECT_EQ(child->GetSiblingIndex(), 1);
    }
}

TEST(Transform, ZeroScaleParentMapsPointsToItsOrigin) {
    Engine::Loop loop;
    GameObject* parent = GameObject::Create("p");
    // A zero scale has no inverse. Dividing by it would give infinities or NaN, so the result is
    // defined as the local origin for any point.
    parent->transform()->SetLocalScale({0, 0, 0});
    ExpectNear(parent->transform()->InverseTransformPoint({3, 4, 5}), {0, 0, 0}, "degenerate");
}

TEST(Transform, ReplacingTheTransformKeepsLocalValues) {
    struct Wide : Engine::Transform {
        float width = 10.0f;
    };
    Engine::Loop loop;
    GameObject* go = GameObject::Create("ui");
    GameObject* child = GameObject::Create("child", go);
    go->transform()->SetLocalPosition({1, 2, 3});
    // A reference that does not keep its target alive, so it can show that the old transform is
    // gone as soon as it is replaced.
    Engine::Ref<Engine::Transform> old = go->transform();
    // An object has one transform, so adding a type derived from it replaces the present one. The
    // local values are carried over, and children must point to the new one, or their parent would
    // be a dead component.
    Wide* wide = go->AddComponent<Wide>();
    EXPECT_EQ(go->transform(), wide);
    EXPECT_EQ(go->GetComponent<Wide>(), wide);
    EXPECT_EQ(wide->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_FALSE(old.IsAlive());
    EXPECT_EQ(child->transform()->Parent(), wide);
    // Runs a whole frame after the exchange, so that the hierarchy is also used by the loop with
    // the new transform in place.
    loop.Tick();
}

}  // namespace
