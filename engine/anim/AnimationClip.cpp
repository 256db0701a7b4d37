/*
 * Keeps a clip's events in time order, so playback can walk them front to back, and holds one
 * curve for each pair of path and property.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace Engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(length > 0.0f ? length : 0.0f), _loop(loop) {}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Finds the place behind events of equal time: adding 0.5 to 0.2, 0.5, 0.9 inserts at index 2.
    auto at = std::upper_bound(_events.begin(), _events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(at, std::move(event));
}

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    for (AnimationBinding& binding : _bindings) {
        if (binding.path == path && binding.property == property) {
            binding.curve = std::move(curve);
            return;
        }
    }
    _bindings.push_back({std::move(path), property, std::move(curve)});
}

}  // namespace Engine
