// Flag waiters: a callback sets the flag with Signal(), and a step waits for it, polling once
// per frame. A signal given before the wait begins is not lost, and the wait that sees the flag
// clears it, so one signal releases one wait. Signal() may come from any thread.
//
//   AwaitForSignal signed;
//   platform.SignIn([&](bool) { signed.Signal(); });
//   co_await signed.WaitTask();
#pragma once
#include <atomic>
#include <chrono>

#include "engine/Task.h"

namespace TamselFramework::Common {

class WaitForSignal {
public:
    /// Sets the flag. Any thread.
    void Signal() { _signal.store(true, std::memory_order_release); }

    /// A frame routine that ends, clearing the flag, once the flag is seen set.
    Engine::Task<void> Wait();

    bool IsSignalled() const { return _signal.load(std::memory_order_acquire); }

protected:
    /// Clears the flag; true when it was set.
    bool Consume() { return _signal.exchange(false, std::memory_order_acq_rel); }

private:
    std::atomic<bool> _signal{false};
};

class AwaitForSignal : public WaitForSignal {
public:
    /// Starts a detached wait that consumes the next signal.
    void Wait();

    /// Completes once the flag is seen set: at once when it already is, else at the frame it
    /// is seen. No time-out.
    Engine::Task<void> WaitTask();

    /// As WaitTask, but gives up once `timeout` of wall-clock time has passed without a
    /// signal: true when the signal came, false when the wait timed out.
    Engine::Task<bool> WaitTask(std::chrono::milliseconds timeout);
};

}  // namespace TamselFramework::Common
