/*
 * Builds and searches the shared description of states, parameters and transitions, keyed by name.
 * Re-adding a state or parameter overwrites it in place and nothing is removed, so state indices
 * stay valid. Transitions refer to states by name and are not checked here, so they may be added
 * before their states.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace Engine {

AnimatorController::AnimatorController(std::string name) : _name(std::move(name)) {}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip,
                                            float speed) {
    int existing = FindState(name);
    if (existing >= 0) {
        // The index is unchanged, so a playback already in this state shows the new clip.
        _states[existing].clip = std::move(clip);
        _states[existing].speed = speed;
        return _states[existing];
    }
    _states.push_back({std::move(name), std::move(clip), speed});
    if (_defaultState < 0)
        _defaultState = 0;
    // Adding another state may move the storage, so use the reference before the next AddState.
    return _states.back();
}

void AnimatorController::SetDefaultState(std::string_view name) {
    int index = FindState(name);
    if (index >= 0)
        _defaultState = index;
}

// A playback copies the parameters in SetController, so later additions or changed defaults reach
// it only when a controller is set again.
void AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                      bool defaultValue) {
    for (AnimatorParameter& p : _parameters) {
        if (p.name == name) {
            p.type = type;
            p.defaultValue = defaultValue;
            return;
        }
    }
    _parameters.push_back({std::move(name), type, defaultValue});
}

void AnimatorController::AddTransition(AnimatorTransition transition) {
    _transitions.push_back(std::move(transition));
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::AnimationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const AnimatorState& state : _states) {
        // Compares pointers, not names: states showing A, B, A give A, B. States without a clip
        // are skipped.
        if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end()) {
            clips.push_back(state.clip);
        }
    }
    return clips;
}

}  // namespace Engine
