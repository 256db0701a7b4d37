// A unary call in flight. The call starts when the PendingCall is made; co_await it from any
// coroutine to get the RpcResult, or Wait() for it from a plain thread. Several coroutines may
// await one call: each is resumed, in the order they began to wait.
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
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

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

        /// Any thread. Stores the outcome and resumes every awaiting coroutine, in the order
        /// they began to wait.
        void Complete(RpcResult<T> result) {
            std::vector<std::pair<std::uint64_t, bool>> waiting;  // id, whether an Engine::Task
            {
                std::lock_guard lock(_mutex);
                _result.emplace(std::move(result));
                waiting.reserve(_waiters.size());
                for (const Waiter& waiter : _waiters)
                    waiting.emplace_back(waiter.id, waiter.enginePromise != nullptr);
            }
            _done.notify_all();
            for (const auto& [id, engineTask] : waiting)
                Dispatch(id, engineTask);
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

        struct Waiter {
            std::uint64_t id;
            std::coroutine_handle<> handle;
            const Engine::Detail::PromiseBase* enginePromise;
        };

        // The awaiter stays listed until its resumption runs, so a frame destroyed before then
        // takes itself off the list and is never resumed.
        void Dispatch(std::uint64_t id, bool engineTask) {
            detail::DispatchCompletion(
                [self = _self.lock(), id] {
                    if (!self)
                        return;
                    std::optional<Waiter> waiter;
                    {
                        std::lock_guard lock(self->_mutex);
                        waiter = self->TakeWaiter(id);
                    }
                    if (!waiter)
                        return;  // the awaiting frame is gone
                    if (waiter->enginePromise != nullptr) {
                        // Skips a cancelled task.
                        Engine::Detail::ResumeFrame(waiter->handle, waiter->enginePromise);
                    } else {
                        waiter->handle.resume();
                    }
                },
                engineTask);
        }

        /// Under `_mutex`.
        std::optional<Waiter> TakeWaiter(std::uint64_t id) {
            for (auto it = _waiters.begin(); it != _waiters.end(); ++it) {
                if (it->id == id) {
                    Waiter waiter = *it;
                    _waiters.erase(it);
                    return waiter;
                }
            }
            return std::nullopt;
        }

        mutable std::mutex _mutex;
        mutable std::condition_variable _done;
        std::optional<RpcResult<T>> _result;
        std::vector<Waiter> _waiters;  // in the order they began to wait
        std::uint64_t _nextWaiter = 1;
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

    /// One coroutine's wait. Any number of coroutines may await the same call; each receives
    /// its own copy of the result.
    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state) : _state(std::move(state)) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter() {
            // The awaiting frame is being destroyed before its resumption ran: forget it.
            if (_id == 0)
                return;
            std::lock_guard lock(_state->_mutex);
            _state->TakeWaiter(_id);
        }

        bool await_ready() const { return _state->IsCompleted(); }
        template <typename P>
        bool await_suspend(std::coroutine_handle<P> handle) {
            std::lock_guard lock(_state->_mutex);
            if (_state->_result)
                return false;
            _id = _state->_nextWaiter++;
            const Engine::Detail::PromiseBase* enginePromise = nullptr;
            if constexpr (std::is_base_of_v<Engine::Detail::PromiseBase, P>) {
                enginePromise = &handle.promise();
            }
            _state->_waiters.push_back({_id, handle, enginePromise});
            return true;
        }
        RpcResult<T> await_resume() {
            std::lock_guard lock(_state->_mutex);
            return *_state->_result;
        }

    private:
        std::shared_ptr<State> _state;
        std::uint64_t _id = 0;  // listed under this id while suspended
    };

    Awaiter operator co_await() const { return Awaiter(_state); }

private:
    std::shared_ptr<State> _state;
};

}  // namespace Integration
