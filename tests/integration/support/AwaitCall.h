// Awaits a call in flight from a test thread: a detached coroutine co_awaits the PendingCall
// and hands its result over; the test waits for it, bounded by a timeout.
#pragma once
#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "integration/rpc/PendingCall.h"

namespace QuillmoorTest {

struct DetachedCoroutine {
    struct promise_type {
        DetachedCoroutine get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
};

template <typename T>
struct AwaitedCall {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<Integration::RpcResult<T>> result;
    std::thread::id resumedOn;
};

template <typename T>
DetachedCoroutine AwaitInto(Integration::PendingCall<T> call,
                            std::shared_ptr<AwaitedCall<T>> into) {
    Integration::RpcResult<T> result = co_await call;
    std::lock_guard lock(into->mutex);
    into->resumedOn = std::this_thread::get_id();
    into->result.emplace(std::move(result));
    into->done.notify_all();
}

/// The call's result; a test failure and UNKNOWN if it does not arrive within `timeout`.
template <typename T>
Integration::RpcResult<T> AwaitCall(Integration::PendingCall<T> call,
                                    std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    auto into = std::make_shared<AwaitedCall<T>>();
    AwaitInto(std::move(call), into);
    std::unique_lock lock(into->mutex);
    if (!into->done.wait_for(lock, timeout, [&] { return into->result.has_value(); })) {
        ADD_FAILURE() << "the call did not complete in time";
        return grpc::Status(grpc::StatusCode::UNKNOWN, "test timeout");
    }
    return *into->result;
}

}  // namespace QuillmoorTest
