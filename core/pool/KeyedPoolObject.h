// The base of the objects the string-keyed pools take back (StringKeyedPool): an object goes
// back to the pool of its own key, so a unit made without a pool (the battle's own spawn)
// still finds its pool. The battle's units key by the template key of their character row,
// its projectiles by the bullet effect key of their row.
#pragma once
#include <string>

#include "engine/Component.h"

namespace Quillmoor::InGame {

class KeyedPoolObject : public Engine::Component {
public:
    /// The key of the pool it goes back to; empty: the key of the pool that made it.
    virtual std::string PoolKey() const { return {}; }
};

}  // namespace Quillmoor::InGame
