/*
 * Moves a wave up the screen through an update handler and hits units through trigger contacts.
 * ManagedUpdate ends the wave once it is past the top, while OnTriggerEnter2D pushes each new unit
 * and passes it to the hit action. _isRegistered ties the handler to the object's life: whichever
 * of Destroy and OnDestroy runs first removes it and clears the flag.
 */
#include "battle/card/WaterWave.h"

#include <algorithm>
#include <utility>

#include "battle/search/SearchTargetHelper.h"
#include "battle/unit/CharacterBase.h"
#include "battle/unit/CharacterPhysicHelper.h"
#include "core/system/GameFlowManager.h"
#include "core/util/AddressableUtil.h"
#include "core/util/CameraUtil.h"

namespace Quillmoor::InGame {

namespace {

using Character::CharacterBase;
using Character::IHittable;
using System::UpdateCallback;

/// Above the camera centre, in camera heights, where a wave ends.
constexpr float END_ABOVE = 0.6f;
// The knock-back of a unit the wave reaches: a push up, its speed and its length (seconds).
constexpr Engine::Vector3 PUSH{0.0f, 2.0f, 0.0f};
constexpr float PUSH_SPEED = 5.0f;
constexpr float PUSH_DURATION = 1.0f;

}  // namespace

void WaterWave::Initialize(Tamsel::Zqv::TargetType detectType, float moveSpeed,
                           HitAction hitAction) {
    _detectType = detectType;
    _moveSpeed = moveSpeed;
    _hitAction = std::move(hitAction);
    _currentHittables.clear();
    if (System::GameFlowManager* flow = System::GameFlowManager::Instance()) {
        // A second Initialize removes the earlier handler first; with two registered, the wave
        // would move twice per update.
        if (_isRegistered)
            flow->RemoveUpdateHandler(UpdateCallback::Of<&WaterWave::ManagedUpdate>(this));
        flow->AddUpdateHandler(UpdateCallback::Of<&WaterWave::ManagedUpdate>(this),
                               System::UpdatePriority::Normal);
        _isRegistered = true;
    }
}

// At speed 4 and dt 0.5 the wave rises 2 units. The end line is worked out from the camera on each
// call, so it follows a moving camera: centre y 10 and height 20 put it at 10 + 0.6 * 20 = 22.
void WaterWave::ManagedUpdate(float dt) {
    Engine::Vector3 p = transform()->Position();
    p.y += _moveSpeed * dt;
    transform()->SetPosition(p);
    const float end =
        Common::CameraUtil::CameraPosition().y + END_ABOVE * Common::CameraUtil::CameraHeight();
    if (p.y > end)
        Destroy();
}

// The handler goes before the release, so no further update reaches a wave that has been given up.
void WaterWave::Destroy() {
    if (_isRegistered) {
        if (System::GameFlowManager* flow = System::GameFlowManager::Instance())
            flow->RemoveUpdateHandler(UpdateCallback::Of<&WaterWave::ManagedUpdate>(this));
        _isRegistered = false;
    }
    Common::AddressableUtil::Release(gameObject());
}

void WaterWave::OnTriggerEnter2D(Engine::Collider2D& other) {
    const Character::CharacterTeam team = Character::SearchTargetHelper::GetCharacterTeam(
        _detectType, Character::CharacterTeam::Player);
    CharacterBase* unit = Character::SearchTargetHelper::FindCharacter(team, other.transform());
    // The cast of a null unit is null too, so this one check covers both no unit found and a unit
    // that can't be hit.
    auto* hittable = dynamic_cast<IHittable*>(unit);
    if (hittable == nullptr)
        return;
    const bool hitBefore = std::any_of(
        _currentHittables.begin(), _currentHittables.end(),
        [hittable](const Engine::Ref<IHittable>& seen) { return seen.Get() == hittable; });
    if (hitBefore)
        return;
    // An inactive unit is spared the push but is still listed and still goes to the hit action.
    if (unit->IsActive()) {
        // The action holds a Ref instead of a raw pointer, because the unit may be gone by the
        // time it runs.
        Engine::Ref<CharacterBase> pushed = unit;
        unit->PushAction(
            Character::CharacterState::CannotAction,
            [pushed] {
                Character::CharacterPhysicHelper::AddForce(pushed.Get(), PUSH, PUSH_SPEED,
                                                           PUSH_DURATION);
            },
            true, true, true);
    }
    // Listed before the hit: a unit the hit sends back to its pool must not come back listed
    // as its next spawn.
    _currentHittables.emplace_back(hittable);
    // Calling an empty std::function throws, so a wave without a hit action only pushes.
    if (_hitAction)
        _hitAction(hittable);
}

// Covers a wave destroyed without Destroy, such as along with its parent; the handler would
// otherwise still point at it.
void WaterWave::OnDestroy() {
    if (!_isRegistered)
        return;
    if (System::GameFlowManager* flow = System::GameFlowManager::Instance())
        flow->RemoveUpdateHandler(UpdateCallback::Of<&WaterWave::ManagedUpdate>(this));
    _isRegistered = false;
}

}  // namespace Quillmoor::InGame
