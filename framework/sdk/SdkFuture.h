// What an outside SDK hands back for work it finishes on its own threads: a one-shot result
// (a value or an exception) and one continuation, run on the thread that completes it, or at
// once when it is already complete. The SDK side keeps the SdkPromise; the game awaits the
// future through OnMainThread (framework/sdk/MainThread.h), which resumes on the main thread.
//
//   SdkPromise<std::string> promise;
//   worker.Run([promise]() mutable { promise.SetValue("token"); });
//   return promise.GetFuture();
#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

namespace TamselFramework::Sdk {

/// The value of an SDK call that yields nothing but its completion.
using SdkVoid = std::monostate;

/// An SDK call that did not complete within the time the caller allowed.
class SdkTimeoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How an SDK call ended: a value, an exception, or no answer in time.
template <typename T>
struct SdkOutcome {
    std::optional<T> Value;
    std::exception_ptr Error;

    /// The value; rethrows the call's exception (an SdkTimeoutError when it timed out).
    T& Get() {
        if (Error)
            std::rethrow_exception(Error);
        if (!Value)
            throw std::logic_error("an SDK outcome without a value");
        return *Value;
    }
};

template <typename T>
class SdkPromise;

template <typename T>
class SdkFuture {
public:
    using Continuation = std::function<void(SdkOutcome<T>)>;

    /// Runs `continuation` once with the outcome: at once if complete, else on the thread that
    /// completes the promise. A second continuation replaces the first if it has not run.
    void OnCompleted(Continuation continuation) const {
        std::unique_lock lock(_state->mutex);
        if (!_state->done) {
            _state->continuation = std::move(continuation);
            return;
        }
        SdkOutcome<T> outcome = _state->outcome;
        lock.unlock();
        continuation(std::move(outcome));
    }

    bool IsCompleted() const {
        std::lock_guard lock(_state->mutex);
        return _state->done;
    }

    static SdkFuture FromValue(T value) {
        SdkPromise<T> promise;
        promise.SetValue(std::move(value));
        return promise.GetFuture();
    }
    static SdkFuture FromException(std::exception_ptr error) {
        SdkPromise<T> promise;
        promise.SetException(std::move(error));
        return promise.GetFuture();
    }

private:
    friend class SdkPromise<T>;

    struct State {
        std::mutex mutex;
        bool done = false;
        SdkOutcome<T> outcome;
        Continuation continuation;
    };

    explicit SdkFuture(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

/// The completing side. Copies share one result; only the first completion counts.
template <typename T>
class SdkPromise {
public:
    SdkPromise() : _state(std::make_shared<State>()) {}

    SdkFuture<T> GetFuture() const { return SdkFuture<T>(_state); }

    /// Any thread. False when the promise was already complete.
    bool SetValue(T value) {
        SdkOutcome<T> outcome;
        outcome.Value.emplace(std::move(value));
        return Complete(std::move(outcome));
    }
    bool SetException(std::exception_ptr error) {
        SdkOutcome<T> outcome;
        outcome.Error = std::move(error);
        return Complete(std::move(outcome));
    }

private:
    using State = typename SdkFuture<T>::State;

    bool Complete(SdkOutcome<T> outcome) {
        typename SdkFuture<T>::Continuation continuation;
        {
            std::lock_guard lock(_state->mutex);
            if (_state->done)
                return false;
            _state->done = true;
            _state->outcome = outcome;
            continuation = std::move(_state->continuation);
            _state->continuation = nullptr;
        }
        if (continuation)
            continuation(std::move(outcome));
        return true;
    }

    std::shared_ptr<State> _state;
};

}  // namespace TamselFramework::Sdk
