/*
 * Creates projectiles from the pool, keeps track of the live ones by data id and gives them back.
 * CreateProjectile picks the mover for the flight, takes an object from the pool, sets it up and
 * lists it; DestroyProjectile takes it off the list and releases it. The movers are made once in
 * the constructor and shared, so projectiles hold plain pointers that last no longer than this
 * manager.
 */
#include "battle/projectile/InGameProjectileManager.h"

#include <algorithm>
#include <set>
#include <string>

#include "battle/pool/BattlePools.h"
#include "battle/projectile/ProjectileBase.h"
#include "battle/projectile/ProjectileMovers.h"
#include "core/data/DataManager.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"

namespace Quillmoor::InGame {

namespace {

using Tamsel::Zqv::ProjectileType;

}  // namespace

InGameProjectileManager::InGameProjectileManager() {
    _projectileMovers[ProjectileType::None] = std::make_unique<ProjectileMover_Straight>();
    _projectileMovers[ProjectileType::Straight] = std::make_unique<ProjectileMover_Straight>();
    _projectileMovers[ProjectileType::Drop] = std::make_unique<ProjectileMover_Drop>();
}

// Makes an empty list for each known id. Old entries are dropped without a release; releasing the
// projectiles is the work of Clear.
void InGameProjectileManager::Initialize() {
    _projectiles.clear();
    if (auto* data = System::ManagerHub::Data()) {
        for (int id : data->ProjectileIDs())
            _projectiles[id];
    }
}

ProjectileBase* InGameProjectileManager::CreateProjectile(const Tamsel::Zqv::ProjectileData& data,
                                                          float damage,
                                                          Quillmoor::Character::IAttacker* attacker,
                                                          Quillmoor::Character::IHittable* target) {
    const IProjectileMover* mover = GetMover(data.ProjectileType);
    ProjectileBase* projectile = Pool::ProjectilePool::Get(data.BulletFxKey);
    // On failure nothing has been listed yet, and the caller gets null.
    if (projectile == nullptr) {
        Debug::LogError("'" + std::to_string(data.ID) + "' projectile could not be found");
        return nullptr;
    }
    projectile->gameObject()->SetName("Projectile_" + std::to_string(data.ID));
    // The start point is set before Initialize, which can therefore read it. Without an attacker
    // the projectile stays where the pool left it.
    if (attacker != nullptr)
        projectile->transform()->SetPosition(attacker->AttackPosition());
    projectile->Initialize(data.ID, damage, attacker, target, mover);
    _projectiles[data.ID].push_back(projectile);
    return projectile;
}

void InGameProjectileManager::DestroyProjectile(ProjectileBase* projectile) {
    if (projectile == nullptr)
        return;
    // Off the list first: the release renews its handles, so the entry could not be found after.
    auto list = _projectiles.find(projectile->Data().ID);
    if (list != _projectiles.end()) {
        // The same pass sweeps out entries whose projectile is already gone. A projectile that is
        // not listed is still released below.
        std::erase_if(list->second, [projectile](const Engine::Ref<ProjectileBase>& entry) {
            const ProjectileBase* listed = entry.Get();
            return listed == nullptr || listed == projectile;
        });
    }
    Pool::ProjectilePool::Release(projectile);
}

std::vector<ProjectileBase*> InGameProjectileManager::GetAllProjectiles() const {
    std::vector<ProjectileBase*> out;
    for (const auto& [id, list] : _projectiles) {
        for (const auto& entry : list) {
            if (ProjectileBase* projectile = entry.Get())
                out.push_back(projectile);
        }
    }
    return out;
}

void InGameProjectileManager::Clear() {
    // Works on a copy, because DestroyProjectile erases from the lists being walked. Within one id
    // the newest goes first: a list of A, B, C is released as C, B, A.
    const auto live = GetAllProjectiles();
    for (auto it = live.rbegin(); it != live.rend(); ++it)
        DestroyProjectile(*it);
}

const IProjectileMover* InGameProjectileManager::GetMover(ProjectileType type) const {
    auto it = _projectileMovers.find(type);
    if (it != _projectileMovers.end())
        return it->second.get();
    // Curved, Parabolic and Returning have no flight of their own yet.
    static std::set<ProjectileType> logged;
    // The insert succeeds just the first time, so a type is logged once and not for each shot. A
    // value without a name is logged as its number, such as "ProjectileType 9".
    if (logged.insert(type).second) {
        const std::string name(DescribeEnum(type).NameOf(static_cast<std::int32_t>(type)));
        Debug::LogWarning("ProjectileType " +
                          (name.empty() ? std::to_string(static_cast<int>(type)) : name) +
                          " has no mover; it flies straight");
    }
    // The constructor enters Straight, so this lookup finds it and the caller gets a mover for any
    // type.
    return _projectileMovers.at(ProjectileType::Straight).get();
}

}  // namespace Quillmoor::InGame
