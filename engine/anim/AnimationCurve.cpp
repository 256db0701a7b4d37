/*
 * Keeps keys sorted by time and evaluates by binary search for the two keys around a time, blended
 * as a cubic. The constructor and AddKey both preserve the order that the search relies on.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Keys at the same time get slope 0 instead of a division by zero. From (0, 0) to (2, 4) the
    // slope is 2, and Evaluate(1) gives 2.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

void AnimationCurve::AddKey(Keyframe key) {
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty())
        return 0.0f;
    if (time <= _keys.front().time)
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;
    // A time strictly between the end keys has a later key and one before it, so both neighbours
    // exist.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0.0f)
        return b.value;
    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    // Hermite basis; tangents are slopes per unit time, so they scale with the segment's span.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Keys {0, 0, 0, 2} and {1, 1, 0, 0} at 0.5 give 0.125 * 2 + 0.5 * 1 = 0.75.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace Engine
