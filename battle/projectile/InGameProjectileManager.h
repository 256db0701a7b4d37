// The live projectiles of a battle by projectile row, and the movers by ProjectileType (Curved,
// Parabolic and Returning have none: such a row flies straight, with a log line). One instance
// per process, set up by Initialize at each battle and emptied by Clear.
//
//   auto* p = InGameProjectileManager::Instance().CreateProjectile(row, damage, owner, target);
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "battle/projectile/IProjectileMover.h"
#include "battle/unit/CharacterInterfaces.h"
#include "core/data/SheetEnums.h"
#include "core/data/rows/ProjectileData.h"
#include "engine/Ref.h"
#include "integration/common/Singleton.h"

namespace Quillmoor::InGame {

class ProjectileBase;

class InGameProjectileManager final : public Tamsel::Network::Singleton<InGameProjectileManager> {
public:
    /// An empty list for every projectile row.
    void Initialize();
    /// From the projectile pool by BulletFxKey, named "Projectile_<id>", at the attacker's
    /// attack position, initialised and listed. A pool without one logs "'<id>' projectile
    /// could not be found" and gives null.
    ProjectileBase* CreateProjectile(const Tamsel::Zqv::ProjectileData& data, float damage,
                                     Quillmoor::Character::IAttacker* attacker,
                                     Quillmoor::Character::IHittable* target);
    /// Back to the pool, then off the list.
    void DestroyProjectile(ProjectileBase* projectile);
    /// One new list of every live projectile, row lists in order.
    std::vector<ProjectileBase*> GetAllProjectiles() const;
    /// Every live projectile destroyed, last to first.
    void Clear();

    /// The mover of the type; the straight mover for a type without one.
    const IProjectileMover* GetMover(Tamsel::Zqv::ProjectileType type) const;

private:
    friend class Tamsel::Network::Singleton<InGameProjectileManager>;
    InGameProjectileManager();

    std::map<int, std::vector<Engine::Ref<ProjectileBase>>> _projectiles;
    std::map<Tamsel::Zqv::ProjectileType, std::unique_ptr<IProjectileMover>> _projectileMovers;
};

}  // namespace Quillmoor::InGame
