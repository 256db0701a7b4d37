// A curve of keyframes with tangents, evaluated by cubic Hermite segments: the form in which
// authored ease and value curves reach the game (a tween can follow one as its custom ease).
// Before the first key the curve holds the first value, after the last key the last value.
//
//   Engine::AnimationCurve curve({{0, 0, 0, 2}, {1, 1, 0, 0}});
//   float v = curve.Evaluate(0.5f);
#pragma once
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   ///< slope (value per unit time) arriving at the key
    float outTangent = 0.0f;  ///< slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    /// Value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
