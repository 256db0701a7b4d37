#include "battle/projectile/InGameProjectileManager.h"

namespace Quillmoor::InGame {

void InGameProjectileManager::Initialize() {}

ProjectileBase* InGameProjectileManager::CreateProjectile(const Tamsel::Zqv::ProjectileData&, float,
                                                          Quillmoor::Character::IAttacker*,
                                                          Quillmoor::Character::IHittable*) {
    return nullptr;
}

void InGameProjectileManager::DestroyProjectile(ProjectileBase*) {}

std::vector<ProjectileBase*> InGameProjectileManager::GetAllProjectiles() const {
    return {};
}

void InGameProjectileManager::Clear() {}

const IProjectileMover* InGameProjectileManager::GetMover(Tamsel::Zqv::ProjectileType) const {
    return nullptr;
}

InGameProjectileManager::InGameProjectileManager() = default;

}  // namespace Quillmoor::InGame
