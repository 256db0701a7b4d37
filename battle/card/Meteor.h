// One falling meteor of a meteor card: it falls from above right of its target to it on a
// position tween (1 / _moveSpeed seconds, eased, so it follows the game speed), then lands:
// "VFX_MeteorHit", SFX_Skill_Explosion1, and every enemy its circle touches goes to the hit
// action; then it is released. Made under the current wave.
#pragma once
#include <functional>

#include "battle/unit/CharacterInterfaces.h"
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/tween/Ease.h"

namespace Quillmoor::InGame {

struct CardTemplates;

class Meteor final : public Engine::Component {
public:
    using HitAction = std::function<void(Quillmoor::Character::IHittable*)>;

    /// Starts at target + (H/2 + 5, H/2 + 5), H the camera height.
    void Initialize(Engine::Vector2 target, HitAction hitAction);
    /// The landing.
    void Explorer();

private:
    friend struct CardTemplates;

    Engine::Vector2 _targetPosition;
    Engine::Vector2 _startPosition;
    /// Falls per second of tween time (0.5: a two-second fall).
    float _moveSpeed = 0.5f;
    /// World units.
    float _attackRange = 1.0f;
    Engine::Ease _moveEase = Engine::Ease::OutQuad;
    HitAction _hitAction;
};

}  // namespace Quillmoor::InGame
