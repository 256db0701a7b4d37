/*
 * Plays tweens along two paths that meet in GotoElapsed: Advance adds frame time to a tween, while
 * a sequence places its children at absolute positions through GotoTimeline. GotoElapsed turns
 * total seconds into a loop number and a position in that loop, which ApplyLoopPosition then
 * shows. Startup reads the start values once, just before the first position is shown, so the
 * settings it or the timeline rests on can be changed only until then. OnUpdate, OnComplete and
 * OnKill callbacks may change or kill the very tween that runs them, so each is called through a
 * local function object.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Accumulated float frame times land a hair short of round durations (9 x 1/60 vs 0.15 s).
constexpr double TIME_EPSILON = 1e-6;
}  // namespace

// ---- Tween handle ----

bool Tween::IsActive() const {
    return _core && _core->IsActive();
}
bool Tween::IsComplete() const {
    return _core && _core->complete;
}
bool Tween::IsPlaying() const {
    return IsActive() && !_core->paused;
}
float Tween::Duration() const {
    return _core ? _core->duration : 0.0f;
}
float Tween::Elapsed() const {
    return _core ? static_cast<float>(_core->elapsed) : 0.0f;
}

Tween& Tween::SetEase(Ease ease) {
    if (_core) {
        _core->ease = ease;
        _core->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    // The lambda holds its own copy of the curve, so the caller's may go away while the tween
    // runs.
    return SetEase(EaseFunction([curve](float t) { return curve.Evaluate(t); }));
}

Tween& Tween::SetEase(EaseFunction function) {
    if (_core) {
        _core->ease = Ease::Custom;
        _core->customEase = std::move(function);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Ignored once started: a new loop count in mid-play would move the end that the elapsed time
    // is measured against.
    if (_core && !_core->started) {
        _core->loops = loops == 0 ? 1 : loops;
        _core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (_core && !_core->started)
        _core->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreEngineTimeScale) {
    if (_core)
        _core->ignoreEngineTimeScale = ignoreEngineTimeScale;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Startup is where the offset is added to the end value, so the flag has no effect after it.
    if (_core && !_core->started)
        _core->relative = relative;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    if (_core)
        _core->timeScale = std::max(0.0f, scale);
    return *this;
}

Tween& Tween::SetId(const void* target) {
    if (_core)
        _core->targetId = target;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_core)
        _core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (_core)
        _core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (_core)
        _core->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!IsActive())
        return;
    if (complete) {
        Complete();
        return;
    }
    // Children go first, so their OnKill callbacks run before the sequence's own.
    if (auto* seq = dynamic_cast<SequenceCore*>(_core.get()))
        seq->KillNested();
    _core->FinishKill();
}

void Tween::Complete() {
    if (!IsActive())
        return;
    // A callback may reassign or drop this handle; the local pointer keeps the core alive until
    // FinishKill has run.
    std::shared_ptr<TweenCore> keep = _core;
    if (!keep->started) {
        keep->started = true;
        keep->Startup();
    }
    double full = keep->FullDuration();
    keep->GotoElapsed(full < 0 ? keep->duration : full);
    // Set before the callback, so a Kill or Complete called from inside it finds the tween
    // inactive and returns.
    keep->complete = true;
    if (keep->onComplete) {
        auto callback = keep->onComplete;
        callback();
    }
    keep->FinishKill();
}

void Tween::Pause() {
    if (_core)
        _core->paused = true;
}

void Tween::Play() {
    if (_core)
        _core->paused = false;
}

// ---- TweenCore ----

double TweenCore::FullDuration() const {
    if (loops < 0)
        return -1.0;
    return static_cast<double>(duration) * loops;
}

double TweenCore::TimelineDuration() const {
    double full = FullDuration();
    // A sequence needs a finite length for each child. Example: delay 0.2 and three loops of 0.5 s
    // give 1.7 s; endless loops would give 0.7 s.
    if (full < 0)
        full = duration;
    return delay + full;
}

float TweenCore::Eased(float k) const {
    if (ease == Ease::Custom)
        return customEase ? customEase(k) : k;
    return EaseValue(ease, k);
}

bool TweenCore::Animates(const void* target) const {
    // targetId and ownerId are null by default, so a null target would otherwise match every tween
    // without an identity.
    if (target == nullptr)
        return false;
    return targetId == target || ownerId == target || AnimatesNested(target);
}

void TweenCore::FinishKill() {
    if (killed)
        return;
    // Set before the callback so that a nested call returns at once and OnKill runs a single time.
    killed = true;
    if (onKill) {
        auto callback = std::move(onKill);
        onKill = nullptr;
        callback();
    }
}

void TweenCore::GotoElapsed(double seconds) {
    double full = FullDuration();
    // An endless tween has a full duration of -1 and so is never done here.
    bool done = full >= 0 && seconds >= full - TIME_EPSILON;
    int loop = 0;
    double position = 0.0;
    if (done) {
        // The end belongs to the last loop, not to the start of one after it. With two yoyo loops
        // this is loop 1 at its full duration, played backwards, so the value finishes where it
        // began.
        loop = std::max(loops, 1) - 1;
        position = duration;
    } else if (duration > 0.0f) {
        loop = static_cast<int>(std::floor(seconds / duration));
        position = seconds - static_cast<double>(loop) * duration;
        // Land on a loop's end rather than a hair into the next one.
        if (duration - position < TIME_EPSILON && (loops < 0 || loop + 1 < loops)) {
            position = duration;
        }
    }
    bool backwards = loopType == LoopType::Yoyo && (loop % 2) == 1;
    ApplyLoopPosition(loop, position, backwards);
}

void TweenCore::GotoTimeline(double seconds, bool /*forward*/) {
    if (seconds < delay - TIME_EPSILON) {
        // A tween that has not started is left alone, so its start value is not read before its
        // delay is over; one that has is put back on its start value.
        if (started)
            GotoElapsed(0.0);
        return;
    }
    if (!started) {
        started = true;
        Startup();
    }
    elapsed = std::max(0.0, seconds - delay);
    GotoElapsed(elapsed);
}

bool TweenCore::Advance(double dt) {
    if (!IsActive() || paused)
        return complete;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay - TIME_EPSILON)
            return false;
        // The part of the frame beyond the delay goes into the first loop: a delay of 0.1 s with
        // frames of 0.06 s leaves 0.02 s on the second frame.
        dt = delayElapsed - delay;
        delayElapsed = delay;
    }
    if (!started) {
        started = true;
        Startup();
    }
    elapsed += dt;
    GotoElapsed(elapsed);
    // A sequence kills itself in GotoElapsed when a target is gone, and must then reach neither
    // OnUpdate nor OnComplete. The same test after OnUpdate also covers a callback that called
    // Complete, which ends in FinishKill.
    if (killed)
        return false;
    if (onUpdate) {
        auto callback = onUpdate;
        callback();
        if (killed)
            return false;
    }
    double full = FullDuration();
    if (full >= 0 && elapsed >= full - TIME_EPSILON) {
        complete = true;
        if (onComplete) {
            auto callback = onComplete;
            callback();
        }
        return true;
    }
    return false;
}

// ---- Sequence ----

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

// Yields null once the sequence has started or ended, which turns every building call into a no-op
// from then on. The cast relies on the constructor taking only a SequenceCore.
SequenceCore* Sequence::Seq() const {
    auto* seq = static_cast<SequenceCore*>(Core().get());
    return seq && !seq->started && seq->IsActive() ? seq : nullptr;
}

Sequence& Sequence::Append(Tween tween) {
    if (auto* seq = Seq(); seq && tween.Core()) {
        seq->lastStart = seq->appendAt;
        seq->Add(seq->appendAt, tween.Core());
        // The child's length is read now, so set its delay and loops before adding it; later
        // changes do not move what follows.
        seq->appendAt = seq->lastStart + tween.Core()->TimelineDuration();
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (auto* seq = Seq(); seq && tween.Core()) {
        seq->Add(seq->lastStart, tween.Core());
        // Only a longer child pushes the append point: after a 1 s Append, joining 3 s makes the
        // next Append start at 3, while joining 0.5 s leaves it at 1.
        seq->appendAt = std::max(seq->appendAt, seq->lastStart + tween.Core()->TimelineDuration());
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (auto* seq = Seq(); seq && tween.Core())
        seq->Add(std::max(0.0f, atSeconds), tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* seq = Seq()) {
        seq->appendAt += std::max(0.0f, seconds);
        // Lengthens the sequence itself, so an interval at the very end still delays completion.
        seq->duration = std::max(seq->duration, static_cast<float>(seq->appendAt));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* seq = Seq())
        seq->AddCallback(seq->appendAt, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto* seq = Seq())
        seq->AddCallback(std::max(0.0f, atSeconds), std::move(callback));
    return *this;
}

void SequenceCore::Add(double at, std::shared_ptr<TweenCore> tween) {
    // A tween has at most one parent, and a sequence cannot hold itself, which would make its
    // length and its searches recurse without end.
    if (!tween->IsActive() || tween->nested || tween.get() == this)
        return;
    tween->nested = true;
    if (tween->loops < 0)
        tween->loops = 1;
    duration = std::max(duration, static_cast<float>(at + tween->TimelineDuration()));
    _items.push_back({at, std::move(tween), nullptr, false});
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
    // Stretches the timeline to reach a callback placed past the last tween, so that playback gets
    // there.
    duration = std::max(duration, static_cast<float>(at));
    _items.push_back({at, nullptr, std::move(callback), false});
}

bool SequenceCore::AnimatesNested(const void* target) const {
    for (const Item& item : _items) {
        if (item.tween && item.tween->Animates(target))
            return true;
    }
    return false;
}

bool SequenceCore::NestedTargetDead() const {
    for (const Item& item : _items) {
        // Killed children are skipped in playback, so their lost targets must not bring the whole
        // sequence down.
        if (item.tween && !item.tween->killed && item.tween->TargetDead())
            return true;
    }
    return false;
}

void SequenceCore::KillNested() {
    for (Item& item : _items) {
        if (item.tween && item.tween->IsActive())
            item.tween->FinishKill();
    }
}

void SequenceCore::ApplyLoopPosition(int loop, double seconds, bool backwards) {
    // On a backwards pass the time line is mirrored: 0.5 s into an odd yoyo loop of a 2 s sequence
    // is position 1.5.
    double p = backwards ? duration - seconds : seconds;
    if (loop != _lastLoop) {
        // A new pass: callbacks may fire again, and a restarted pass rewinds what ran before.
        if (_lastLoop >= 0 && !backwards) {
            // Rewinds last to first so that the earliest tween on a shared value has the final
            // word. With 0 to 1 followed by 1 to 2, the second sets 1 and then the first sets 0.
            for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
                if (it->tween && it->tween->started && !it->tween->killed) {
                    it->tween->GotoTimeline(0.0, false);
                }
            }
        }
        for (Item& item : _items)
            item.completedThisPass = false;
        // Starting below zero lets a callback placed at 0 pass the strict comparison with the
        // previous position.
        _lastPosition = backwards ? duration + 1.0 : -1.0;
        _lastLoop = loop;
    }
    double previous = _lastPosition;
    _lastPosition = p;
    for (size_t i = 0; i < _items.size(); ++i) {
        if (killed)
            return;
        Item& item = _items[i];
        if (!item.tween) {
            // Callbacks fire on forward passes only, once per pass.
            if (!backwards && item.at > previous && item.at <= p + TIME_EPSILON &&
                !item.completedThisPass) {
                item.completedThisPass = true;
                auto callback = item.callback;
                if (callback)
                    callback();
            }
            continue;
        }
        std::shared_ptr<TweenCore> tween = item.tween;
        if (tween->killed)
            continue;
        if (tween->TargetDead()) {
            // A sequence does not go on without one of its targets.
            KillNested();
            FinishKill();
            return;
        }
        double local = p - item.at;
        if (local < 0.0) {
            if (tween->started)
                tween->GotoTimeline(0.0, !backwards);
            continue;
        }
        double length = tween->TimelineDuration();
        // A child past its end is held there every frame. Items run in the order they were added,
        // so of two started tweens on one value the later added one wins.
        if (local > length)
            local = length;
        tween->GotoTimeline(local, !backwards);
        if (tween->killed)
            continue;
        if (tween->started && tween->onUpdate && !item.completedThisPass) {
            auto callback = tween->onUpdate;
            callback();
        }
        if (!backwards && local >= length - TIME_EPSILON && !item.completedThisPass &&
            tween->started) {
            // Only this per-pass flag is set, not the child's own complete, so the child stays
            // active and can play again in the next loop.
            item.completedThisPass = true;
            if (tween->onComplete) {
                auto callback = tween->onComplete;
                callback();
            }
        }
    }
}

}  // namespace Engine
