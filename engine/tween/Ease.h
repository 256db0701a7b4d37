// Easing curves for tweens: map the linear progress of a tween (0 at its start, 1 at its end)
// to the fraction of the way its value has gone. OutBack overshoots past 1 before settling.
//
//   float k = Engine::EaseValue(Engine::Ease::OutQuad, 0.5f);  // 0.75
#pragma once
#include <functional>

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutCubic,
    OutBack,
    /// A curve given by the caller (an AnimationCurve or any function of the progress).
    Custom,
};

/// Eased fraction for linear progress `t` in [0, 1]; `Custom` yields `t` (the tween holds the
/// custom function itself).
float EaseValue(Ease ease, float t);

/// Overshoot of OutBack: the value peaks 10% past its end before settling.
inline constexpr float EASE_BACK_OVERSHOOT = 1.70158f;

using EaseFunction = std::function<float(float)>;

}  // namespace Engine
