/*
 * Computes how many screen pixels one canvas unit covers, falling back to 1 for sizes or factors
 * that are not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
        return 1.0f;
    }
    // Twice the reference width at equal height and match 0.5 gives 2 ^ 0.5, about 1.41.
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    float blended = logWidth + (logHeight - logWidth) * match;
    return std::pow(2.0f, blended);
}

float CanvasScaler::CurrentScaleFactor(Vector2 screen) const {
    if (_mode == ScaleMode::ScaleWithScreenSize) {
        return ScaleFactorFor(screen, _referenceResolution, _match);
    }
    return _scaleFactor > 0.0f ? _scaleFactor : 1.0f;
}

}  // namespace Engine
