#include "battle/projectile/ProjectileBase.h"

#include "core/data/GetData.h"

namespace Quillmoor::InGame {

const Tamsel::Zqv::ProjectileData& ProjectileBase::Data() const {
    return _data != nullptr
               ? *_data
               : Tamsel::DataControl::GetData<Tamsel::Zqv::ProjectileData>::DefaultRow();
}

std::string ProjectileBase::PoolKey() const {
    return Data().BulletFxKey;
}

void ProjectileBase::Initialize(int, float, IAttacker*, IHittable*, const IProjectileMover*) {}

void ProjectileBase::ManagedUpdate(float) {}

void ProjectileBase::Awake() {}

void ProjectileBase::OnDestroy() {}

void ProjectileBase::Attack() {}

}  // namespace Quillmoor::InGame
