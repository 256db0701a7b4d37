/*
 * Drives an AnimatorPlayback from the frame clock. UpdateAll picks the clock for each animator,
 * Advance scales the time by the animator's and the state's speed and steps the playback, events
 * go out to the handlers, and the curves of the state that is then current are sampled. Handlers
 * run in the middle of this and may destroy the component or switch its state.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/UiSystems.h"

namespace Engine {

Animator::Animator() {
    ComponentRegistry<Animator>::Add(this);
    EnsureUiSystems();
}

// Delegates to the default constructor so that registration happens here too.
Animator::Animator(std::shared_ptr<const AnimatorController> controller) : Animator() {
    _playback.SetController(std::move(controller));
}

Animator::~Animator() {
    ComponentRegistry<Animator>::Remove(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _playback.SetController(std::move(controller));
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer > 0) {
        Log::Warning("Animator: '" + Name() + "' has no layer " + std::to_string(layer));
        return;
    }
    _playback.Play(stateName, normalizedTime);
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    return layer <= 0 && _playback.HasState(stateName);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer > 0)
        return {};
    return _playback.CurrentStateInfo();
}

Connection Animator::AddEventHandler(std::string functionName,
                                     std::function<void(const AnimationEvent&)> handler) {
    return _handlers.Add(std::move(functionName), std::move(handler));
}

void Animator::Dispatch(const AnimationEvent& event) {
    _handlers.Dispatch(event, Name());
}

void Animator::Advance(float seconds) {
    if (!_playback.Controller())
        return;
    const auto& states = _playback.Controller()->States();
    int state = _playback.CurrentState();
    // Read before the step and used for all of it, even if the state changes on the way.
    float stateSpeed = state >= 0 ? states[static_cast<size_t>(state)].speed : 1.0f;
    // A negative state speed counts as 0, so the state stands still. With 0.02 s, Speed 2 and
    // state speed 0.5 the step is 0.02 s.
    double step = static_cast<double>(seconds) * _speed * std::max(0.0f, stateSpeed);
    // At speed 0 the playback is not stepped at all, so no transition is taken and a trigger that
    // was set stays pending until time moves again.
    if (!(step > 0.0))
        return;
    Ref<Animator> self = this;
    _playback.Step(step, [this, &self](const AnimationEvent& e) {
        if (self)
            Dispatch(e);
    });
    if (self)
        SampleCurves();
}

void Animator::SampleCurves() {
    // Read again after the step: a transition or a handler may have entered another state, whose
    // curves then show in this same frame.
    int state = _playback.CurrentState();
    if (state < 0)
        return;
    const auto& clip = _playback.Controller()->States()[static_cast<size_t>(state)].clip;
    if (clip && !clip->Bindings().empty())
        SampleClip(*gameObject(), *clip, _playback.Time());
}

void Animator::UpdateAll() {
    // Event handlers may make or destroy animators during the walk.
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    ComponentRegistry<Animator>::ForEachActive([&](Animator& animator) {
        animator.Advance(animator._updateMode == UpdateMode::UnscaledTime ? unscaled : scaled);
    });
}

}  // namespace Engine
