// A running animation of one value over time: a move, a scale, a fade, a plain float, or a
// sequence of those. `Tween` is a cheap handle; the tween itself lives in the tween manager
// until it completes or is killed, after which the handle reads as inactive and every call on
// it does nothing. Configure a tween in the same frame it is made: it starts (captures the
// value it starts from) at the next tween phase of the loop.
//
//   Engine::Tweens::AnchorPosY(rect, 50.0f, 0.15f)
//       .SetEase(Engine::Ease::OutQuad)
//       .OnComplete([] { ... });
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace Engine {

enum class LoopType {
    /// Each loop starts again from the start value.
    Restart,
    /// Odd loops run backwards along the same path.
    Yoyo,
};

class TweenCore;
class SequenceCore;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

    /// Still in the manager (or in a live sequence): not completed and not killed.
    bool IsActive() const;
    bool IsComplete() const;
    bool IsPlaying() const;
    /// Seconds of one loop, without delay.
    float Duration() const;
    /// Seconds played since the delay ended, over all loops.
    float Elapsed() const;

    Tween& SetEase(Ease ease);
    Tween& SetEase(const AnimationCurve& curve);
    /// A custom ease: progress in [0, 1] to eased fraction.
    Tween& SetEase(EaseFunction function);
    /// `loops` < 0 repeats forever. Inside a sequence an endless tween plays once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Seconds to wait before the first loop starts (the start value is read after it).
    Tween& SetDelay(float seconds);
    /// True: runs on unscaled engine time, so the engine's TimeScale does not stop it; the
    /// tween manager's global time scale still applies.
    Tween& SetUpdate(bool ignoreEngineTimeScale);
    /// The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    /// A tween-only speed factor (1 by default).
    Tween& SetTimeScale(float scale);
    /// Marks the tween as animating `target`, so Tweens::Kill(target) reaches it.
    Tween& SetId(const void* target);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    /// Runs once when the tween leaves the manager, completed or killed.
    Tween& OnKill(std::function<void()> callback);

    /// Stops the tween where it is; with `complete`, jumps to its end first and runs OnComplete.
    void Kill(bool complete = false);
    /// Jumps to the end (the last loop's end for finite loops) and completes.
    void Complete();
    void Pause();
    void Play();

    explicit operator bool() const { return IsActive(); }
    const std::shared_ptr<TweenCore>& Core() const { return _core; }

private:
    std::shared_ptr<TweenCore> _core;
};

/// A timeline of tweens and callbacks that plays as one tween.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core);

    /// Adds `tween` after everything appended so far.
    Sequence& Append(Tween tween);
    /// Adds `tween` to start together with the last appended (or joined) tween.
    Sequence& Join(Tween tween);
    /// Adds `tween` to start at `atSeconds` from the sequence's start.
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    SequenceCore* Seq() const;
};

// ---- the machinery behind the handles; game code uses Tween and Tweens ----

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Configuration.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseFunction customEase;
    bool ignoreEngineTimeScale = false;
    bool relative = false;
    float timeScale = 1.0f;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onKill;

    // What it animates: an identity for kill-by-target and a liveness test.
    const void* targetId = nullptr;
    const void* ownerId = nullptr;  ///< the object that holds the target, when known
    std::function<bool()> targetAlive;

    // State.
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool paused = false;
    bool nested = false;  ///< owned by a sequence, not by the manager
    double delayElapsed = 0.0;
    double elapsed = 0.0;

    bool IsActive() const { return !killed && !complete; }
    /// Seconds of every loop together, without delay; < 0 when endless.
    double FullDuration() const;
    /// Delay plus full duration; an endless tween counts once.
    double TimelineDuration() const;

    /// Advances by `dt` seconds of this tween's clock; returns true once it has completed.
    bool Advance(double dt);
    /// Puts the tween at `seconds` since its delay ended (used by sequences and Complete).
    void GotoElapsed(double seconds);
    /// Plays a nested tween at `seconds` on its own timeline (delay included).
    void GotoTimeline(double seconds, bool forward);
    /// Whether a target is gone (the tween, or the sequence holding it, dies without
    /// completing).
    bool TargetDead() const { return (targetAlive && !targetAlive()) || NestedTargetDead(); }
    bool Animates(const void* target) const;
    void FinishKill();

    /// Reads the start values; called once, when the delay has ended.
    virtual void Startup() {}
    /// Shows loop number `loop` at `seconds` into it; odd yoyo loops run `backwards`.
    virtual void ApplyLoopPosition(int loop, double seconds, bool backwards) = 0;
    virtual bool AnimatesNested(const void*) const { return false; }
    virtual bool NestedTargetDead() const { return false; }

protected:
    float Eased(float k) const;
};

/// A tween between two values of type T through a getter and a setter.
template <typename T>
class ValueTweenCore : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Lerp = std::function<T(const T&, const T&, float)>;
    using Add = std::function<T(const T&, const T&)>;

    ValueTweenCore(Getter get, Setter set, T end, Lerp lerp, Add add)
        : _get(std::move(get)),
          _set(std::move(set)),
          _lerp(std::move(lerp)),
          _add(std::move(add)),
          _end(end) {}

    /// Sets a fixed start value instead of reading it at start-up.
    void From(T start) {
        _start = start;
        _hasFrom = true;
    }

    void Startup() override {
        if (!_hasFrom)
            _start = _get();
        if (relative && _add)
            _end = _add(_start, _end);
    }

    void ApplyLoopPosition(int, double seconds, bool backwards) override {
        float k = duration > 0.0f ? static_cast<float>(seconds / duration) : 1.0f;
        if (k > 1.0f)
            k = 1.0f;
        if (k < 0.0f)
            k = 0.0f;
        if (backwards)
            k = 1.0f - k;
        _set(_lerp(_start, _end, Eased(k)));
    }

private:
    Getter _get;
    Setter _set;
    Lerp _lerp;
    Add _add;
    T _start{};
    T _end;
    bool _hasFrom = false;
};

class SequenceCore : public TweenCore {
public:
    struct Item {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;  ///< null for a callback
        std::function<void()> callback;
        bool completedThisPass = false;
    };

    void Add(double at, std::shared_ptr<TweenCore> tween);
    void AddCallback(double at, std::function<void()> callback);
    double appendAt = 0.0;   ///< where the next Append starts
    double lastStart = 0.0;  ///< where the last appended tween started (for Join)

    void ApplyLoopPosition(int loop, double seconds, bool backwards) override;
    bool AnimatesNested(const void* target) const override;
    bool NestedTargetDead() const override;
    void KillNested();

private:
    std::vector<Item> _items;
    double _lastPosition = -1.0;
    int _lastLoop = -1;
};

}  // namespace Engine
