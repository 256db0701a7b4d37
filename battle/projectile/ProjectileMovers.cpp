/*
 * Both movers compute one stateless straight step towards the point they are given. Nothing is
 * moved here: ProjectileBase::ManagedUpdate writes the returned position and rotation to the
 * transform.
 */
#include "battle/projectile/ProjectileMovers.h"

#include <cmath>
#include <numbers>

#include "engine/Transform.h"

namespace Quillmoor::InGame {

namespace {

// The step is not clamped to the target; ManagedUpdate ends the flight first when a step would
// reach it. From (0, 0) to (3, 4) at speed 10 and dt 0.02: direction (0.6, 0.8), new position
// (0.12, 0.16), about 53.13 degrees.
ProjectileStep StraightStep(const Engine::GameObject& owner, Engine::Vector3 targetPosition,
                            float speed, float dt) {
    const Engine::Vector3 position = owner.transform()->Position();
    Engine::Vector3 direction = targetPosition - position;
    const float length = direction.Magnitude();
    // Avoids dividing by a length near zero. The position then stays put and atan2(0, 0) gives 0
    // degrees.
    direction = length > 1e-5f ? direction / length : Engine::Vector3::Zero();
    const float degrees = std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>;
    return {position + direction * (speed * dt), degrees};
}

}  // namespace

ProjectileStep ProjectileMover_Straight::Move(const Engine::GameObject& owner,
                                              Engine::Vector3 targetPosition, float speed,
                                              float dt) const {
    return StraightStep(owner, targetPosition, speed, dt);
}

ProjectileStep ProjectileMover_Drop::Move(const Engine::GameObject& owner,
                                          Engine::Vector3 targetPosition, float speed,
                                          float dt) const {
    return StraightStep(owner, targetPosition, speed, dt);
}

}  // namespace Quillmoor::InGame
