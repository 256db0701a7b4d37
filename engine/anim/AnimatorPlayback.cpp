/*
 * Runs one object's way through a controller, holding the current state, the seconds spent in it
 * and private parameter values. Step moves the time, fires the events in the window it crossed and
 * then takes at most one transition. Entering a state, by Play or by transition, and setting a
 * controller both raise _playCount; Step compares it to notice that a handler changed the state,
 * and then drops the rest of its work. A controller must be set before states or parameters can be
 * found.
 */
#include "engine/anim/AnimatorPlayback.h"

#include <cmath>

#include "engine/Log.h"

namespace Engine {

namespace {
// Frame times are floats: 30 steps of 1/60 s land a hair off 0.5 s either way.
constexpr double EVENT_EPSILON = 1e-5;
}  // namespace

void AnimatorPlayback::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _parameters.clear();
    _state = -1;
    _time = 0.0;
    _firstStep = true;
    // Raised even for a null controller, so that a Step whose handler made this call sees the
    // change and stops.
    ++_playCount;
    if (!_controller)
        return;
    for (const AnimatorParameter& p : _controller->Parameters()) {
        // Values are copied per playback, so setting one leaves the shared controller untouched.
        _parameters.push_back({p.name, p.type, p.defaultValue});
    }
    if (_controller->DefaultState() >= 0)
        EnterState(_controller->DefaultState(), 0.0);
}

float AnimatorPlayback::StateLength() const {
    if (!_controller || _state < 0)
        return 0.0f;
    const AnimatorState& s = _controller->States()[_state];
    return s.clip ? s.clip->Length() : 0.0f;
}

void AnimatorPlayback::EnterState(int index, double seconds) {
    _state = index;
    _time = seconds < 0.0 ? 0.0 : seconds;
    // Makes the first event window include its own start; without it an event at time 0 would not
    // fire on entry.
    _firstStep = true;
    ++_playCount;
}

bool AnimatorPlayback::HasState(std::string_view state) const {
    return _controller && _controller->FindState(state) >= 0;
}

bool AnimatorPlayback::Play(std::string_view state, float normalizedTime) {
    int index = _controller ? _controller->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator: no state '" + std::string(state) + "' to play");
        return false;
    }
    // With KEEP_TIME the current state runs on, and _playCount stays the same, so a handler asking
    // for this does not cut its Step short. Another state starts at 0.
    if (normalizedTime == KEEP_TIME) {
        if (index == _state)
            return true;
        normalizedTime = 0.0f;
    }
    const AnimatorState& s = _controller->States()[index];
    double length = s.clip ? s.clip->Length() : 0.0;
    // 0.5 of a 0.8 s clip enters at 0.4 s. A state without a clip enters at 0.
    EnterState(index, static_cast<double>(normalizedTime) * length);
    return true;
}

// The time is not wrapped for looping clips, so 1.25 s in a 0.5 s loop reads as normalized time
// 2.5.
AnimatorStateInfo AnimatorPlayback::CurrentStateInfo() const {
    AnimatorStateInfo info;
    if (!_controller || _state < 0)
        return info;
    const AnimatorState& s = _controller->States()[_state];
    info.name = s.name;
    info.length = StateLength();
    info.loop = s.clip && s.clip->IsLooping();
    info.speed = s.speed;
    // A state without length counts as done.
    info.normalizedTime = info.length > 0.0f ? static_cast<float>(_time / info.length) : 1.0f;
    return info;
}

void AnimatorPlayback::Step(double seconds, const EventSink& sink) {
    if (!_controller || _state < 0 || !(seconds > 0.0))
        return;
    const AnimatorState& s = _controller->States()[_state];
    const unsigned playAtStart = _playCount;
    const double t0 = _time;
    const double t1 = _time + seconds;
    const bool first = _firstStep;
    // Written before the events run: a handler then reads the time at the end of the step, and the
    // time set by a handler's Play is not overwritten afterwards.
    _time = t1;
    _firstStep = false;

    if (s.clip && !s.clip->Events().empty()) {
        // Keep the clip alive while its events run: a handler may swap the controller.
        std::shared_ptr<const AnimationClip> clip = s.clip;
        const double length = clip->Length();
        // Both ends shift by the same epsilon, so neighbouring steps neither skip nor repeat an
        // event. If a step ends at 0.499995, an event at 0.5 fires in it, and the next step leaves
        // it out because 0.5 is not above 0.500005.
        auto inWindow = [&](double at) {
            bool afterStart = first ? at >= t0 - EVENT_EPSILON : at > t0 + EVENT_EPSILON;
            return afterStart && at <= t1 + EVENT_EPSILON;
        };
        // A looping clip of length 0 also goes this way, as the other branch divides by the
        // length.
        if (!clip->IsLooping() || length <= 0.0) {
            for (const AnimationEvent& e : clip->Events()) {
                if (_playCount != playAtStart)
                    return;
                if (inWindow(e.time) && sink)
                    sink(e);
            }
        } else {
            // One extra loop on each side covers events that the epsilon pulls across a loop
            // boundary; inWindow does the exact choice. For a 1 s loop stepping from 1.95 to 2.05,
            // k runs from 0 to 3 and an event at 0 fires once, for k = 2.
            long firstLoop = static_cast<long>(std::floor(t0 / length)) - 1;
            long lastLoop = static_cast<long>(std::floor(t1 / length)) + 1;
            for (long k = std::max(0L, firstLoop); k <= lastLoop; ++k) {
                for (const AnimationEvent& e : clip->Events()) {
                    // The remaining events belong to the state that a handler has just left.
                    if (_playCount != playAtStart)
                        return;
                    if (inWindow(e.time + static_cast<double>(k) * length) && sink)
                        sink(e);
                }
            }
        }
    }
    // If a handler switched the state, the new one waits for the next step before its transitions
    // are considered.
    if (_playCount == playAtStart)
        TakeTransitions();
}

bool AnimatorPlayback::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const ParameterValue* p = FindParameter(c.parameter);
        // An unknown parameter counts as false, so If fails on it and IfNot holds.
        bool value = p && p->value;
        if ((c.mode == AnimatorCondition::Mode::If) != value)
            return false;
    }
    return true;
}

void AnimatorPlayback::TakeTransitions() {
    const std::string& current = _controller->States()[_state].name;
    float length = StateLength();
    // Counts from entry, across loops: an exitTime of 2 on a looping 0.5 s clip is reached after 1
    // s.
    double normalized = length > 0.0f ? _time / length : 1.0;
    // Any-state transitions first, then the current state's, each in the order added.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : _controller->Transitions()) {
            bool fromAny = t.from.empty();
            if (pass == 0 ? !fromAny : (fromAny || t.from != current))
                continue;
            if (fromAny && t.to == current)
                continue;  // no transition to itself
            // With neither an exit time nor conditions there is nothing to wait for, so the
            // transition is ignored rather than taken on the first step.
            if (!t.hasExitTime && t.conditions.empty())
                continue;
            if (t.hasExitTime && normalized + EVENT_EPSILON < t.exitTime)
                continue;
            if (!ConditionsHold(t))
                continue;
            // Looked up before triggers are cleared, so a transition to an unknown state does not
            // use up a trigger that a later one may need.
            int target = _controller->FindState(t.to);
            if (target < 0)
                continue;
            // Only the transition that is taken consumes its triggers; bools keep their value.
            for (const AnimatorCondition& c : t.conditions) {
                ParameterValue* p = FindParameter(c.parameter);
                if (p && p->type == AnimatorParameterType::Trigger)
                    p->value = false;
            }
            // Time beyond the exit point is not carried over, and returning here keeps a chain of
            // transitions to one per step.
            EnterState(target, 0.0);
            return;
        }
    }
}

// The pointer is into _parameters, which SetController rebuilds, so it must not be kept.
AnimatorPlayback::ParameterValue* AnimatorPlayback::FindParameter(std::string_view name) {
    for (ParameterValue& p : _parameters) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

const AnimatorPlayback::ParameterValue* AnimatorPlayback::FindParameter(
    std::string_view name) const {
    for (const ParameterValue& p : _parameters) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

void AnimatorPlayback::SetBool(std::string_view name, bool value) {
    if (ParameterValue* p = FindParameter(name)) {
        p->value = value;
    } else {
        Log::Warning("Animator: no parameter '" + std::string(name) + "'");
    }
}

bool AnimatorPlayback::GetBool(std::string_view name) const {
    const ParameterValue* p = FindParameter(name);
    return p && p->value;
}

void AnimatorPlayback::SetTrigger(std::string_view name) {
    // Works on a bool parameter too, but that stays true, since transitions clear only the trigger
    // type.
    SetBool(name, true);
}

void AnimatorPlayback::ResetTrigger(std::string_view name) {
    // An unknown name is ignored silently here, while SetBool and SetTrigger log a warning.
    if (ParameterValue* p = FindParameter(name))
        p->value = false;
}

}  // namespace Engine
