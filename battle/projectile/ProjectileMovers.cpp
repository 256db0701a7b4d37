#include "battle/projectile/ProjectileMovers.h"

namespace Quillmoor::InGame {

ProjectileStep ProjectileMover_Straight::Move(const Engine::GameObject&, Engine::Vector3, float,
                                              float) const {
    return {};
}

ProjectileStep ProjectileMover_Drop::Move(const Engine::GameObject&, Engine::Vector3, float,
                                          float) const {
    return {};
}

}  // namespace Quillmoor::InGame
