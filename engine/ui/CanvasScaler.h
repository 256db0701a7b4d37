// How a root canvas maps its units to screen pixels. Constant pixel size uses a fixed factor;
// scale-with-screen-size keeps a reference resolution on screen, blending between matching
// the width (match 0) and the height (match 1) in log space:
//   factor = 2 ^ lerp(log2(Sw / Rw), log2(Sh / Rh), match)
// The canvas is then screen / factor units large.
#pragma once
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace Engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    CanvasScaler() = default;

    ScaleMode UiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode mode) { _mode = mode; }
    /// The factor of ConstantPixelSize (1 by default).
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    /// 0 matches the width, 1 the height.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { _match = match; }

    /// Screen pixels per canvas unit for a screen of `screen` pixels.
    float CurrentScaleFactor(Vector2 screen) const;

    static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);

private:
    ScaleMode _mode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    float _match = 0.0f;
};

}  // namespace Engine
