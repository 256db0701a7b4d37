#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteRenderer.h"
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
    auto& signal = _handlers[functionName];
    if (!signal)
        signal = std::make_unique<Signal<const AnimationEvent&>>();
    return signal->Connect(std::move(handler));
}

void Animator::Dispatch(const AnimationEvent& event) {
    auto it = _handlers.find(event.functionName);
    if (it != _handlers.end() && !it->second->Empty()) {
        it->second->Raise(event);
        return;
    }
    if (_warnedNames.insert(event.functionName).second) {
        Log::Warning("Animator: event '" + event.functionName + "' on '" + Name() +
                     "' has no receiver");
    }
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
    if (!clip || clip->Bindings().empty())
        return;
    double length = clip->Length();
    double t = _playback.Time();
    if (length > 0.0) {
        t = clip->IsLooping() ? std::fmod(t, length) : std::min(t, length);
    }
    for (const AnimationBinding& binding : clip->Bindings()) {
        GameObject* target =
            binding.path.empty() ? gameObject() : gameObject()->FindChild(binding.path);
        if (target == nullptr)
            continue;
        float v = binding.curve.Evaluate(static_cast<float>(t));
        Transform* tr = target->transform();
        switch (binding.property) {
            case AnimatedProperty::LocalPositionX: {
                Vector3 p = tr->LocalPosition();
                p.x = v;
                tr->SetLocalPosition(p);
                break;
            }
            case AnimatedProperty::LocalPositionY: {
                Vector3 p = tr->LocalPosition();
                p.y = v;
                tr->SetLocalPosition(p);
                break;
            }
            case AnimatedProperty::LocalScaleX: {
                Vector3 s = tr->LocalScale();
                s.x = v;
                tr->SetLocalScale(s);
                break;
            }
            case AnimatedProperty::LocalScaleY: {
                Vector3 s = tr->LocalScale();
                s.y = v;
                tr->SetLocalScale(s);
                break;
            }
            case AnimatedProperty::LocalScaleUniform:
                tr->SetLocalScale({v, v, v});
                break;
            case AnimatedProperty::LocalRotationZ:
                tr->SetLocalRotationZ(v);
                break;
            case AnimatedProperty::CanvasGroupAlpha:
                if (auto* group = target->GetComponent<CanvasGroup>())
                    group->SetAlpha(v);
                break;
            case AnimatedProperty::ColorAlpha:
                if (auto* graphic = target->GetComponent<Graphic>())
                    graphic->SetAlpha(v);
                if (auto* sprite = target->GetComponent<SpriteRenderer>())
                    sprite->SetAlpha(v);
                break;
            case AnimatedProperty::Active:
                target->SetActive(v >= 0.5f);
                break;
        }
    }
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
