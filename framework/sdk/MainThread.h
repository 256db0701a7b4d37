// The hop from an SDK's threads to the main thread, where game state lives. Work that an SDK
// finishes elsewhere goes through the engine's main-thread queue and runs when the frame loop
// drains it; work that is already on the main thread runs at once.
//
//   SdkOutcome<std::string> token = co_await OnMainThread(user->GetIdToken(true), SDK_TIMEOUT);
//   _authToken = token.Get();   // main thread; throws what the SDK threw
#pragma once
#include <chrono>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/MainThreadQueue.h"
#include "engine/Scope.h"
#include "engine/Task.h"
#include "engine/TaskCompletionSource.h"
#include "framework/sdk/SdkFuture.h"

namespace TamselFramework::Sdk {

/// How long a step waits for an SDK that may never answer: a minute of unscaled time, long
/// enough for an account picker, short enough that a lost answer ends as a failure.
inline constexpr std::chrono::milliseconds SDK_TIMEOUT{60000};

/// Any thread. Runs `work` now when called on the main thread, else posts it there.
void RunOnMainThread(std::function<void()> work);

/// The message of an exception, then a line break and its nested exception's message when it
/// carries one.
std::string ExceptionText(const std::exception_ptr& error);

/// Awaits `future` and resumes on the main thread: at once when the future is already complete
/// there, else at the next drain of the main-thread queue. With no answer within `timeout` of
/// unscaled time the outcome holds an SdkTimeoutError; a later answer is ignored.
template <typename T>
Engine::Task<SdkOutcome<T>> OnMainThread(SdkFuture<T> future, std::chrono::milliseconds timeout) {
    Engine::TaskCompletionSource<SdkOutcome<T>> done;
    future.OnCompleted([done](SdkOutcome<T> outcome) mutable {
        // Copies of the completion source are shared handles: only the main thread completes it.
        RunOnMainThread([done, outcome = std::move(outcome)]() mutable {
            done.TrySetResult(std::move(outcome));
        });
    });
    // Lives in this frame: the timer ends with the wait, however the wait ends.
    Engine::Scope timer;
    if (!done.IsCompleted()) {
        timer.InvokeUnscaled("sdk timeout", static_cast<float>(timeout.count()) / 1000.0f,
                             [done, ms = timeout.count()]() mutable {
                                 SdkOutcome<T> late;
                                 late.Error = std::make_exception_ptr(SdkTimeoutError(
                                     "no answer within " + std::to_string(ms) + " ms"));
                                 done.TrySetResult(std::move(late));
                             });
    }
    co_return co_await done.GetTask();
}

}  // namespace TamselFramework::Sdk
