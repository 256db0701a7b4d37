#include "battle/projectile/ProjectileBase.h"

#include "battle/buff/BuffContainer.h"
#include "battle/projectile/IProjectileMover.h"
#include "battle/projectile/InGameProjectileManager.h"
#include "battle/skill/SkillContainer.h"
#include "battle/skill/hit/HitCasterHelper.h"
#include "battle/unit/CharacterBase.h"
#include "battle/vfx/VFXManager.h"
#include "core/data/GetData.h"
#include "core/system/GameFlowManager.h"
#include "core/system/ManagerHub.h"

namespace Quillmoor::InGame {

namespace {

using System::GameFlowManager;
using System::UpdateCallback;

float GameSpeed() {
    GameFlowManager* flow = GameFlowManager::Instance();
    return flow != nullptr ? flow->UpdateSpeed() : 1.0f;
}

// Buffs and skills of the hit, then the damage and the attacker's AttackEnd.
void AttackOne(Quillmoor::Character::IAttacker* owner, Quillmoor::Character::IHittable* unit,
               float damage, const std::vector<int>& addBuff, const std::vector<int>& addSkill) {
    Engine::Ref<Quillmoor::Character::IHittable> held = unit;
    if (unit->IsCanGetSkillBuff()) {
        if (auto* carrier = unit->SkillBuff()) {
            if (auto* buffs = carrier->Buff())
                buffs->AddBuff(addBuff);
            if (auto* skills = carrier->Skill())
                skills->AddSkill(addSkill);
        }
    }
    unit->Hit(owner, damage);
    // A unit the hit sent back to its pool is no longer the one touched.
    if (owner != nullptr)
        owner->AttackEnd(held.Get());
}

}  // namespace

const Tamsel::Zqv::ProjectileData& ProjectileBase::Data() const {
    return _data != nullptr
               ? *_data
               : Tamsel::DataControl::GetData<Tamsel::Zqv::ProjectileData>::DefaultRow();
}

std::string ProjectileBase::PoolKey() const {
    return Data().BulletFxKey;
}

void ProjectileBase::Initialize(int id, float damage, IAttacker* attacker, IHittable* target,
                                const IProjectileMover* mover) {
    _data = &Tamsel::DataControl::GetData<Tamsel::Zqv::ProjectileData>::Find(id);
    _owner = attacker;
    _mover = mover;
    _target = target;
    _hasTarget = target != nullptr;
    _targetTeam = target != nullptr ? target->Team() : Quillmoor::Character::CharacterTeam::Enemy;
    _damage = damage;
    _isActive = true;
    if (target != nullptr && target->Transform() != nullptr)
        _targetPosition = target->Transform()->Position().XY();
    if (GameFlowManager* flow = GameFlowManager::Instance(); flow != nullptr && !_isRegistered) {
        flow->AddUpdateHandler(UpdateCallback::Of<&ProjectileBase::ManagedUpdate>(this),
                               System::UpdatePriority::Normal);
        _isRegistered = true;
    }
}

void ProjectileBase::ManagedUpdate(float dt) {
    if (!_isActive || !_hasTarget)
        return;
    // A target that died or went back to its pool is gone: the flight ends where it was.
    IHittable* target = _target.Get();
    if (target != nullptr && target->IsActive() && target->Transform() != nullptr)
        _targetPosition = target->Transform()->Position().XY();
    const Engine::Vector3 point{_targetPosition.x, _targetPosition.y, 0.0f};
    Engine::Transform* self = transform();
    const float remaining = Engine::Vector3::Distance(self->Position(), point);
    const float travel = Data().ProjectileSpeed * dt;
    // Arrives within the radius, or when this step would reach the point (no overshooting it).
    if (remaining < 0.1f * GameSpeed() || (travel > 0 && travel >= remaining)) {
        self->SetPosition(point);
        Attack();
        _isActive = false;
        InGameProjectileManager::Instance().DestroyProjectile(this);
        return;
    }
    if (_mover == nullptr)
        return;
    const ProjectileStep step = _mover->Move(*gameObject(), point, Data().ProjectileSpeed, dt);
    self->SetPosition(step.position);
    self->SetRotationZ(step.rotationZ);
}

void ProjectileBase::Awake() {}

void ProjectileBase::OnDisable() {
    // Parked in its pool: its step stops until the next Initialize.
    _isActive = false;
    if (!_isRegistered)
        return;
    _isRegistered = false;
    if (GameFlowManager* flow = GameFlowManager::Instance())
        flow->RemoveUpdateHandler(UpdateCallback::Of<&ProjectileBase::ManagedUpdate>(this));
}

// The handler ends with the projectile's destruction.
void ProjectileBase::OnDestroy() {}

void ProjectileBase::Attack() {
    const auto& data = Data();
    const Engine::Vector3 position = transform()->Position();
    if (auto* vfx = System::ManagerHub::VFX())
        vfx->CreateVFX(HitFxKey, {data.HitAreaX, data.HitAreaY}, nullptr, position);
    IAttacker* owner = _owner.Get();
    // Copies: a hit may end this projectile's battle (a teardown) or change the lists.
    const std::vector<int> addBuff = AddBuff;
    const std::vector<int> addSkill = AddSkill;
    const Skill::IHitCaster* caster = Skill::HitCasterHelper::GetHitCaster(data.HitType);
    if (caster == nullptr) {
        if (IHittable* target = _target.Get())
            AttackOne(owner, target, _damage, addBuff, addSkill);
        return;
    }
    const Skill::HitAreaData area{data.HitAreaX, data.HitAreaY, data.ExcludedAreaX,
                                  data.ExcludedAreaY};
    for (IHittable* unit : caster->CastHitBox(position, area, _targetTeam))
        AttackOne(owner, unit, _damage, addBuff, addSkill);
}

}  // namespace Quillmoor::InGame
