// What a task can wait for. Each helper is awaited inside an Engine::Task coroutine and is
// resumed by the loop's task phase; a frame destroyed while waiting leaves nothing behind.
//
//   co_await Engine::NextFrame();
//   co_await Engine::Delay(500);                        // half a second of engine time
//   co_await Engine::WaitForGameSeconds(0.5f);          // half a second of game time
//   co_await Engine::WaitUntil([&] { return IsReady(); });
//   co_await Engine::WhenAll(std::move(loads));
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Task.h"
#include "engine/TaskScheduler.h"

namespace Engine {

namespace Detail {

bool NoSchedulerForWait(const char* what);

class SchedulerWait {
public:
    SchedulerWait() = default;
    // Moving is for handing a wait around before it is awaited.
    SchedulerWait(SchedulerWait&& other) noexcept
        : _entry(std::exchange(other._entry, {})), _epoch(other._epoch) {}
    SchedulerWait& operator=(SchedulerWait&&) = delete;
    ~SchedulerWait() {
        if (_entry && TaskScheduler::IsCurrentEpoch(_epoch))
            TaskScheduler::Current()->Remove(_entry);
    }

protected:
    void Registered(TaskScheduler& s, TaskScheduler::EntryId entry) {
        _epoch = s.Epoch();
        _entry = entry;
    }
    void Resumed() { _entry = {}; }

private:
    TaskScheduler::EntryId _entry;
    std::uint64_t _epoch = 0;
};

}  // namespace Detail

/// Waits for the next frame's task phase.
class NextFrameAwaiter : Detail::SchedulerWait {
public:
    bool await_ready() const { return Detail::NoSchedulerForWait("NextFrame"); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> frame) {
        Detail::RequireEnginePromise<P>();
        TaskScheduler& s = *TaskScheduler::Current();
        Registered(s, s.ResumeNextFrame(frame, &frame.promise()));
    }
    void await_resume() { Resumed(); }
};

/// Waits for a span of engine, unscaled or game time. Zero or less waits for the next frame.
class DelayAwaiter : Detail::SchedulerWait {
public:
    DelayAwaiter(double seconds, TimeKind kind) : _seconds(seconds), _kind(kind) {}
    bool await_ready() const { return Detail::NoSchedulerForWait("Delay"); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> frame) {
        Detail::RequireEnginePromise<P>();
        TaskScheduler& s = *TaskScheduler::Current();
        if (_seconds > 0.0) {
            Registered(s, s.ResumeAt(_kind, s.Now(_kind) + _seconds, frame, &frame.promise()));
        } else {
            Registered(s, s.ResumeNextFrame(frame, &frame.promise()));
        }
    }
    void await_resume() { Resumed(); }

private:
    double _seconds;
    TimeKind _kind;
};

/// Waits until a predicate holds. It is checked at once (true: no wait at all), then once per
/// task phase. An exception from the predicate is rethrown into the waiting task.
class WaitUntilAwaiter : Detail::SchedulerWait {
public:
    explicit WaitUntilAwaiter(std::function<bool()> predicate) : _predicate(std::move(predicate)) {}
    bool await_ready() {
        try {
            if (_predicate())
                return true;
        } catch (...) {
            _error = std::current_exception();
            return true;
        }
        return Detail::NoSchedulerForWait("WaitUntil");
    }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> frame) {
        Detail::RequireEnginePromise<P>();
        TaskScheduler& s = *TaskScheduler::Current();
        Registered(s, s.ResumeWhen(&_predicate, &_error, frame, &frame.promise()));
    }
    void await_resume() {
        Resumed();
        if (_error)
            std::rethrow_exception(_error);
    }

private:
    std::function<bool()> _predicate;
    std::exception_ptr _error;
};

/// Waits for the end of the current frame: after LateUpdate, before deferred destruction.
class EndOfFrameAwaiter : Detail::SchedulerWait {
public:
    bool await_ready() const { return Detail::NoSchedulerForWait("EndOfFrame"); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> frame) {
        Detail::RequireEnginePromise<P>();
        TaskScheduler& s = *TaskScheduler::Current();
        Registered(s, s.ResumeAtEndOfFrame(frame, &frame.promise()));
    }
    void await_resume() { Resumed(); }
};

inline NextFrameAwaiter NextFrame() {
    return {};
}
/// `milliseconds` of engine time: scaled by Time::TimeScale, so 0 freezes it.
inline DelayAwaiter Delay(int milliseconds) {
    return {milliseconds / 1000.0, TimeKind::Scaled};
}
/// `milliseconds` of unscaled time: goes on while Time::TimeScale is 0.
inline DelayAwaiter DelayUnscaled(int milliseconds) {
    return {milliseconds / 1000.0, TimeKind::Unscaled};
}
/// `seconds` of engine time (scaled).
inline DelayAwaiter WaitForSeconds(float seconds) {
    return {seconds, TimeKind::Scaled};
}
/// `seconds` of unscaled time.
inline DelayAwaiter WaitForSecondsRealtime(float seconds) {
    return {seconds, TimeKind::Unscaled};
}
/// `seconds` of game time: follows the game speed (0 holds it, 0.2 slows it) and the pause of
/// the game's update loop, which advances this clock (engine/Time.h). Skill delays, buff
/// lifetimes, a unit's invincibility.
inline DelayAwaiter WaitForGameSeconds(float seconds) {
    return {seconds, TimeKind::Game};
}
namespace Detail {
template <typename F>
constexpr void RequireSafePredicate() {
    // GCC 12 destroys a lambda temporary of a co_await operand twice. Captures that do nothing
    // when destroyed (references, pointers, numbers) survive that; a shared_ptr or a string
    // would be freed twice. Name such a predicate first and pass the variable.
    static_assert(
        std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
        "WaitUntil/WaitWhile: a temporary predicate may capture only references, "
        "pointers and plain values; name it first to capture more");
}
}  // namespace Detail

/// Waits until `predicate()` is true; checked at once, then once per task phase.
template <typename F>
requires std::is_invocable_r_v<bool, F&> WaitUntilAwaiter WaitUntil(F&& predicate) {
    Detail::RequireSafePredicate<F>();
    return WaitUntilAwaiter(std::function<bool()>(std::forward<F>(predicate)));
}
/// Waits while `predicate()` is true.
template <typename F>
requires std::is_invocable_r_v<bool, F&> WaitUntilAwaiter WaitWhile(F&& predicate) {
    Detail::RequireSafePredicate<F>();
    return WaitUntilAwaiter(
        [p = std::function<bool()>(std::forward<F>(predicate))] { return !p(); });
}
inline EndOfFrameAwaiter EndOfFrame() {
    return {};
}

/// A task that is already finished.
inline Task<void> CompletedTask() {
    co_return;
}
template <typename T>
Task<std::decay_t<T>> FromResult(T value) {
    co_return std::move(value);
}
/// A task that is already finished with the given fault; awaiting it rethrows.
inline Task<void> FromException(std::exception_ptr error) {
    std::rethrow_exception(error);
    co_return;
}

/// Finishes when every task has finished. All are waited for even when one faults; the
/// first fault (in argument order) is then rethrown.
inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

/// The results in argument order.
template <typename T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            (void)co_await t;
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& t : tasks)
        results.push_back(std::move(t.GetResult()));
    co_return results;
}

template <typename... Ts>
requires(sizeof...(Ts) > 0 && (std::is_void_v<Ts> && ...)) Task<void> WhenAll(Task<Ts>... tasks) {
    std::vector<Task<void>> all;
    all.reserve(sizeof...(Ts));
    (all.push_back(std::move(tasks)), ...);
    return WhenAll(std::move(all));
}

}  // namespace Engine
