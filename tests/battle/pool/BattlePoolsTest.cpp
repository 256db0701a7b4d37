// The six start-up pools hold the battle's own units, projectiles, pick-ups and damage numbers:
// what one battle hands back is handed out again, and nobody who held it then still reaches it.
#include "battle/pool/BattlePools.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/pickup/CostCollectView.h"
#include "battle/pickup/ExpCollectView.h"
#include "battle/pickup/GoldCollectView.h"
#include "engine/Assets.h"
#include "engine/Loop.h"

namespace {

namespace Pool = Quillmoor::Pool;
using namespace Quillmoor;

// The builder gives the template's root a T and nothing else. A key that is already valid is left
// alone, so an earlier registration keeps its builder and a repeated call does no harm.
template <typename T>
void RegisterTemplate(const std::string& key) {
    auto& assets = Engine::Assets::Main();
    if (assets.IsValidKey(key))
        return;
    // A failed ASSERT returns from this helper only; the caller goes on, and its first Get then
    // has to show the failure.
    ASSERT_TRUE(
        assets.RegisterTemplate(key, [](Engine::GameObject& root) { root.AddComponent<T>(); })
            .Ok());
}

// Get, release, get again: the same object comes back, and a handle of its first use is dead.
template <typename T, typename Get, typename Release>
void ExpectReused(Get get, Release release) {
    T* first = get();
    ASSERT_NE(first, nullptr);
    // The handle is taken before the release, because it has to belong to the first use. The raw
    // pointers stay comparable because a release parks the object and does not destroy it.
    Engine::Ref<T> heldByTheFirstUser = first;
    release(first);
    EXPECT_FALSE(first->gameObject()->ActiveSelf()) << "parked";
    EXPECT_FALSE(heldByTheFirstUser.IsAlive());
    T* second = get();
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->gameObject()->ActiveSelf());
}

template <typename PoolType, typename T>
void ExpectKeyedPoolReuses(const std::string& key) {
    SCOPED_TRACE(key);
    RegisterTemplate<T>(key);
    PoolType::Instance().ResetRegistry();
    ExpectReused<T>([&] { return PoolType::Get(key); },
                    [](T* object) { PoolType::Release(object); });
    PoolType::ClearPool();
}

// Get is asked by class here, so the key serves only to register the template. PoolType is a
// dependent name, hence the "template" keyword before Get<T>.
template <typename PoolType, typename T>
void ExpectClassPoolReuses(const std::string& key) {
    SCOPED_TRACE(key);
    RegisterTemplate<T>(key);
    PoolType::Instance().ResetRegistry();
    ExpectReused<T>([] { return PoolType::template Get<T>(); },
                    [](T* object) { PoolType::Release(object); });
    PoolType::ClearPool();
}

TEST(BattlePools, EachPoolHandsBackWhatItTookBackRenewed) {
    Engine::Loop loop;
    ExpectKeyedPoolReuses<Pool::MinionPool, Character::MinionBase>("Minion_PoolTest");
    ExpectKeyedPoolReuses<Pool::ObjectPool, Character::ObjectBase>("Object_PoolTest");
    ExpectKeyedPoolReuses<Pool::InvincibilityPool, Character::InvincibilityBase>(
        "Invincibility_PoolTest");
    ExpectKeyedPoolReuses<Pool::ProjectilePool, InGame::ProjectileBase>("Projectile_PoolTest");
    // Three view classes share one pool type, so each call resets the registry first and clears
    // the pool last.
    ExpectClassPoolReuses<Pool::CollectViewPool, InGame::CostCollectView>("Prefab/CostCollectView");
    ExpectClassPoolReuses<Pool::CollectViewPool, InGame::ExpCollectView>("Prefab/ExpCollectView");
    ExpectClassPoolReuses<Pool::CollectViewPool, InGame::GoldCollectView>("Prefab/GoldCollectView");
    ExpectClassPoolReuses<Pool::DamageTextPool, InGame::InGameDamageBase>("UI/InGameDamageBase");
    // One frame runs with the pools already cleared.
    loop.Tick();
}

}  // namespace
