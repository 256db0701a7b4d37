/*
 * Computes each curve as a closed formula of t without clamping it, so the range is the caller's
 * to keep.
 */
#include "engine/tween/Ease.h"

namespace Engine {

float EaseValue(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
        case Ease::Custom:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            if (t < 0.5f)
                return 2.0f * t * t;
            // Both halves give 0.5 at t = 0.5, so the curve has no jump; t = 0.75 gives 1 - 0.5 *
            // 0.5 * 0.5 = 0.875.
            return 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t) * 0.5f;
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f)
                return 4.0f * t * t * t;
            float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * u * 0.5f;
        }
        case Ease::OutBack: {
            const float s = EASE_BACK_OVERSHOOT;
            float u = t - 1.0f;
            // At t = 0.5, u is -0.5 and the result about 1.088, already past the end.
            return 1.0f + u * u * ((s + 1.0f) * u + s);
        }
    }
    return t;
}

}  // namespace Engine
