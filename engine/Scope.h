// Owns tasks and delayed calls and cancels them when it ends: a battle, a screen, a game
// object. Cancelling destroys each suspended task, so no code after its current await runs.
//
//   class BattleScreen : public Engine::Component {
//       Engine::Scope _battle;                       // everything started here dies with it
//       void Start() override { _battle.Run(RunWaves()); }
//   };
//
// A task that cancels its own scope finishes the step it is in and is never resumed.
// Not copyable or movable: tasks point back at it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Task.h"

namespace Engine {

class TaskScheduler;
enum class TimeKind;

class Scope {
public:
    Scope() = default;
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Takes ownership of a running task. A finished one is dropped at once (its fault, if
    /// any, logged). `name` lets `CancelTasks(name)` find it.
    template <typename T>
    void Run(Task<T> task, std::string name = {}) {
        if (!task._handle)
            return;
        auto h = std::exchange(task._handle, {});
        Detail::AdoptRoot(*this, h.promise(), std::move(name));
    }

    /// Calls `call` after `seconds` of engine time (scaled by Time::TimeScale); 0 or less
    /// means the next frame. Runs in the task phase, in order of due frame then creation.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    /// Same on unscaled time: runs while the game is paused by TimeScale 0.
    void InvokeUnscaled(std::string name, float seconds, std::function<void()> call);
    /// Same on game time: follows the game speed (0 holds it, 0.2 slows it) and the pause of
    /// the game's update loop. A unit's 0.5 s of invincibility, a skill's delay.
    void InvokeGameTime(std::string name, float seconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvokes();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const { return CallScheduler() != nullptr; }

    void CancelTasks(std::string_view name);
    void CancelTasks();
    bool IsRunning(std::string_view name) const;
    int TaskCount() const;

    /// Cancels every task and delayed call. The scope stays usable.
    void Cancel();

    /// The scope of forgotten tasks: the loop's own (cancelled when it shuts down).
    static Scope& Detached();

private:
    friend class TaskScheduler;
    friend std::coroutine_handle<> Detail::FinishFrame(Detail::PromiseBase&) noexcept;
    friend void Detail::AdoptRoot(Scope&, Detail::PromiseBase&, std::string);

    void AddCall(TimeKind clock, std::string name, float seconds, std::function<void()> call);
    void LinkRoot(Detail::PromiseBase& p);
    void UnlinkRoot(Detail::PromiseBase& p);
    TaskScheduler* CallScheduler() const;

    Detail::PromiseBase* _firstRoot = nullptr;
    Detail::PromiseBase* _lastRoot = nullptr;
    std::uint32_t _firstCall = 0;  // scheduler entry, 0 = none
    std::uint64_t _callEpoch = 0;  // which scheduler the calls live in
};

}  // namespace Engine
