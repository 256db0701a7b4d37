// The frame loop: one `Tick` runs every phase of a frame in a fixed order, and the drivers
// call Tick with a fixed step (headless) or the wall clock (window).
//
// Phases, in order:
//   FrameStart   clocks advance; a scene load in progress takes its step; then the
//                main-thread queue drains, in post order
//   Input        the presenter's window events (quit, focus, minimise), then pointer dispatch
//   Update       Start of new components, then Update of components in creation order
//   Tasks        task continuations and delayed calls due this frame, in creation order
//   Tweens, Animators, Navigation, Physics (step and trigger callbacks)
//   LateUpdate   LateUpdate of components, then follow cameras and canvas layout
//   Destruction  end-of-frame waits, then deferred destruction
//   Present      the presenter draws
//
// Engine systems plug in without touching the loop: `AddSystem(phase, callback, order)`.
// Within a phase callbacks run by ascending `order`, then registration order; the loop's own
// work in a phase is registered first at order 0, so use a negative order to run before it.
// A system added during a frame runs from the next frame; one removed (its Connection
// destroyed) does not run again. An exception from a callback is logged and the frame goes on.
//
//   Engine::Loop loop;
//   Engine::Connection c = loop.AddSystem(Engine::Phase::Tweens, [&] { tweens.Step(); });
//   loop.RunHeadless(600);
//
// One Loop exists at a time and is what GameObject::Create, Time and the wait helpers use.
// Headless stepping reads no clock and starts no thread.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Connection.h"
#include "engine/Signal.h"
#include "engine/TaskScheduler.h"
#include "engine/World.h"

namespace Engine {

enum class Phase : std::uint8_t {
    FrameStart,
    Input,
    Update,
    Tasks,
    Tweens,
    Animators,
    Navigation,
    Physics,
    LateUpdate,
    Destruction,
    Present,
};
inline constexpr std::size_t PHASE_COUNT = 11;
const char* PhaseName(Phase phase);

/// The clocks of the current frame.
struct FrameClock {
    /// Seconds of this frame, unscaled (what the driver stepped).
    float unscaledDeltaTime = 0.0f;
    /// unscaledDeltaTime × timeScale.
    float deltaTime = 0.0f;
    float timeScale = 1.0f;
    /// Sums of deltaTime and unscaledDeltaTime over every frame so far, in seconds.
    double time = 0.0;
    double unscaledTime = 0.0;
    /// Frames started so far; 1 during the first frame.
    std::int64_t frameCount = 0;
};

class Loop {
public:
    /// The headless step: 1/60 s.
    static constexpr float FIXED_DELTA_TIME = 1.0f / 60.0f;
    /// The wall-clock driver never steps more than this (a stall must not fast-forward).
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;

    Loop();
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    static Loop* Current();

    /// Runs one frame of `unscaledDeltaTime` seconds.
    void Tick(float unscaledDeltaTime = FIXED_DELTA_TIME);
    /// Steps FIXED_DELTA_TIME per frame, without sleeping, for `maxFrames` frames (negative:
    /// no limit) or until quit is requested. Returns the frames run.
    int RunHeadless(int maxFrames);
    /// Steps by the wall clock, holding the target frame rate, until `maxFrames` frames
    /// (negative: no limit) or a quit request. Returns the frames run.
    int RunWallClock(int maxFrames = -1);

    [[nodiscard]] Connection AddSystem(Phase phase, std::function<void()> callback, int order = 0,
                                       std::string name = {});
    /// The phase running now; meaningful while IsInFrame().
    Phase CurrentPhase() const { return _phase; }
    bool IsInFrame() const { return _inFrame; }

    const FrameClock& Clock() const { return _clock; }
    /// Scales engine time from the next frame on; 0 freezes it. Negative values are refused.
    void SetTimeScale(float scale);

    /// Frames per second the wall-clock driver holds; 0 or less: as fast as possible.
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    int TargetFrameRate() const { return _targetFrameRate; }
    /// Display refreshes per frame in a window (0: do not wait for the display); kept for the
    /// presenter, the headless run ignores it.
    void SetVSyncCount(int count) { _vSyncCount = count; }
    int VSyncCount() const { return _vSyncCount; }
    /// Seconds of no input before the device screen may sleep; -1 never sleeps, -2 leaves it to
    /// the system. A desktop has no such setting, so it is only kept.
    void SetSleepTimeout(int seconds) { _sleepTimeout = seconds; }
    int SleepTimeout() const { return _sleepTimeout; }

    /// Asks the drivers to stop after the current frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const;
    /// Async-signal-safe and thread-safe: for SIGINT/SIGTERM handlers.
    static void RequestQuitFromSignal() noexcept;

    void DispatchApplicationPause(bool paused);
    void DispatchApplicationFocus(bool focused);
    /// OnApplicationQuit to every active component, then the Quitting signal; once only.
    void DispatchApplicationQuit();
    /// Raised after the components' OnApplicationQuit.
    Signal<>& Quitting() { return _quitting; }
    /// Quit dispatch, then every task cancelled and every object destroyed.
    void Shutdown();

    World& GetWorld() { return _world; }
    TaskScheduler& Scheduler() { return _scheduler; }

private:
    struct System {
        int order = 0;
        std::uint64_t seq = 0;
        std::shared_ptr<Detail::ConnectionSlot> slot;
        std::function<void()> callback;
        std::string name;
        Phase phase = Phase::FrameStart;
    };

    void AddBuiltIn(Phase phase, std::function<void()> callback, std::string name);
    void MergePendingSystems();
    void RunPhase(Phase phase);

    // The scheduler outlives the world: objects dying cancel tasks that wait on it.
    TaskScheduler _scheduler;
    World _world;
    FrameClock _clock;
    std::array<std::vector<System>, PHASE_COUNT> _systems;
    std::vector<System> _pendingSystems;
    std::vector<std::shared_ptr<Detail::ConnectionSlot>> _builtIn;
    std::uint64_t _nextSystemSeq = 1;
    Phase _phase = Phase::FrameStart;
    bool _inFrame = false;
    bool _quitRequested = false;
    bool _quitDispatched = false;
    bool _shutDown = false;
    int _targetFrameRate = 60;
    int _vSyncCount = 0;
    int _sleepTimeout = -2;
    Signal<> _quitting;
};

}  // namespace Engine
