// A decaying shake along one direction on game time (stops with the game speed), run as a
// game-flow update handler.
#pragma once
#include "core/system/GameFlowManager.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Quillmoor::UI {

class UIShakeEffect final : public Engine::Component {
public:
    float shakeDuration = 0.5f;  ///< seconds of game time
    float shakeAmount = 0.5f;
    Engine::Vector2 shakeDir{0.0f, 1.0f};

    /// Ignored while a shake runs.
    void StartShake();
    bool IsShaking() const { return _isShaking; }
    void ManagedUpdate(float dt);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Vector3 _originalPosition;
    float _currentShakeTime = 0.0f;
    bool _isShaking = false;
    Engine::Ref<System::GameFlowManager> _flow;
};

}  // namespace Quillmoor::UI
