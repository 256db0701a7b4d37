// How a projectile moves one step towards its target point: the new position and z rotation
// (degrees) for `speed` world units per second over `dt` seconds of game time.
#pragma once
#include "engine/GameObject.h"
#include "engine/Vector3.h"

namespace Quillmoor::InGame {

struct ProjectileStep {
    Engine::Vector3 position;
    float rotationZ = 0;
};

class IProjectileMover {
public:
    virtual ~IProjectileMover() = default;
    virtual ProjectileStep Move(const Engine::GameObject& owner, Engine::Vector3 targetPosition,
                                float speed, float dt) const = 0;
};

}  // namespace Quillmoor::InGame
