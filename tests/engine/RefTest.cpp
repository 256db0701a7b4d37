/*
 * Exercises the weak handle Engine::Ref against objects that are destroyed, pooled or renewed,
 * checking that an old handle reads null while a fresh one reaches the object. Tests that use game
 * objects first create a Loop, since a requested destroy takes effect only in its Tick. Two kinds
 * of handle matter: ordinary ones, which RenewHandles ends, and wired ones, which a builder or an
 * object's own Awake takes and which survive a renewal but not destruction. BuildPooledUnit
 * supplies the same small tree to the template test and the scene test.
 */
#include "engine/Ref.h"

#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"

namespace {

using Engine::GameObject;
using Engine::Ref;

// Has no Engine base, so the first test can show that a handle typed as a plain interface still
// follows the component behind it.
struct IHittable {
    virtual ~IHittable() = default;
    virtual int Hp() const = 0;
};
struct Unit : Engine::Component, IHittable {
    int hp = 10;
    int Hp() const override { return hp; }
};

TEST(Ref, ReadsNullOnceTheTargetIsDestroyedAtTheEndOfTheFrame) {
    Engine::Loop loop;
    GameObject* go = GameObject::Create("unit");
    Unit* unit = go->AddComponent<Unit>();
    Ref<GameObject> goRef = go;
    Ref<Unit> unitRef = unit;
    // Converts from another handle rather than from a pointer. As<T>() goes the other way and
    // gives null when the object is not a T, as with Transform on a Unit.
    Ref<Engine::Component> baseRef = unitRef;
    Ref<IHittable> hittable = unit;

    EXPECT_EQ(goRef.Get(), go);
    EXPECT_EQ(hittable->Hp(), 10);
    EXPECT_EQ(baseRef.As<Unit>().Get(), unit);
    EXPECT_EQ(baseRef.As<Engine::Transform>().Get(), nullptr);

    Engine::Object::Destroy(go);
    EXPECT_TRUE(goRef && unitRef && hittable) << "alive until the end of the frame";
    loop.Tick();
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(unitRef);
    EXPECT_FALSE(baseRef);
    EXPECT_FALSE(hittable);
    EXPECT_TRUE(goRef == nullptr);

    // A new object reusing the slot does not revive old handles.
    GameObject* again = GameObject::Create("again");
    EXPECT_FALSE(goRef);
    EXPECT_EQ(Ref<GameObject>(again).Get(), again);
}

TEST(Ref, PooledRespawnKillsHandlesOfThePreviousUse) {
    Engine::Loop loop;
    GameObject* pooled = GameObject::Create("pooled");
    Unit* unit = pooled->AddComponent<Unit>();
    Ref<Unit> firstUse = unit;
    Ref<GameObject> firstObject = pooled;

    // Back to the pool and out again: the pool bumps every generation it hands out.
    pooled->SetActive(false);
    // Object and component are bumped by separate calls, one for each of the two handles held,
    // while the object is inactive between its uses.
    pooled->BumpGeneration();
    unit->BumpGeneration();
    pooled->SetActive(true);

    EXPECT_FALSE(firstUse);
    EXPECT_FALSE(firstObject);
    Ref<Unit> secondUse = unit;
    EXPECT_EQ(secondUse.Get(), unit);
    EXPECT_FALSE(firstUse == secondUse);
}

// A unit as a pool re-uses it: an HP bar wired by its template, a transform cached in Awake.
struct HpBar : Engine::Component {};
struct PooledUnit : Engine::Component {
    Ref<HpBar> bar;
    Ref<Engine::Transform> cached;
    void Awake() override { cached = transform(); }
};
// Hands the unit to Watcher::Awake, which takes no arguments; it is set just before AddComponent
// and cleared right after.
PooledUnit* g_watched = nullptr;
// An outsider that notices a unit when it wakes: that is not the unit's own wiring.
struct Watcher : Engine::Component {
    Ref<PooledUnit> seen;
    void Awake() override { seen = g_watched; }
};

void BuildPooledUnit(GameObject& root) {
    auto* unit = root.AddComponent<PooledUnit>();
    // This assignment counts as wiring because a template or scene builder is running at that
    // moment; both uses of this function are inside one.
    unit->bar = GameObject::Create("Bar", &root)->AddComponent<HpBar>();
}

TEST(Ref, RenewingATreeEndsItsLastUseAndKeepsItsOwnWiring) {
    Engine::Loop loop;
    Engine::Assets assets;
    ASSERT_TRUE(assets.RegisterTemplate("Prefab/Unit", BuildPooledUnit));
    auto made = assets.Instantiate("Prefab/Unit");
    ASSERT_TRUE(made) << made.Error();
    // Raw pointers are kept because `made` is itself an ordinary handle and reads dead after the
    // renewal, although the object lives on.
    GameObject* root = made->Get();
    auto* unit = root->GetComponent<PooledUnit>();
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->bar.IsWired()) << "taken by the template builder";
    EXPECT_TRUE(unit->cached.IsWired()) << "taken in Awake, of its own object";
    EXPECT_FALSE(made->IsWired()) << "the caller's handle is an ordinary one";

    g_watched = unit;
    auto* watcher = GameObject::Create("Watcher")->AddComponent<Watcher>();
    g_watched = nullptr;
    EXPECT_FALSE(watcher->seen.IsWired()) << "another tree's Awake";

    // What the last user holds.
    Ref<GameObject> object = root;
    Ref<PooledUnit> target = unit;
    Ref<GameObject> barObject = unit->bar->gameObject();
    // Get() yields a plain pointer, so the new handle is an ordinary one. Copying unit->bar
    // directly would copy its wired kind too, and the handle would outlast the renewal.
    Ref<HpBar> bar = unit->bar.Get();
    Ref<Engine::Transform> barTransform = unit->bar->transform();
    bool invoked = false;
    root->GetScope().Invoke("late", 0.1f, [&] { invoked = true; });

    // One call on the root has to reach the whole tree: the handles checked next point to the
    // root, its component, the child, the child's component and the child's transform.
    root->RenewHandles();
    for (bool alive : {object.IsAlive(), target.IsAlive(), barObject.IsAlive(), bar.IsAlive(),
                       barTransform.IsAlive(), made->IsAlive(), watcher->seen.IsAlive()})
        EXPECT_FALSE(alive) << "no handle of the last use reaches the re-used object";
    EXPECT_EQ(unit->bar.Get(), root->FindChild("Bar")->GetComponent<HpBar>());
    EXPECT_EQ(unit->cached.Get(), root->transform());
    Ref<PooledUnit> nextUse = unit;
    EXPECT_EQ(nextUse.Get(), unit);

    // The object's own delayed work goes on; the catalogue still knows its instance.
    for (int i = 0; i < 10; ++i)
        loop.Tick();
    EXPECT_TRUE(invoked);
    EXPECT_EQ(assets.ReferenceCount("Prefab/Unit"), 1);
    Ref<HpBar> wiring = unit->bar;  // a copy keeps its kind
    ASSERT_TRUE(wiring.IsWired());
    EXPECT_TRUE(assets.Release(root));
    loop.Tick();
    EXPECT_FALSE(wiring.IsAlive() || nextUse.IsAlive()) << "destroyed: every handle dies";
    EXPECT_EQ(assets.ReferenceCount("Prefab/Unit"), 0);
}

TEST(Ref, AnObjectRenewedAfterItsDestroyWasAskedStillDiesAtTheEndOfTheFrame) {
    Engine::Loop loop;
    GameObject* go = GameObject::Create("doomed");
    // Wired explicitly so that it outlasts RenewHandles; an ordinary handle would already be dead
    // and could not show that the pending destroy still goes through.
    Ref<Unit> unit = Ref<Unit>::Wired(go->AddComponent<Unit>());
    Engine::Object::Destroy(go);
    go->RenewHandles();
    EXPECT_TRUE(unit);
    loop.Tick();
    EXPECT_FALSE(unit);
}

TEST(Ref, WhatASceneBuilderWiresSurvivesARenewal) {
    Engine::Loop loop;
    Engine::SceneManager::RegisterScene("Wired", [](Engine::Scene&) {
        GameObject* canvas = GameObject::Create("Canvas");
        BuildPooledUnit(*GameObject::Create("Screen", canvas));
    });
    Engine::AsyncOperation load = Engine::SceneManager::LoadScene("Wired");
    // The load needs ticks to finish; the limit of ten keeps one that does not finish from hanging
    // the test.
    for (int i = 0; i < 10 && !load.IsDone(); ++i)
        loop.Tick();
    ASSERT_TRUE(load.IsDone());
    GameObject* screen = GameObject::Find("Screen");
    ASSERT_NE(screen, nullptr);
    auto* unit = screen->GetComponent<PooledUnit>();
    Ref<HpBar> outside = unit->bar.Get();
    screen->RenewHandles();
    EXPECT_FALSE(outside);
    EXPECT_TRUE(unit->bar);
    EXPECT_TRUE(unit->cached);
}

// With no Loop involved, a direct delete ends the handle at once instead of at the end of a frame.
TEST(Ref, PlainObjectsGetHandlesToo) {
    struct Projectile : Engine::Object {};
    auto* p = new Projectile;
    Ref<Projectile> ref = p;
    EXPECT_TRUE(ref);
    delete p;
    EXPECT_FALSE(ref);
    EXPECT_FALSE(Ref<Projectile>());
    EXPECT_FALSE(Ref<Projectile>(nullptr));
}

}  // namespace

namespace {

TEST(RefDeathTest, DereferencingADeadHandleEndsTheProcessNamingItsType) {
    // This style runs the test binary afresh for the child process, so the child does not depend
    // on what other threads were doing at a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto dereferenceDead = [] {
        Engine::Loop loop;
        Ref<Unit> unit = GameObject::Create("unit")->AddComponent<Unit>();
        Engine::Object::Destroy(unit->gameObject());
        loop.Tick();
        (void)unit->hp;
    };
    // The .* lets a namespace prefix stand before Unit in the printed type name.
    EXPECT_DEATH(dereferenceDead(), "Engine::Ref<.*Unit> dereferenced while its target is gone");
    EXPECT_DEATH((void)*Ref<Unit>(), "Engine::Ref<.*Unit> dereferenced");
}

}  // namespace
