// The six start-up pools of the battle's frequent objects, over the battle's own types. The
// composition root lists them as start-up tasks; the battle's teardown clears them in the
// order minions, objects, indestructible units, projectiles, pick-up views, damage numbers.
//
//   auto* minion = Pool::MinionPool::Get(row.PrefabKey);   // "Minion_12101"
//   auto* gold = Pool::CollectViewPool::Get<InGame::GoldCollectView>();
//   // made from "Prefab/GoldCollectView" when the pool has none parked
#pragma once
#include <string_view>

#include "battle/pickup/CollectViewBase.h"
#include "battle/projectile/ProjectileBase.h"
#include "battle/ui/InGameDamageBase.h"
#include "battle/unit/kinds/InvincibilityBase.h"
#include "battle/unit/kinds/MinionBase.h"
#include "battle/unit/kinds/ObjectBase.h"
#include "core/pool/StartUpPools.h"

namespace Quillmoor::Pool {

class CollectViewPool final : public ClassKeyedPool<CollectViewPool, InGame::CollectViewBase> {
public:
    static constexpr std::string_view KEY_PREFIX = "Prefab/";
};

class DamageTextPool final : public ClassKeyedPool<DamageTextPool, InGame::InGameDamageBase> {
public:
    static constexpr std::string_view KEY_PREFIX = "UI/";
};

class InvincibilityPool final
    : public StringKeyedPool<InvincibilityPool, Character::InvincibilityBase> {
public:
    /// Empties the registry, destroying the parked units first.
    static void ClearPool() { ClearAndForgetPools(); }
};

class MinionPool final : public StringKeyedPool<MinionPool, Character::MinionBase> {};
class ObjectPool final : public StringKeyedPool<ObjectPool, Character::ObjectBase> {};
class ProjectilePool final : public StringKeyedPool<ProjectilePool, InGame::ProjectileBase> {};

}  // namespace Quillmoor::Pool
