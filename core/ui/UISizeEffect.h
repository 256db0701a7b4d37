// Pulses the local scale between its initial value and a target on game time (a game-flow
// update handler), with the ping-pong of the fade effect.
#pragma once
#include "core/system/GameFlowManager.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace Quillmoor::UI {

class UISizeEffect final : public Engine::Component {
public:
    void Setup(Engine::Vector3 targetScale, float duration) {
        _targetScale = targetScale;
        _duration = duration;
    }
    void SetStop(bool stop) { _isStop = stop; }
    void ManagedUpdate(float dt);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Vector3 _targetScale{1.0f, 1.0f, 1.0f};
    float _duration = 1.0f;
    bool _isStop = false;
    Engine::Vector3 _initialScale{1.0f, 1.0f, 1.0f};
    float _elapsedDt = 0.0f;
    Engine::Ref<System::GameFlowManager> _flow;
};

}  // namespace Quillmoor::UI
