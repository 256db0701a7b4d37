// The outcome of a hub operation that ends later (an invocation's result, a start, a stop): a
// completion source that the hub's thread completes once and any thread observes.
//
//   HubCompletion<std::optional<JoinResponse>> answer = hub->Invoke<JoinResponse>("Join", req);
//   auto result = co_await answer.Async();          // in a coroutine on the hub's thread
//   answer.WaitFor(std::chrono::seconds(5));        // from a plain thread
//   co_await Engine::WaitUntil([&answer] { return answer.IsCompleted(); });  // in a game task
//
// A failure is a value (Engine::Result), never an exception.
#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <boost/asio/associated_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "engine/Result.h"

namespace Integration::Hub {

template <typename T>
class HubCompletion {
public:
    /// A pending completion.
    HubCompletion() : _state(std::make_shared<State>()) {}

    /// A completion that has already ended with `result`.
    static HubCompletion Completed(Engine::Result<T> result) {
        HubCompletion completion;
        completion.TrySetResult(std::move(result));
        return completion;
    }

    /// Any thread. Ends the completion once; later calls return false. Continuations run on
    /// the calling thread.
    bool TrySetResult(Engine::Result<T> result) const {
        std::vector<std::function<void()>> continuations;
        {
            std::lock_guard lock(_state->mutex);
            if (_state->result)
                return false;
            _state->result.emplace(std::move(result));
            continuations.swap(_state->continuations);
        }
        _state->done.notify_all();
        for (auto& continuation : continuations)
            continuation();
        return true;
    }

    bool IsCompleted() const {
        std::lock_guard lock(_state->mutex);
        return _state->result.has_value();
    }

    /// Blocks until completed; true when it completed within `timeout`.
    bool WaitFor(std::chrono::milliseconds timeout) const {
        std::unique_lock lock(_state->mutex);
        return _state->done.wait_for(lock, timeout, [this] { return _state->result.has_value(); });
    }

    /// The result of a completed completion; call only after IsCompleted() or WaitFor().
    Engine::Result<T> Get() const {
        std::lock_guard lock(_state->mutex);
        return *_state->result;
    }

    /// Runs `continuation` once completed: at once, here, if it already is; otherwise on the
    /// thread that completes it.
    void OnCompleted(std::function<void()> continuation) const {
        {
            std::lock_guard lock(_state->mutex);
            if (!_state->result) {
                _state->continuations.push_back(std::move(continuation));
                return;
            }
        }
        continuation();
    }

    /// Waits inside an asio coroutine and resumes on that coroutine's executor.
    boost::asio::awaitable<Engine::Result<T>> Async() const {
        HubCompletion self = *this;
        // Named first: GCC 12 destroys an aggregate temporary of a co_await operand twice.
        Initiation initiation{self};
        co_await boost::asio::async_initiate<decltype(boost::asio::use_awaitable), void()>(
            initiation, boost::asio::use_awaitable);
        co_return self.Get();
    }

private:
    struct State {
        mutable std::mutex mutex;
        std::condition_variable done;
        std::optional<Engine::Result<T>> result;
        std::vector<std::function<void()>> continuations;
    };

    struct Initiation {
        HubCompletion completion;
        template <typename Handler>
        void operator()(Handler handler) const {
            auto executor = boost::asio::get_associated_executor(handler);
            auto shared = std::make_shared<Handler>(std::move(handler));
            completion.OnCompleted([executor, shared] {
                boost::asio::post(executor, [shared]() mutable { std::move (*shared)(); });
            });
        }
    };

    std::shared_ptr<State> _state;
};

}  // namespace Integration::Hub
