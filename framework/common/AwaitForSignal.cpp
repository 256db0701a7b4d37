/*
 * Each wait tries to take the flag and yields a frame only when that fails, so a flag already set
 * ends it without yielding.
 */
#include "framework/common/AwaitForSignal.h"

#include "engine/Await.h"

namespace TamselFramework::Common {

Engine::Task<void> WaitForSignal::Wait() {
    while (!Consume())
        co_await Engine::NextFrame();
}

void AwaitForSignal::Wait() {
    WaitTask().Forget();
}

Engine::Task<void> AwaitForSignal::WaitTask() {
    while (!Consume())
        co_await Engine::NextFrame();
}

Engine::Task<bool> AwaitForSignal::WaitTask(std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!Consume()) {
        // Tested after the flag, so a signal present at the deadline still wins.
        if (std::chrono::steady_clock::now() >= until)
            co_return false;
        co_await Engine::NextFrame();
    }
    co_return true;
}

}  // namespace TamselFramework::Common
