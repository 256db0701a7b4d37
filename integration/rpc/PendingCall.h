// A unary call in flight. The call starts when the PendingCall is made; co_await it from any
// coroutine to get the RpcResult, or Wait() for it from a plain thread.
//
// Where the awaiting coroutine resumes:
// - with a main-thread queue installed (CompletionDispatch), on the main thread when the frame
//   loop drains that queue;
// - an Engine::Task without an installed queue: through Engine::MainThreadQueue::Main(), since
//   tasks belong to the main thread;
// - any other coroutine without an installed queue: on the gRPC thread that ended the call.
// A coroutine destroyed, or an Engine::Task cancelled, while it waits is never resumed.
//
//   RpcResult<LookupResponse> result = co_await client.LookupAsync(request);
#pragma once
#include <condition_variable>
#include <coroutine>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Task.h"
#include "integration/rpc/RpcResult.h"

namespace Integration {
namespace detail {

/// Runs `resume` where the awaiting code continues (see PendingCall).
void DispatchCompletion(std::function<void()> resume, bool engineTask);

}  // namespace detail

template <typename T>
class PendingCall {
public:
    /// Shared by the call in flight and its awaiters.
    class State {
    public:
        virtual ~State() = default;

        /// Any thread. Stores the outcome and resumes the awaiting coroutine, if any.
        void Complete(RpcResult<T> result) {
            bool waiting = false;
            bool engineTask = false;
            {
                std::lock_guard lock(_mutex);
                _result.emplace(std::move(result));
                waiting = static_cast<bool>(_continuation);
                engineTask = _enginePromise != nullptr;
            }
            _done.notify_all();
            if (waiting)
                Dispatch(engineTask);
        }

        bool IsCompleted() const {
            std::lock_guard lock(_mutex);
            return _result.has_value();
        }

        RpcResult<T> Wait() const {
            std::unique_lock lock(_mutex);
            _done.wait(lock, [this] { return _result.has_value(); });
            return *_result;
        }

    private:
        friend class PendingCall;

        void Dispatch(bool engineTask) {
            detail::DispatchCompletion(
                [self = _self.lock()] {
                    if (!self)
                        return;
                    std::coroutine_handle<> waiting;
                    const Engine::Detail::PromiseBase* promise = nullptr;
                    {
                        std::lock_guard lock(self->_mutex);
                        waiting = std::exchange(self->_continuation, {});
                        promise = std::exchange(self->_enginePromise, nullptr);
                    }
                    if (!waiting)
                        return;  // the awaiting frame is gone
                    if (promise != nullptr) {
                        Engine::Detail::ResumeFrame(waiting, promise);  // skips a cancelled task
                    } else {
                        waiting.resume();
                    }
                },
                engineTask);
        }

        mutable std::mutex _mutex;
        mutable std::condition_variable _done;
        std::optional<RpcResult<T>> _result;
        std::coroutine_handle<> _continuation;
        const Engine::Detail::PromiseBase* _enginePromise = nullptr;
        std::weak_ptr<State> _self;
    };

    /// A call already ended with `result` (one that could not start, or an answer made locally).
    static PendingCall Completed(RpcResult<T> result) {
        PendingCall call(std::make_shared<State>());
        call._state->Complete(std::move(result));
        return call;
    }

    explicit PendingCall(std::shared_ptr<State> state) : _state(std::move(state)) {
        _state->_self = _state;
    }

    bool IsCompleted() const { return _state->IsCompleted(); }

    /// Blocks the calling thread until the call has ended. The result never needs the main
    /// thread, so waiting there cannot deadlock.
    RpcResult<T> Wait() const { return _state->Wait(); }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state) : _state(std::move(state)) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter() {
            // The awaiting frame is being destroyed before the call ended: forget it.
            std::lock_guard lock(_state->_mutex);
            if (_handle && _state->_continuation == _handle) {
                _state->_continuation = {};
                _state->_enginePromise = nullptr;
            }
        }

        bool await_ready() const { return _state->IsCompleted(); }
        template <typename P>
        bool await_suspend(std::coroutine_handle<P> handle) {
            std::lock_guard lock(_state->_mutex);
            if (_state->_result)
                return false;
            _handle = handle;
            _state->_continuation = handle;
            if constexpr (std::is_base_of_v<Engine::Detail::PromiseBase, P>) {
                _state->_enginePromise = &handle.promise();
            }
            return true;
        }
        RpcResult<T> await_resume() {
            std::lock_guard lock(_state->_mutex);
            return *_state->_result;
        }

    private:
        std::shared_ptr<State> _state;
        std::coroutine_handle<> _handle;
    };

    Awaiter operator co_await() const { return Awaiter(_state); }

private:
    std::shared_ptr<State> _state;
};

}  // namespace Integration
