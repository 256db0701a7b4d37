// One rising wave of a water-wave card: moves up at _moveSpeed world units per second of game
// time (an update handler) until it passes 0.6 camera heights above the camera; each unit of
// the team its TargetType means for the player that it touches is knocked back (CannotAction,
// then a push of (0, 2) at speed 5 over 1 s) and goes to the hit action, once per wave.
#pragma once
#include <functional>
#include <vector>

#include "battle/unit/CharacterInterfaces.h"
#include "core/data/SheetEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/physics/Collider2D.h"

namespace Quillmoor::InGame {

struct CardTemplates;

class WaterWave final : public Engine::Component {
public:
    using HitAction = std::function<void(Quillmoor::Character::IHittable*)>;

    /// Registers ManagedUpdate (UpdateCallback::Of) at UpdatePriority::Normal; the handler
    /// ends with the wave's destruction.
    void Initialize(Tamsel::Zqv::TargetType detectType, float moveSpeed, HitAction hitAction);
    /// `dt` is seconds of game time.
    void ManagedUpdate(float dt);
    /// The object destroyed (its handler ends with it).
    void Destroy();
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void OnDestroy() override;

private:
    friend struct CardTemplates;

    float _moveSpeed = 0;
    Tamsel::Zqv::TargetType _detectType = Tamsel::Zqv::TargetType::None;
    HitAction _hitAction;
    // Units already pushed; an entry reads null once its unit went back to its pool.
    std::vector<Engine::Ref<Quillmoor::Character::IHittable>> _currentHittables;
    bool _isRegistered = false;
};

}  // namespace Quillmoor::InGame
