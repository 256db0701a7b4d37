// Moves its object back and forth forever between its first local position and that plus an
// offset, on tween time (which follows the game speed). Each enable starts over from the first
// position; the previous tween is killed first, so enables never stack.
#pragma once
#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Quillmoor::UI {

class UIMoveEffect final : public Engine::Component {
public:
    void Setup(Engine::Vector3 moveVector, Engine::Ease ease, float duration) {
        _moveVector = moveVector;
        _ease = ease;
        _duration = duration;
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Vector3 _moveVector;
    Engine::Ease _ease = Engine::Ease::Linear;
    float _duration = 1.0f;
    Engine::Vector3 _initialPosition;
    Engine::Tween _tween;
};

}  // namespace Quillmoor::UI
