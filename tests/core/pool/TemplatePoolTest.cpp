/*
 * Checks how pools park, reuse and destroy instances made from registered templates, first on a
 * bare TemplatePool and then through the start-up pools that keep one per key or class. Release
 * switches an instance off and parks it, and a later Get takes it back before a new one is made.
 * The templates live in the shared Engine::Assets::Main(), whose reference count tells the tests
 * how many instances still exist. Destruction waits for the end of a frame, so the loop is ticked
 * before that count is read.
 */
#include "core/pool/TemplatePool.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/pool/StartUpPools.h"
#include "core/system/Debug.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace PoolTest {

using Quillmoor::Pool::ClassKeyedPool;
using Quillmoor::Pool::StringKeyedPool;

// Pooled types and pools of the start-up pools' shapes; the battle names its own over its
// units, views and projectiles.
class MinionBase : public Quillmoor::InGame::KeyedPoolObject {};
class InvincibilityBase : public Quillmoor::InGame::KeyedPoolObject {};
class InGameDamageBase final : public Engine::Component {};
class CollectViewBase : public Engine::Component {};

class MinionPool final : public StringKeyedPool<MinionPool, MinionBase> {};
// Unlike in MinionPool, ClearPool drops the pools themselves along with what they parked, so a
// pointer taken from Find must not be used after it.
class InvincibilityPool final : public StringKeyedPool<InvincibilityPool, InvincibilityBase> {
public:
    static void ClearPool() { ClearAndForgetPools(); }
};
// Keyed by class rather than by a string: the template key is KEY_PREFIX plus the bare class name,
// so Get<GoldView>() looks for "Prefab/GoldView".
class CollectViewPool final : public ClassKeyedPool<CollectViewPool, CollectViewBase> {
public:
    static constexpr std::string_view KEY_PREFIX = "Prefab/";
};
class DamageTextPool final : public ClassKeyedPool<DamageTextPool, InGameDamageBase> {
public:
    static constexpr std::string_view KEY_PREFIX = "UI/";
};

class GoldView final : public CollectViewBase {};

// A minion with an HP bar child that its template wires.
class HpBar final : public Engine::Component {};
class BarredMinion final : public MinionBase {
public:
    // A wired reference to a child of the same object. It has to outlast a trip through the pool,
    // while outside handles to the child do not.
    Engine::Ref<HpBar> bar;
};

class InvincibleUnit final : public InvincibilityBase {};

// A minion made without a pool (the battle's own spawn), keyed by its row's template key.
class RowKeyedMinion final : public MinionBase {
public:
    // Takes the place of the key a pool would have given the unit; Release needs it to find or
    // make the pool to park in.
    std::string PoolKey() const override { return "Prefab/PoolTest_Minion"; }
};
class NeverPooledView final : public CollectViewBase {};

// Runs before each test, while the asset registry is shared between them. The first key doubles as
// the mark that the work is done, so it has to be registered here and nowhere else, or the other
// templates would be skipped. A failed ASSERT_TRUE leaves only this function, but GoogleTest then
// skips the test body, because a fatal failure during SetUp prevents it.
void RegisterTemplates() {
    auto& assets = Engine::Assets::Main();
    if (assets.IsValidKey("Prefab/PoolTest_Minion"))
        return;
    ASSERT_TRUE(
        assets
            .RegisterTemplate("Prefab/PoolTest_Minion",
                              [](Engine::GameObject& root) { root.AddComponent<MinionBase>(); })
            .Ok());
    ASSERT_TRUE(
        assets
            .RegisterTemplate("Prefab/GoldView",
                              [](Engine::GameObject& root) { root.AddComponent<GoldView>(); })
            .Ok());
    ASSERT_TRUE(assets
                    .RegisterTemplate(
                        "UI/InGameDamageBase",
                        [](Engine::GameObject& root) { root.AddComponent<InGameDamageBase>(); })
                    .Ok());
    ASSERT_TRUE(assets.RegisterTemplate("Prefab/PoolTest_Bare", [](Engine::GameObject&) {}).Ok());
    ASSERT_TRUE(
        assets
            .RegisterTemplate("Prefab/PoolTest_Invincible",
                              [](Engine::GameObject& root) { root.AddComponent<InvincibleUnit>(); })
            .Ok());
    ASSERT_TRUE(assets
                    .RegisterTemplate(
                        "Prefab/PoolTest_Barred",
                        [](Engine::GameObject& root) {
                            auto* minion = root.AddComponent<BarredMinion>();
                            minion->bar =
                                Engine::GameObject::Create("Bar", &root)->AddComponent<HpBar>();
                        })
                    .Ok());
}

}  // namespace PoolTest

namespace {

using namespace Quillmoor::Pool;
using PoolTest::CollectViewPool;
using PoolTest::DamageTextPool;
using PoolTest::GoldView;
using PoolTest::InvincibilityPool;
using PoolTest::MinionBase;
using PoolTest::MinionPool;

const char* const MINION = "Prefab/PoolTest_Minion";

class TemplatePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Quillmoor::Debug::SetEnabled(true);
        PoolTest::RegisterTemplates();
    }
    void TearDown() override { Quillmoor::Debug::SetEnabled(false); }

    // Counts the minions that still exist, parked or handed out, after running one frame. Without
    // the tick, objects already marked for destruction would still be counted.
    int LiveMinions() {
        loop.Tick();  // destruction happens at the end of a frame
        return Engine::Assets::Main().ReferenceCount(MINION);
    }

    Engine::Loop loop;
    Engine::Log::Capture log;
};

// With nothing parked, two calls to Get make two objects. CurrentCapacity counts parked instances,
// not made ones: it is 0 after both calls, 1 after Release(a) and 0 again once a is taken back.
TEST_F(TemplatePoolTest, GetCreatesUntilSomethingIsReleasedThenReusesItSwitchedOn) {
    TemplatePool<MinionBase> pool;
    pool.Bind(MINION, nullptr, PoolMode::Stack, TemplatePool<MinionBase>::DEFAULT_MAXCAPACITY);
    MinionBase* a = pool.Get();
    MinionBase* b = pool.Get();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->gameObject()->Name(), std::string(MINION) + " (Addressable Clone)");
    EXPECT_EQ(pool.CurrentCapacity(), 0);

    pool.Release(a);
    EXPECT_FALSE(a->gameObject()->ActiveSelf());
    EXPECT_EQ(pool.CurrentCapacity(), 1);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_TRUE(a->gameObject()->ActiveSelf());
    EXPECT_EQ(pool.CurrentCapacity(), 0);
    EXPECT_EQ(LiveMinions(), 2);
}

TEST_F(TemplatePoolTest, HandlesOfTheLastUseReadNullOnceTheInstanceIsHandedOutAgain) {
    for (PoolMode mode : {PoolMode::Stack, PoolMode::LinkedList}) {
        SCOPED_TRACE(mode == PoolMode::Stack ? "stack" : "linked list");
        TemplatePool<MinionBase> pool;
        pool.Bind("Prefab/PoolTest_Barred", nullptr, mode,
                  TemplatePool<MinionBase>::DEFAULT_MAXCAPACITY);
        auto* minion = dynamic_cast<PoolTest::BarredMinion*>(pool.Get());
        ASSERT_NE(minion, nullptr);
        // What the battle holds of the first enemy: the unit, its object, a part of it.
        Engine::Ref<MinionBase> target = minion;
        Engine::Ref<Engine::GameObject> object = minion->gameObject();
        Engine::Ref<PoolTest::HpBar> bar = minion->bar.Get();

        pool.Release(minion);
        EXPECT_FALSE(target || object || bar) << "parked: nobody reaches it any more";
        MinionBase* next = pool.Get();
        ASSERT_EQ(next, minion) << "the same object, handed out again";
        // The old handles stay null although the very same object is in use again; otherwise a
        // hold on the first enemy would silently pass to the second.
        EXPECT_FALSE(target.IsAlive());
        EXPECT_FALSE(object.IsAlive());
        EXPECT_FALSE(bar.IsAlive());
        EXPECT_TRUE(minion->bar) << "its own wiring stays";
        Engine::Ref<MinionBase> second = next;
        EXPECT_EQ(second.Get(), next);
        pool.Release(next);
        pool.Clear();
    }
}

TEST_F(TemplatePoolTest, ReleaseBeyondTheCeilingOrIntoAnUnboundPoolDestroys) {
    struct Case {
        const char* what;
        bool bind;
        int ceiling;
        int released;
        int parked;
    };
    // With ceiling 1 and two releases, the first is parked and the second destroyed, leaving 1.
    // With ceiling 3 and three releases all fit, so reaching the ceiling exactly still parks. The
    // unbound pool parks none and destroys both.
    for (const Case& c : {Case{"ceiling 1", true, 1, 2, 1}, Case{"ceiling 3", true, 3, 3, 3},
                          Case{"never bound", false, 0, 2, 0}}) {
        SCOPED_TRACE(c.what);
        TemplatePool<MinionBase> maker;
        // A separate pool makes the minions, so the one under test starts empty and only receives.
        // Nothing is released into maker, so its Get has nothing to reuse and makes a new object
        // each time.
        maker.Bind(MINION, nullptr, PoolMode::Stack, 0);
        TemplatePool<MinionBase> pool;
        if (c.bind)
            pool.Bind(MINION, nullptr, PoolMode::Stack, c.ceiling);
        for (int i = 0; i < c.released; ++i)
            pool.Release(maker.Get());
        EXPECT_EQ(pool.CurrentCapacity(), c.parked);
        EXPECT_EQ(LiveMinions(), c.parked);
        pool.Clear();
        EXPECT_EQ(LiveMinions(), 0);
    }
}

TEST_F(TemplatePoolTest, ClearDestroysTheParkedAndADoubleReleaseChangesNothing) {
    TemplatePool<MinionBase> pool;
    pool.Bind(MINION, nullptr, PoolMode::LinkedList, TemplatePool<MinionBase>::DEFAULT_MAXCAPACITY);
    std::vector<MinionBase*> made = {pool.Get(), pool.Get(), pool.Get()};
    for (auto* m : made)
        pool.Release(m);
    // The same pointer must not be stored twice: the count would read 4, and two later calls to
    // Get could hand one minion to two owners.
    pool.Release(made[1]);  // already parked
    EXPECT_EQ(pool.CurrentCapacity(), 3);
    EXPECT_TRUE(log.Contains("released twice", Engine::LogLevel::Error));

    // A parked instance destroyed elsewhere is skipped by Get.
    Engine::Object::Destroy(made[2]->gameObject());
    // Destroy takes effect at the end of the frame, so the tick has to come before Get. The last
    // one parked would be next, but made[2] is gone, so Get passes over it and returns made[1].
    loop.Tick();
    EXPECT_EQ(pool.Get(), made[1]);

    Engine::Ref<MinionBase> parked = made[0];
    pool.Clear();
    EXPECT_EQ(pool.CurrentCapacity(), 0);
    EXPECT_EQ(LiveMinions(), 1);  // only the one handed out
    EXPECT_FALSE(parked.IsAlive());
    EXPECT_NE(pool.Get(), nullptr);  // a fresh instance
}

TEST_F(TemplatePoolTest, ATemplateWithoutTheComponentYieldsNullAndLeavesNothing) {
    TemplatePool<MinionBase> pool;
    pool.Bind("Prefab/PoolTest_Bare", nullptr, PoolMode::Stack, 5);
    // The clone exists before its component is found missing, so the pool has to destroy it again;
    // the count of 0 after a tick shows that no stray object is left.
    EXPECT_EQ(pool.Get(), nullptr);
    loop.Tick();
    EXPECT_EQ(Engine::Assets::Main().ReferenceCount("Prefab/PoolTest_Bare"), 0);
    TemplatePool<MinionBase> unknown;
    unknown.Bind("Prefab/NoSuchThing", nullptr, PoolMode::Stack, 5);
    EXPECT_EQ(unknown.Get(), nullptr);
    EXPECT_TRUE(log.Contains("Addressable key is null : Prefab/NoSuchThing"));
}

TEST_F(TemplatePoolTest, StartUpPoolsShareOnePoolPerKeyAndKeepItAcrossClears) {
    MinionPool::Instance().ResetRegistry();
    auto task = MinionPool().StartUp();
    ASSERT_TRUE(task.IsDone());
    MinionBase* a = MinionPool::Get(MINION);
    MinionBase* b = MinionPool::Get(MINION);
    // The address is kept for comparison after ClearPool: the minion pools are emptied, not
    // replaced, so a pointer from Find stays good.
    TemplatePool<MinionBase>* shared = MinionPool::Find(MINION);
    ASSERT_NE(shared, nullptr);
    MinionPool::Release(a);
    MinionPool::Release(b);
    EXPECT_EQ(shared->CurrentCapacity(), 2);
    MinionPool::ClearPool();
    EXPECT_EQ(MinionPool::Find(MINION), shared);
    EXPECT_EQ(shared->CurrentCapacity(), 0);
    EXPECT_EQ(LiveMinions(), 0);

    // The invincibility pool forgets its pools, but destroys what they parked first.
    InvincibilityPool::Instance().ResetRegistry();
    EXPECT_EQ(InvincibilityPool::Get(MINION), nullptr);  // the template has no such component
    EXPECT_NE(InvincibilityPool::Find(MINION), nullptr);
    const char* const INVINCIBLE = "Prefab/PoolTest_Invincible";
    auto* unit = InvincibilityPool::Get(INVINCIBLE);
    ASSERT_NE(unit, nullptr);
    // Wired makes a handle that parking does not end. An ordinary Ref would read null right after
    // Release and could not tell a parked unit from a destroyed one.
    auto parked = Engine::Ref<PoolTest::InvincibilityBase>::Wired(unit);
    InvincibilityPool::Release(unit);
    ASSERT_EQ(InvincibilityPool::Find(INVINCIBLE)->CurrentCapacity(), 1) << "one parked unit";
    InvincibilityPool::ClearPool();
    EXPECT_EQ(InvincibilityPool::Find(MINION), nullptr);
    EXPECT_EQ(InvincibilityPool::Find(INVINCIBLE), nullptr);
    loop.Tick();
    EXPECT_FALSE(parked.IsAlive()) << "the parked unit is destroyed, not left behind";
    EXPECT_EQ(Engine::Assets::Main().ReferenceCount(INVINCIBLE), 0);
}

TEST_F(TemplatePoolTest, AUnitThatNeverCameFromAPoolIsParkedUnderItsKey) {
    MinionPool::Instance().ResetRegistry();
    auto* made = Engine::GameObject::Create("Spawned")->AddComponent<PoolTest::RowKeyedMinion>();
    auto kept = Engine::Ref<MinionBase>::Wired(made);
    // No pool made this object, so Release has to go by PoolKey() and make and bind the pool
    // itself.
    MinionPool::Release(made);
    loop.Tick();
    ASSERT_TRUE(kept.IsAlive()) << "parked, not destroyed";
    EXPECT_FALSE(made->gameObject()->ActiveSelf());
    TemplatePool<MinionBase>* pool = MinionPool::Find(MINION);
    ASSERT_NE(pool, nullptr) << "the pool of its key, made and bound for it";
    EXPECT_EQ(pool->CurrentCapacity(), 1);
    EXPECT_EQ(pool->PrefabKey(), MINION);
    EXPECT_EQ(MinionPool::Get(MINION), made);

    // Without a key of its own or of a pool that made it, there is nowhere to park it.
    auto* keyless = Engine::GameObject::Create("Keyless")->AddComponent<MinionBase>();
    auto gone = Engine::Ref<MinionBase>::Wired(keyless);
    // With no key to park under, the unit is destroyed and an error logged, instead of staying
    // around switched off.
    MinionPool::Release(keyless);
    loop.Tick();
    EXPECT_FALSE(gone.IsAlive());
    EXPECT_TRUE(log.Contains("has no pool key", Engine::LogLevel::Error));
    MinionPool::ClearPool();
}

TEST_F(TemplatePoolTest, ClassKeyedPoolsUseTheClassNameAndDestroyStrangers) {
    CollectViewPool::Instance().ResetRegistry();
    DamageTextPool::Instance().ResetRegistry();
    GoldView* view = CollectViewPool::Get<GoldView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(CollectViewPool::Find<GoldView>()->PrefabKey(), "Prefab/GoldView");
    auto* number = DamageTextPool::Get<PoolTest::InGameDamageBase>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(DamageTextPool::Find<PoolTest::InGameDamageBase>()->PrefabKey(),
              "UI/InGameDamageBase");
    CollectViewPool::Release(view);
    EXPECT_EQ(CollectViewPool::Get<GoldView>(), view);

    auto* stranger =
        Engine::GameObject::Create("Stranger")->AddComponent<PoolTest::NeverPooledView>();
    Engine::Ref<Engine::GameObject> handle = stranger->gameObject();
    // Nothing of this class has been through Get, so Release destroys the object. It still leaves
    // a pool entry for the class, with a ceiling of 0.
    CollectViewPool::Release(stranger);
    loop.Tick();
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(CollectViewPool::Find<PoolTest::NeverPooledView>()->MaxCapacity(), 0);
}

}  // namespace
