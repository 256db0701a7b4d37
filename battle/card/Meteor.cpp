#include "battle/card/Meteor.h"

#include <utility>

#include "battle/card/itemskills/ItemSkillCasts.h"
#include "core/util/AddressableUtil.h"
#include "core/util/CameraUtil.h"
#include "engine/tween/Tweens.h"

namespace Quillmoor::InGame {

namespace {

constexpr const char* HIT_VFX = "VFX_MeteorHit";
/// World units beyond half the camera height the meteor starts above right of its target.
constexpr float START_OFFSET = 5.0f;

}  // namespace

void Meteor::Initialize(Engine::Vector2 target, HitAction hitAction) {
    _targetPosition = target;
    _hitAction = std::move(hitAction);
    const float offset = Common::CameraUtil::CameraHeight() * 0.5f + START_OFFSET;
    _startPosition = target + Engine::Vector2{offset, offset};
    transform()->SetPosition({_startPosition.x, _startPosition.y, 0.0f});
    const float duration = _moveSpeed > 0.0f ? 1.0f / _moveSpeed : 0.0f;
    // The fall is a tween of this transform: it follows the game speed and dies with the
    // meteor (a wave released under it ends it without a landing).
    Engine::Ref<Meteor> self = this;
    Engine::Tweens::Move(transform(), {target.x, target.y, 0.0f}, duration)
        .SetEase(_moveEase)
        .OnComplete([self] {
            if (Meteor* meteor = self.Get())
                meteor->Explorer();
        });
}

void Meteor::Explorer() {
    const Engine::Vector3 p = transform()->Position();
    const Engine::Vector2 at{p.x, p.y};
    ItemSkillCasts::PlayVFX(HIT_VFX, at);
    ItemSkillCasts::PlaySFX(System::SFX::SFX_Skill_Explosion1);
    const HitAction hit = _hitAction;
    for (Character::IHittable* unit : ItemSkillCasts::LivingEnemiesInCircle(at, _attackRange)) {
        if (hit)
            hit(unit);
    }
    Common::AddressableUtil::Release(gameObject());
}

}  // namespace Quillmoor::InGame
