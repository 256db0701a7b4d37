// The pooled battle objects, as far as the pools need them: components made from templates.
// The battle code derives its pick-up views, damage numbers, units and projectiles from these.
#pragma once
#include <string>

#include "engine/Component.h"

namespace Quillmoor::InGame {

/// An object that goes back to a pool by key: a unit by the template key of its character
/// row, a projectile by the bullet effect key of its row. The battle's classes override
/// PoolKey; without one, an object returns to the pool that made it.
class KeyedPoolObject : public Engine::Component {
public:
    /// The key of the pool it goes back to; empty: the key of the pool that made it.
    virtual std::string PoolKey() const { return {}; }
};

class CollectViewBase : public Engine::Component {};
class InGameDamageBase : public Engine::Component {};
class InvincibilityBase : public KeyedPoolObject {};
class MinionBase : public KeyedPoolObject {};
class ObjectBase : public KeyedPoolObject {};
class ProjectileBase : public KeyedPoolObject {};

}  // namespace Quillmoor::InGame
