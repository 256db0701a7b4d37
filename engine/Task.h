// An awaitable unit of asynchronous game logic: a C++20 coroutine that the frame loop resumes.
//
//   Engine::Task<int> CountDown(int n) {
//       while (n > 0) { co_await Engine::Delay(1000); --n; }
//       co_return 42;
//   }
//   _scope.Run(CountDown(3));         // owned: cancelled with the scope
//   CountDown(3).Forget();            // detached: runs to the end, a fault is logged
//
// Rules, in the order they usually matter:
// - A task starts at once when called and runs until its first suspension.
// - Awaiting a finished task continues at once, without waiting for a frame.
// - A task owns its coroutine: destroying an unfinished Task cancels it, and no code after the
//   await it is suspended in ever runs. Hand it to a Scope (`Scope::Run`), a component
//   (`Component::StartCoroutine`) or `Forget()` to let it run on its own.
// - An exception leaving the coroutine faults the task; awaiting it rethrows. A fault that no
//   one observes is logged when the task is dropped or finishes detached.
// Tasks belong to the main thread. Wait helpers are in engine/Await.h.
//
// Compiler caveat (GCC 12): temporaries made inside a co_await expression by a lambda or by
// braced aggregate initialisation are destroyed twice. Inside `co_await ...(here)`, give
// lambdas only trivially destructible captures and pass aggregates as named variables:
//   auto ready = [state] { return state->done; };   // shared_ptr capture: name it first
//   co_await Engine::WaitUntil(ready);
// Plain function calls, strings and Task arguments are not affected.
#pragma once
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine {

class Scope;
template <typename T = void>
class Task;

namespace Detail {

struct PromiseBase {
    std::coroutine_handle<> self;
    std::coroutine_handle<> continuation;  // the frame awaiting this one
    PromiseBase* parent = nullptr;         // that frame's promise, for cancellation checks
    std::exception_ptr exception;
    bool observed = false;
    bool cancelled = false;
    bool zombie = false;  // cancelled while code ran; destroyed at the next safe point
    // A root is a task owned by a Scope: it runs on its own and frees itself when done.
    Scope* scope = nullptr;
    PromiseBase* prevRoot = nullptr;
    PromiseBase* nextRoot = nullptr;
    std::string name;

    /// True when this frame or any frame awaiting it up the chain was cancelled.
    bool IsCancelled() const {
        for (const PromiseBase* p = this; p != nullptr; p = p->parent) {
            if (p->cancelled)
                return true;
        }
        return false;
    }
    void LogUnobservedFault() const;
};

/// Nesting depth of task code run by the engine. Frames are destroyed only at depth 0, so a
/// task that cancels its own scope finishes its current step first (and never resumes).
int& ResumeDepth();
/// Destroys the frame now at depth 0, else at the end of the current resumption.
void KillFrame(PromiseBase& promise);
void FlushKilledFrames();

class ResumeGuard {
public:
    ResumeGuard() { ++ResumeDepth(); }
    ~ResumeGuard() {
        if (--ResumeDepth() == 0)
            FlushKilledFrames();
    }
    ResumeGuard(const ResumeGuard&) = delete;
    ResumeGuard& operator=(const ResumeGuard&) = delete;
};

/// Resumes a suspended frame unless its task (or one awaiting it) was cancelled.
void ResumeFrame(std::coroutine_handle<> frame, const PromiseBase* promise);

std::coroutine_handle<> FinishFrame(PromiseBase& promise) noexcept;
void AdoptRoot(Scope& scope, PromiseBase& promise, std::string name);
void AdoptDetached(PromiseBase& promise);

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
        return FinishFrame(frame.promise());
    }
    void await_resume() const noexcept {}
};

template <typename T>
struct Promise : PromiseBase {
    std::optional<T> value;

    Task<T> get_return_object() noexcept;
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    template <typename U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

template <typename P>
constexpr void RequireEnginePromise() {
    static_assert(std::is_base_of_v<PromiseBase, P>,
                  "engine awaitables may only be awaited inside an Engine::Task coroutine");
}

}  // namespace Detail

template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    /// False for a default-constructed or moved-from task.
    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return _handle && _handle.done(); }
    bool IsFaulted() const { return IsDone() && _handle.promise().exception != nullptr; }

    /// The result of a finished task (rethrows its fault). Throws std::logic_error when the
    /// task is not finished.
    decltype(auto) GetResult() {
        if (!IsDone())
            throw std::logic_error("Task::GetResult on an unfinished task");
        auto& p = _handle.promise();
        p.observed = true;
        if (p.exception)
            std::rethrow_exception(p.exception);
        if constexpr (!std::is_void_v<T>)
            return static_cast<T&>(*p.value);
    }

    /// Lets the task run to its end on its own. A fault it ends with is logged, not lost.
    /// It is cancelled only when the loop shuts down.
    void Forget() {
        if (!_handle)
            return;
        Handle h = std::exchange(_handle, {});
        Detail::AdoptDetached(h.promise());
    }

    auto operator co_await() & noexcept { return Awaiter<false>{_handle, {}}; }
    auto operator co_await() && noexcept { return Awaiter<true>{_handle, {}}; }

private:
    friend class Scope;

    template <bool Move>
    struct Awaiter {
        Handle task;
        std::coroutine_handle<> awaiting;

        bool await_ready() const noexcept { return !task || task.done(); }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> frame) noexcept {
            Detail::RequireEnginePromise<P>();
            awaiting = frame;
            auto& p = task.promise();
            p.continuation = frame;
            p.parent = &frame.promise();
        }
        decltype(auto) await_resume() {
            if (!task)
                throw std::logic_error("awaiting an empty Engine::Task");
            awaiting = {};
            auto& p = task.promise();
            p.observed = true;
            p.parent = nullptr;
            if (p.exception)
                std::rethrow_exception(p.exception);
            if constexpr (std::is_void_v<T>) {
                return;
            } else if constexpr (Move) {
                return T(std::move(*p.value));
            } else {
                return static_cast<T&>(*p.value);  // lives as long as the awaited Task
            }
        }
        ~Awaiter() {
            // The awaiting frame is being destroyed while the task lives on elsewhere.
            if (awaiting && task && !task.done() && task.promise().continuation == awaiting) {
                task.promise().continuation = {};
                task.promise().parent = nullptr;
            }
        }
    };

    void Release() {
        if (!_handle)
            return;
        Handle h = std::exchange(_handle, {});
        auto& p = h.promise();
        if (h.done()) {
            if (p.exception && !p.observed)
                p.LogUnobservedFault();
            h.destroy();
        } else {
            Detail::KillFrame(p);
        }
    }

    Handle _handle;
};

namespace Detail {
template <typename T>
Task<T> Promise<T>::get_return_object() noexcept {
    auto h = std::coroutine_handle<Promise<T>>::from_promise(*this);
    self = h;
    return Task<T>(h);
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    auto h = std::coroutine_handle<Promise<void>>::from_promise(*this);
    self = h;
    return Task<void>(h);
}
}  // namespace Detail

}  // namespace Engine
