// The tween manager: makes tweens, advances them once per frame in the loop's tween phase,
// and kills them by target. Tweens run on engine time (Time::DeltaTime, so the engine's
// TimeScale 0 freezes them) multiplied by the global TimeScale, which the game sets to its
// game speed; a tween made with SetUpdate(true) ignores the engine's TimeScale.
// A tween whose target is destroyed dies with it, without completing; so does a sequence
// holding such a tween.
//
//   Engine::Tweens::Value(0.0f, 1.0f, 0.5f, [&](float v) { bar.SetFillAmount(v); });
//   Engine::Tweens::Kill(&rect);  // every tween of that target
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Task.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"

namespace Engine {

class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
class SpriteRenderer;
class Transform;

class Tweens {
public:
    /// Global speed factor of every tween; 1 normal, 0 frozen. The game sets it to its speed.
    static float TimeScale();
    static void SetTimeScale(float scale);
    /// The ease a new tween starts with; OutQuad until set.
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

    /// A float through a getter and a setter, from the value read at start to `end`.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    /// A float from `from` to `to`, handed to `onValue` at every step.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    /// Waits `seconds` then runs `callback` (a tween with nothing to animate).
    static Tween DelayedCall(float seconds, std::function<void()> callback);
    /// An empty sequence, started at the next tween phase.
    static Sequence CreateSequence();

    // Shortcuts on engine objects. Each tween's target is the component (and its object), so
    // Kill(component) or Kill(gameObject) reaches it, and it dies with the component.

    /// World position.
    static Tween Move(Transform* target, Vector3 to, float duration);
    static Tween MoveX(Transform* target, float to, float duration);
    static Tween MoveY(Transform* target, float to, float duration);
    static Tween LocalMove(Transform* target, Vector3 to, float duration);
    static Tween LocalMoveX(Transform* target, float to, float duration);
    static Tween LocalMoveY(Transform* target, float to, float duration);
    static Tween Scale(Transform* target, Vector3 to, float duration);
    static Tween Scale(Transform* target, float to, float duration);
    static Tween AnchorPos(RectTransform* target, Vector2 to, float duration);
    static Tween AnchorPosX(RectTransform* target, float to, float duration);
    static Tween AnchorPosY(RectTransform* target, float to, float duration);
    static Tween SizeDelta(RectTransform* target, Vector2 to, float duration);
    /// Colour of an image or text.
    static Tween ColorTo(Graphic* target, Color to, float duration);
    static Tween Fade(Graphic* target, float alpha, float duration);
    static Tween ColorTo(SpriteRenderer* target, Color to, float duration);
    static Tween Fade(SpriteRenderer* target, float alpha, float duration);
    static Tween Fade(CanvasGroup* target, float alpha, float duration);

    /// Finishes when the tween completes or is killed (checked in each task phase).
    static Task<void> WaitForCompletion(Tween tween);

    /// Drops every tween without running any callback (a new loop starting over).
    static void Clear();

    /// Kills every tween animating `target` (a component or the object holding it), including
    /// sequences that animate it; returns how many were killed.
    static int Kill(const void* target, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    /// Tweens held by the manager (nested ones count with their sequence).
    static int ActiveCount();

    /// Advances every tween: `scaledDt` is engine time, `unscaledDt` the unscaled frame time,
    /// both in seconds. Called by the loop's tween phase; tests may call it directly.
    static void Update(float scaledDt, float unscaledDt);

    /// Hands a made tween to the manager (used by the typed factories).
    static Tween Adopt(std::shared_ptr<TweenCore> core);

    /// A typed tween through a getter and a setter; `alive` (may be empty) tells whether the
    /// target still exists.
    template <typename T>
    static Tween MakeValue(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                           float duration, typename ValueTweenCore<T>::Lerp lerp,
                           typename ValueTweenCore<T>::Add add, const void* target = nullptr,
                           std::function<bool()> alive = nullptr) {
        auto core = std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), end,
                                                        std::move(lerp), std::move(add));
        core->duration = duration > 0.0f ? duration : 0.0f;
        core->targetId = target;
        core->targetAlive = std::move(alive);
        return Adopt(core);
    }
};

}  // namespace Engine
