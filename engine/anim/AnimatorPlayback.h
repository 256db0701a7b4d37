// The time-keeping half of an animator, free of any object: which state plays, how far it
// has got, parameter values, the transitions of the controller and the events that fall due
// as time moves. The Animator component owns one and feeds it engine time.
//
// Event timing: the first step after a state starts covers [start, start + dt], later steps
// (previous, previous + dt], so an event at time 0 fires on the first step and one at the
// clip's length fires once when time reaches it. A non-looping clip fires nothing after its
// end although its normalized time keeps growing past 1. A step of zero (TimeScale 0, speed
// 0) changes nothing. Playing another state during an event stops the rest of the old
// clip's events.
#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace Engine {

struct AnimatorStateInfo {
    std::string name;
    /// Time over clip length; grows past 1 (a looping clip's integer part counts its loops).
    float normalizedTime = 0.0f;
    /// Seconds of the clip.
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class AnimatorPlayback {
public:
    /// Plays from the start unless the state is already playing.
    static constexpr float KEEP_TIME = -std::numeric_limits<float>::infinity();

    using EventSink = std::function<void(const AnimationEvent&)>;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

    /// Switches to the named state at `normalizedTime` of its clip; false (and nothing
    /// changes) when the controller has no such state.
    bool Play(std::string_view state, float normalizedTime = KEEP_TIME);
    bool HasState(std::string_view state) const;

    /// Moves the current state on by `seconds` (already multiplied by every speed), firing
    /// due events through `sink` and taking the first transition that holds.
    void Step(double seconds, const EventSink& sink);

    AnimatorStateInfo CurrentStateInfo() const;
    int CurrentState() const { return _state; }
    /// Seconds into the current state (not wrapped).
    double Time() const { return _time; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    /// Counts every change of state, so a caller can tell whether one happened meanwhile.
    unsigned PlayCount() const { return _playCount; }

private:
    struct ParameterValue {
        std::string name;
        AnimatorParameterType type;
        bool value;
    };
    ParameterValue* FindParameter(std::string_view name);
    const ParameterValue* FindParameter(std::string_view name) const;
    void EnterState(int index, double seconds);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void TakeTransitions();
    float StateLength() const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<ParameterValue> _parameters;
    int _state = -1;
    double _time = 0.0;
    bool _firstStep = true;
    unsigned _playCount = 0;
};

}  // namespace Engine
