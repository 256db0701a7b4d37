/*
 * Drives each frame as a walk over per-phase lists of callbacks. The loop's own work and systems
 * from AddSystem enter one pending list, and Tick merges it into the sorted phase lists before
 * running them, so no list changes while it is being walked. Tick then advances the clocks, passes
 * them to the scheduler, runs the phases in enum order and sweeps out disconnected systems. The
 * two drivers differ in the step they pass to Tick and in whether they sleep.
 */
#include "engine/Loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace Engine {
namespace {

Loop* g_loop = nullptr;
// Shared by the whole process, since a signal handler has no loop to reach. Once set, every loop
// reads as asked to quit.
std::atomic<bool> g_signalQuit{false};
static_assert(std::atomic<bool>::is_always_lock_free, "signal handlers need a lock-free flag");

// Indexed by the Phase value, so the order must follow the enum.
constexpr const char* PHASE_NAMES[PHASE_COUNT] = {
    "FrameStart", "Input",   "Update",     "Tasks",       "Tweens",  "Animators",
    "Navigation", "Physics", "LateUpdate", "Destruction", "Present",
};

}  // namespace

const char* PhaseName(Phase phase) {
    return PHASE_NAMES[static_cast<std::size_t>(phase)];
}

Loop::Loop() {
    if (g_loop != nullptr)
        Log::Error("[ Loop ] A second loop replaces the current one");
    g_loop = this;
    // Built-ins take sequence numbers in call order. The scene step gets 1 and the queue drain 2,
    // which is what sorts them at FrameStart, where both have order 0.
    AddBuiltIn(
        Phase::FrameStart, [this] { _world.RunSceneStep(_clock.frameCount); }, "scenes");
    // Work handed over by other threads runs at the start of the frame, after the scene step
    // (so it sees the scene that frame will update) and before any input or update.
    MainThreadQueue::Main().BindToCurrentThread();
    AddBuiltIn(
        Phase::FrameStart, [] { MainThreadQueue::Main().Drain(); }, "main-thread queue");
    AddBuiltIn(
        Phase::Update, [this] { _world.RunUpdate(); }, "components");
    AddBuiltIn(
        Phase::Tasks, [this] { _scheduler.RunTasks(); }, "tasks");
    AddBuiltIn(
        Phase::LateUpdate, [this] { _world.RunLateUpdate(); }, "components");
    AddBuiltIn(
        Phase::Destruction,
        [this] {
            // Waits resume first, while objects due for destruction this frame still exist.
            _scheduler.RunEndOfFrame();
            _world.RunDestruction();
        },
        "destruction");
    MergePendingSystems();
}

Loop::~Loop() {
    // Forgotten tasks go first: they may point at objects that are about to die.
    _scheduler.DetachedScope().Cancel();
    Detail::FlushKilledFrames();
    _world.DestroyAll();
    // Dying objects can cancel more tasks, so the frames killed by DestroyAll need a second flush.
    Detail::FlushKilledFrames();
    // A newer loop may have taken over the pointer; it must not be cleared then.
    if (g_loop == this)
        g_loop = nullptr;
}

Loop* Loop::Current() {
    return g_loop;
}

// Hands out no Connection, so callers have no means to disconnect the loop's own work.
void Loop::AddBuiltIn(Phase phase, std::function<void()> callback, std::string name) {
    auto slot = std::make_shared<Detail::ConnectionSlot>();
    _builtIn.push_back(slot);
    _pendingSystems.push_back(
        {0, _nextSystemSeq++, slot, std::move(callback), std::move(name), phase});
}

Connection Loop::AddSystem(Phase phase, std::function<void()> callback, int order,
                           std::string name) {
    auto slot = std::make_shared<Detail::ConnectionSlot>();
    // Taken before the slot is moved away. The Connection holds only this weak reference, so it
    // does not keep the slot alive once the system is erased.
    std::weak_ptr<Detail::ConnectionSlot> weak = slot;
    _pendingSystems.push_back(
        {order, _nextSystemSeq++, std::move(slot), std::move(callback), std::move(name), phase});
    return Connection(std::move(weak));
}

void Loop::MergePendingSystems() {
    if (_pendingSystems.empty())
        return;
    for (System& s : _pendingSystems) {
        auto& list = _systems[static_cast<std::size_t>(s.phase)];
        // Keeps the list sorted by order, then sequence. With (0, 1) and (5, 7) present, a new (0,
        // 9) goes between them.
        auto at =
            std::upper_bound(list.begin(), list.end(), s, [](const System& a, const System& b) {
                return a.order < b.order || (a.order == b.order && a.seq < b.seq);
            });
        list.insert(at, std::move(s));
    }
    _pendingSystems.clear();
}

void Loop::RunPhase(Phase phase) {
    _phase = phase;
    auto& list = _systems[static_cast<std::size_t>(phase)];
    // Callbacks may add or disconnect systems here: additions go to the pending list, and
    // disconnected entries stay in place until Tick sweeps them, so the iteration stays valid.
    for (System& s : list) {
        if (!s.slot->connected)
            continue;
        // The try wraps a single callback, so one failure does not stop the rest of the phase.
        try {
            s.callback();
        } catch (const std::exception& e) {
            Log::Exception(std::string("[ Loop ] System '") + s.name + "' in " + PhaseName(phase) +
                           " failed: " + e.what());
        } catch (...) {
            Log::Exception(std::string("[ Loop ] System '") + s.name + "' in " + PhaseName(phase) +
                           " failed: unknown exception");
        }
    }
}

void Loop::Tick(float unscaledDeltaTime) {
    if (_inFrame) {
        Log::Error("[ Loop ] Tick called from inside a frame; ignored");
        return;
    }
    if (_shutDown)
        return;
    // The negated test also catches NaN, which fails every comparison. A bad step becomes 0: the
    // frame still runs and is counted, but time stands still.
    if (!(unscaledDeltaTime >= 0.0f) || std::isinf(unscaledDeltaTime))
        unscaledDeltaTime = 0.0f;
    _inFrame = true;
    // Systems added during the previous frame join here, before the first phase.
    MergePendingSystems();

    ++_clock.frameCount;
    _clock.unscaledDeltaTime = unscaledDeltaTime;
    // A step of 1/60 s at scale 0.5 gives a deltaTime of 1/120 s, while the unscaled clock still
    // gains 1/60 s.
    _clock.deltaTime = unscaledDeltaTime * _clock.timeScale;
    _clock.time += static_cast<double>(_clock.deltaTime);
    _clock.unscaledTime += static_cast<double>(unscaledDeltaTime);
    // Must precede the phases, so that tasks run this frame see this frame's clocks.
    _scheduler.SetClock(_clock.frameCount, _clock.time, _clock.unscaledTime);

    for (std::size_t p = 0; p < PHASE_COUNT; ++p)
        RunPhase(static_cast<Phase>(p));

    // Erasing is left until no phase is iterating the lists.
    for (auto& list : _systems) {
        std::erase_if(list, [](const System& s) { return !s.slot->connected; });
    }
    Detail::FlushKilledFrames();
    _phase = Phase::FrameStart;
    _inFrame = false;
}

void Loop::SetTimeScale(float scale) {
    // NaN is refused along with negative and infinite values. Tick computes deltaTime before the
    // phases run, so a change made inside a frame leaves that frame's step alone.
    if (!(scale >= 0.0f) || std::isinf(scale)) {
        Log::Error("[ Time ] TimeScale must be a finite value of 0 or more; kept " +
                   std::to_string(_clock.timeScale));
        return;
    }
    _clock.timeScale = scale;
}

bool Loop::IsQuitRequested() const {
    // Relaxed order is enough because the flag stands alone and publishes no other data.
    return _quitRequested || g_signalQuit.load(std::memory_order_relaxed);
}

void Loop::RequestQuitFromSignal() noexcept {
    g_signalQuit.store(true, std::memory_order_relaxed);
}

int Loop::RunHeadless(int maxFrames) {
    int frames = 0;
    // Quit is checked before each frame, so a request already made, or a maxFrames of 0, runs
    // none.
    while ((maxFrames < 0 || frames < maxFrames) && !IsQuitRequested()) {
        Tick(FIXED_DELTA_TIME);
        ++frames;
    }
    return frames;
}

int Loop::RunWallClock(int maxFrames) {
    using Clock = std::chrono::steady_clock;
    int frames = 0;
    Clock::time_point last = Clock::now();
    bool first = true;
    while ((maxFrames < 0 || frames < maxFrames) && !IsQuitRequested()) {
        Clock::time_point start = Clock::now();
        // The first frame has no earlier start to measure from, so it takes the fixed step.
        float dt = first ? FIXED_DELTA_TIME : std::chrono::duration<float>(start - last).count();
        first = false;
        last = start;
        // After a 2 s stall the frame steps only 1/3 s; the rest is dropped, not made up later.
        Tick(std::clamp(dt, 0.0f, MAXIMUM_DELTA_TIME));
        ++frames;
        if (_targetFrameRate > 0) {
            auto frame = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / _targetFrameRate));
            // The deadline counts from the frame's start, so work time is included: at 60 fps, 10
            // ms of work leaves about 6.7 ms of sleep. A frame that overran does not sleep.
            std::this_thread::sleep_until(start + frame);
        }
    }
    return frames;
}

void Loop::DispatchApplicationPause(bool paused) {
    _world.DispatchPause(paused);
}

void Loop::DispatchApplicationFocus(bool focused) {
    _world.DispatchFocus(focused);
}

void Loop::DispatchApplicationQuit() {
    if (_quitDispatched)
        return;
    // Set before dispatching, so a handler that asks for quit dispatch again returns at once.
    _quitDispatched = true;
    _world.DispatchQuit();
    try {
        _quitting.Raise();
    } catch (const std::exception& e) {
        Log::Exception(std::string("[ Loop ] A quitting handler failed: ") + e.what());
    }
}

void Loop::Shutdown() {
    if (_shutDown)
        return;
    // Quit handlers run while tasks and objects still exist; teardown follows.
    DispatchApplicationQuit();
    _shutDown = true;
    _scheduler.DetachedScope().Cancel();
    Detail::FlushKilledFrames();
    _world.DestroyAll();
    Detail::FlushKilledFrames();
}

}  // namespace Engine
