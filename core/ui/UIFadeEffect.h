// Pulses the alpha of the canvas group on its object between two values, on engine time (not
// slowed by the game speed). The alpha ping-pongs with a period of twice the duration.
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Quillmoor::UI {

/// 0..1..0 over two periods of 1; k in periods. A zero period holds 1.
float PingPong01(float elapsed, float duration);

class UIFadeEffect final : public Engine::Component {
public:
    /// Tuning, set by the template.
    void Setup(float minAlpha, float maxAlpha, float duration) {
        _minAlpha = minAlpha;
        _maxAlpha = maxAlpha;
        _duration = duration;
    }
    void SetStop(bool stop) { _isStop = stop; }
    /// Switches the component on or off and starts again from the lowest alpha.
    void SetEnabled(bool isEnabled);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Restart();

    float _minAlpha = 0.0f;
    float _maxAlpha = 1.0f;
    float _duration = 1.0f;
    bool _isStop = false;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _elapsedDt = 0.0f;
};

}  // namespace Quillmoor::UI
