// A task finished by hand: the producer keeps the source and completes it once; any number of
// tasks await `GetTask()`. Waiters resume at once, inside the call that completes the source.
//
//   Engine::TaskCompletionSource<bool> answer;
//   popup->OnClosed([answer](bool yes) mutable { answer.TrySetResult(yes); });
//   bool yes = co_await answer.GetTask();
//
// Copies share one completion. A source that is never completed leaves its waiters suspended
// until their owners cancel them.
#pragma once
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Task.h"
#include "engine/WaitList.h"

namespace Engine {

template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<State>()) {}

    /// A task that finishes with the source's result (or rethrows its exception).
    Task<T> GetTask() const { return Wait(_state); }

    bool IsCompleted() const { return _state->done; }

    template <typename... U>
    bool TrySetResult(U&&... value) {
        if (_state->done)
            return false;
        if constexpr (!std::is_void_v<T>)
            _state->value.emplace(std::forward<U>(value)...);
        Complete();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (_state->done)
            return false;
        _state->error = std::move(error);
        Complete();
        return true;
    }

private:
    struct State {
        bool done = false;
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
        std::exception_ptr error;
        Detail::WaitList waiters;
    };

    void Complete() {
        std::shared_ptr<State> keep = _state;  // a waiter may drop the last other copy
        keep->done = true;
        keep->waiters.ResumeAll();
    }

    static Task<T> Wait(std::shared_ptr<State> state) {
        co_await Detail::WaitListAwaiter(state->waiters, state->done);
        if (state->error)
            std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>)
            co_return *state->value;
    }

    std::shared_ptr<State> _state;
};

}  // namespace Engine
