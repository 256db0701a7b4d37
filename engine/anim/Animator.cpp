#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/UiSystems.h"

namespace Engine {

namespace {

std::vector<Animator*>& Registry() {
    static std::vector<Animator*> animators;
    return animators;
}

}  // namespace

Animator::Animator() {
    Registry().push_back(this);
    EnsureUiSystems();
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : Animator() {
    _playback.SetController(std::move(controller));
}

Animator::~Animator() {
    auto& registry = Registry();
    registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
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
    float stateSpeed = state >= 0 ? states[static_cast<size_t>(state)].speed : 1.0f;
    double step = static_cast<double>(seconds) * _speed * std::max(0.0f, stateSpeed);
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
    int state = _playback.CurrentState();
    if (state < 0)
        return;
    const auto& clip = _playback.Controller()->States()[static_cast<size_t>(state)].clip;
    if (clip && !clip->Bindings().empty())
        SampleClip(*gameObject(), *clip, _playback.Time());
}

void Animator::UpdateAll() {
    // Reused between frames; handlers may add or destroy animators while it runs.
    static std::vector<Ref<Animator>> snapshot;
    snapshot.clear();
    for (Animator* animator : Registry())
        snapshot.emplace_back(animator);
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    for (const Ref<Animator>& ref : snapshot) {
        Animator* animator = ref.Get();
        if (animator == nullptr || !animator->IsActiveAndEnabled())
            continue;
        animator->Advance(animator->_updateMode == UpdateMode::UnscaledTime ? unscaled : scaled);
    }
    snapshot.clear();
}

}  // namespace Engine
