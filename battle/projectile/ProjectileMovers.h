// The projectile movers by ProjectileType: None and Straight fly straight, Drop the same way.
// Straight: direction = target - position, normalised (zero within 1e-5); rotation atan2 of it;
// position + direction x speed x dt.
#pragma once
#include "battle/projectile/IProjectileMover.h"

namespace Quillmoor::InGame {

class ProjectileMover_Straight final : public IProjectileMover {
public:
    ProjectileStep Move(const Engine::GameObject& owner, Engine::Vector3 targetPosition,
                        float speed, float dt) const override;
};

class ProjectileMover_Drop final : public IProjectileMover {
public:
    ProjectileStep Move(const Engine::GameObject& owner, Engine::Vector3 targetPosition,
                        float speed, float dt) const override;
};

}  // namespace Quillmoor::InGame
