/*
 * Holds the running tweens in one list and moves them forward frame by frame. The factories go
 * through Adopt, which puts the core in the list; Update then advances it, ends it when it
 * finishes or its target dies, and sweeps out ended entries last. Between sweeps the list can hold
 * killed tweens and tweens nested in a sequence, so the queries and kills by target filter on
 * IsActive and nested. A nested tween is left to its sequence instead.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/Await.h"
#include "engine/ui/UiSystems.h"

namespace Engine {

namespace {

struct TweenManagerState {
    std::vector<std::shared_ptr<TweenCore>> active;
    float timeScale = 1.0f;
    Ease defaultEase = Ease::OutQuad;
};

TweenManagerState& State() {
    static TweenManagerState state;
    return state;
}

// Nested tweens go first, since Update and Kill pass over them and would leave them active after
// their sequence.
void EndTween(TweenCore& core) {
    if (auto* seq = dynamic_cast<SequenceCore*>(&core))
        seq->KillNested();
    core.FinishKill();
}

}  // namespace

float Tweens::TimeScale() {
    return State().timeScale;
}
void Tweens::SetTimeScale(float scale) {
    State().timeScale = scale < 0.0f ? 0.0f : scale;
}
Ease Tweens::DefaultEase() {
    return State().defaultEase;
}
void Tweens::SetDefaultEase(Ease ease) {
    State().defaultEase = ease;
}

Tween Tweens::Adopt(std::shared_ptr<TweenCore> core) {
    EnsureUiSystems();
    // The default ease is copied in now, so a later SetDefaultEase leaves existing tweens alone.
    core->ease = State().defaultEase;
    State().active.push_back(core);
    return Tween(std::move(core));
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
    return MakeValue<float>(
        std::move(getter), [set = std::move(setter)](const float& v) { set(v); }, end, duration,
        [](const float& a, const float& b, float k) { return a + (b - a) * k; },
        [](const float& a, const float& b) { return a + b; });
}

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    auto core = std::make_shared<ValueTweenCore<float>>(
        [from] { return from; },
        [on = std::move(onValue)](const float& v) {
            if (on)
                on(v);
        },
        to, [](const float& a, const float& b, float k) { return a + (b - a) * k; },
        [](const float& a, const float& b) { return a + b; });
    core->From(from);
    core->duration = duration > 0.0f ? duration : 0.0f;
    return Adopt(core);
}

// The duration is 0, so the delay makes up the whole wait and completion follows it.
Tween Tweens::DelayedCall(float seconds, std::function<void()> callback) {
    Tween tween = Value(0.0f, 1.0f, 0.0f, nullptr);
    tween.SetDelay(seconds).OnComplete(std::move(callback));
    return tween;
}

Sequence Tweens::CreateSequence() {
    auto core = std::make_shared<SequenceCore>();
    Adopt(core);
    // Must come after Adopt, which sets the default ease. With OutQuad left in place, the
    // sequence's own time would be bent on top of each child's ease.
    core->ease = Ease::Linear;
    return Sequence(core);
}

int Tweens::Kill(const void* target, bool complete) {
    int count = 0;
    // Copy: completing a tween may run callbacks that make or kill others.
    std::vector<std::shared_ptr<TweenCore>> current = State().active;
    for (const auto& core : current) {
        if (!core->IsActive() || core->nested || !core->Animates(target))
            continue;
        Tween(core).Kill(complete);
        ++count;
    }
    return count;
}

void Tweens::KillAll(bool complete) {
    std::vector<std::shared_ptr<TweenCore>> current;
    // Swapping leaves an empty list, so tweens made by callbacks gather there for the second pass,
    // which ends them without completing even when complete is true.
    current.swap(State().active);
    for (const auto& core : current) {
        if (core->IsActive() && !core->nested)
            Tween(core).Kill(complete);
    }
    // Callbacks may have made new tweens while killing; those die too.
    auto& active = State().active;
    while (!active.empty()) {
        current.clear();
        current.swap(active);
        for (const auto& core : current) {
            if (core->IsActive())
                EndTween(*core);
        }
    }
}

void Tweens::Clear() {
    for (const auto& core : State().active) {
        // Handles elsewhere may still hold the core, so it is marked killed and not merely
        // dropped.
        core->killed = true;
        core->onKill = nullptr;
    }
    State().active.clear();
}

Task<void> Tweens::WaitForCompletion(Tween tween) {
    // Named locals, not temporaries, inside the coroutine: GCC 12 can destroy a temporary
    // of a co_await expression twice.
    std::shared_ptr<TweenCore> core = tween.Core();
    if (!core || !core->IsActive())
        co_return;
    std::function<bool()> done = [core] { return !core->IsActive(); };
    WaitUntilAwaiter wait(std::move(done));
    co_await wait;
}

bool Tweens::IsTweening(const void* target) {
    for (const auto& core : State().active) {
        if (core->IsActive() && !core->nested && core->Animates(target))
            return true;
    }
    return false;
}

int Tweens::ActiveCount() {
    int count = 0;
    for (const auto& core : State().active)
        count += core->IsActive() && !core->nested ? 1 : 0;
    return count;
}

void Tweens::Update(float scaledDt, float unscaledDt) {
    auto& active = State().active;
    // Tweens made during this update start at the next one.
    const size_t count = active.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> core = active[i];
        if (!core->IsActive() || core->nested)
            continue;
        // Tested before paused, so a paused tween also ends when its target dies.
        if (core->TargetDead()) {
            EndTween(*core);
            continue;
        }
        if (core->paused)
            continue;
        // The global and own factors apply on either clock: a step of 0.02 at global 2 and own 1.5
        // advances 0.06 seconds.
        double dt = static_cast<double>(core->ignoreEngineTimeScale ? unscaledDt : scaledDt) *
                    State().timeScale * core->timeScale;
        if (core->Advance(dt))
            EndTween(*core);
    }
    // Erased after the loop, as erasing inside it would shift the indexes. Tweens that joined a
    // sequence leave here too, and from then on depend on that sequence.
    active.erase(std::remove_if(active.begin(), active.end(),
                                [](const std::shared_ptr<TweenCore>& c) {
                                    return !c->IsActive() || c->nested;
                                }),
                 active.end());
}

}  // namespace Engine
