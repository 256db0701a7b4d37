// The state machine an animator plays: named states on one layer, each showing a clip, with
// transitions that switch state when parameters (bools, triggers) hold or a state's time
// runs out. A controller is a shared asset like its clips; the per-object state (current
// state, time, parameter values) lives in the Animator.
//
//   auto controller = std::make_shared<Engine::AnimatorController>("Unit");
//   controller->AddState("Idle", idleClip);   // the first state is the default
//   controller->AddState("Attack", attackClip);
//   controller->AddTransition({"Attack", "Idle", {}, true, 1.0f});  // back to idle at the end
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  ///< may be empty: a state of length 0
    float speed = 1.0f;
};

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot };
    std::string parameter;
    Mode mode = Mode::If;
};

struct AnimatorTransition {
    /// The state it leaves; empty for "any state".
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    /// Also waits until the state's normalized time reaches `exitTime`.
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = {});

    const std::string& Name() const { return _name; }

    /// Adds a state on layer 0; the first one added is the default state.
    AnimatorState& AddState(std::string name, std::shared_ptr<AnimationClip> clip,
                            float speed = 1.0f);
    void SetDefaultState(std::string_view name);
    void AddParameter(std::string name, AnimatorParameterType type, bool defaultValue = false);
    void AddTransition(AnimatorTransition transition);

    /// The index of a state, or -1.
    int FindState(std::string_view name) const;
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    int DefaultState() const { return _defaultState; }

    /// The clips of the states, in state order, each once.
    std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const;

private:
    std::string _name;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorTransition> _transitions;
    int _defaultState = -1;
};

}  // namespace Engine
