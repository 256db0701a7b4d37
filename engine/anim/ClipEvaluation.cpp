/*
 * Routes a clip's events to handlers by function name and writes curve values onto an object tree.
 * Handlers of one name share a signal, and dispatching raises it or logs a missing receiver.
 * Sampling uses none of that state: it folds the time into the clip, then evaluates each binding
 * and applies the value to the object its path leads to.
 */
#include "engine/anim/ClipEvaluation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteRenderer.h"

namespace Engine {

Connection AnimationEventHandlers::Add(std::string functionName,
                                       std::function<void(const AnimationEvent&)> handler) {
    // A new name gets a null slot here, so the signal is made once and later handlers of that name
    // join it.
    auto& signal = _handlers[functionName];
    if (!signal)
        signal = std::make_unique<Signal<const AnimationEvent&>>();
    return signal->Connect(std::move(handler));
}

void AnimationEventHandlers::Dispatch(const AnimationEvent& event, const std::string& owner) {
    auto it = _handlers.find(event.functionName);
    // Entries are not erased here, so a known name may have an empty signal; it then counts as
    // having no receiver.
    if (it != _handlers.end() && !it->second->Empty()) {
        it->second->Raise(event);
        return;
    }
    // insert reports true only for a name not seen before, so a repeat stays quiet even when the
    // owner differs.
    if (_warned.insert(event.functionName).second) {
        Log::Warning("Animator: event '" + event.functionName + "' on '" + owner +
                     "' has no receiver");
    }
}

void SampleClip(GameObject& root, const AnimationClip& clip, double seconds) {
    double length = clip.Length();
    double t = seconds;
    if (length > 0.0) {
        // With length 2, second 5 samples a looping clip at 1 and any other at 2. The check above
        // keeps a zero length out of fmod, which would return NaN.
        t = clip.IsLooping() ? std::fmod(t, length) : std::min(t, length);
    }
    for (const AnimationBinding& binding : clip.Bindings()) {
        GameObject* target = binding.path.empty() ? &root : root.FindChild(binding.path);
        if (target == nullptr)
            continue;
        float v = binding.curve.Evaluate(static_cast<float>(t));
        Transform* tr = target->transform();
        switch (binding.property) {
            case AnimatedProperty::LocalPositionX: {
                // Changing one axis of the current position keeps what a binding for another axis
                // has set.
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
                // An interpolated curve passes through fractions, so 0.5 and above means active
                // and 0.49 inactive.
                target->SetActive(v >= 0.5f);
                break;
        }
    }
}

}  // namespace Engine
