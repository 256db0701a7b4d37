#include "engine/Ref.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Loop.h"

namespace {

using Engine::GameObject;
using Engine::Ref;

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
    pooled->BumpGeneration();
    unit->BumpGeneration();
    pooled->SetActive(true);

    EXPECT_FALSE(firstUse);
    EXPECT_FALSE(firstObject);
    Ref<Unit> secondUse = unit;
    EXPECT_EQ(secondUse.Get(), unit);
    EXPECT_FALSE(firstUse == secondUse);
}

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
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto dereferenceDead = [] {
        Engine::Loop loop;
        Ref<Unit> unit = GameObject::Create("unit")->AddComponent<Unit>();
        Engine::Object::Destroy(unit->gameObject());
        loop.Tick();
        (void)unit->hp;
    };
    EXPECT_DEATH(dereferenceDead(), "Engine::Ref<.*Unit> dereferenced while its target is gone");
    EXPECT_DEATH((void)*Ref<Unit>(), "Engine::Ref<.*Unit> dereferenced");
}

}  // namespace
