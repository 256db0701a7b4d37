// A unary call in flight. The call starts when the PendingCall is made; co_await it from any
// coroutine to get the RpcResult. The awaiting coroutine resumes on the main thread through the
// engine's main-thread queue when one is installed, else on the gRPC thread that completed the
// call. A coroutine destroyed while it waits is never resumed.
//
//   RpcResult<LookupResponse> result = co_await client.LookupAsync(request);
#pragma once
#include <condition_variable>
#include <coroutine>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "integration/rpc/RpcResult.h"

namespace Integration {
namespace detail {

/// Runs `resume` where awaiting code continues: posted to the main-thread queue when one is
/// installed, otherwise at once on the calling thread.
void DispatchCompletion(std::function<void()> resume);

}  // namespace detail

template <typename T>
class PendingCall {
public:
    /// Shared by the call in flight and its awaiters.
    class State {
    public:
        virtual ~State() = default;

        /// Stores the outcome and resumes the awaiting coroutine, if any.
        void Complete(RpcResult<T> result) {
            std::coroutine_handle<> waiting;
            {
                std::lock_guard lock(_mutex);
                _result.emplace(std::move(result));
                waiting = _continuation;
            }
            _done.notify_all();
            if (waiting)
                Dispatch();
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

        void Dispatch() {
            detail::DispatchCompletion([self = _self.lock()] {
                if (!self)
                    return;
                std::coroutine_handle<> waiting;
                {
                    std::lock_guard lock(self->_mutex);
                    waiting = self->_continuation;
                    self->_continuation = nullptr;
                }
                if (waiting)
                    waiting.resume();
            });
        }

        mutable std::mutex _mutex;
        mutable std::condition_variable _done;
        std::optional<RpcResult<T>> _result;
        std::coroutine_handle<> _continuation;
        std::weak_ptr<State> _self;
    };

    /// Makes a call already finished with `result` (a call that could not start).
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
            // The awaiting frame is being destroyed before the call finished: forget it.
            std::lock_guard lock(_state->_mutex);
            if (_handle && _state->_continuation == _handle)
                _state->_continuation = nullptr;
        }

        bool await_ready() const { return _state->IsCompleted(); }
        bool await_suspend(std::coroutine_handle<> handle) {
            std::lock_guard lock(_state->_mutex);
            if (_state->_result)
                return false;
            _handle = handle;
            _state->_continuation = handle;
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
