// The thread a headless SDK stand-in completes its work on, as the real SDKs do on theirs.
// Work runs in the order it was handed over; the destructor runs what is queued, then joins.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace TamselFramework::Sdk {

class SdkWorker {
public:
    SdkWorker() = default;
    ~SdkWorker();
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;

    /// Any thread. Queues `work` for the worker thread, which starts on the first call.
    void Run(std::function<void()> work);

    /// Blocks until everything queued so far has run (tests).
    void WaitIdle();

    /// The worker thread's id; a default id before the first Run.
    std::thread::id ThreadId() const;

private:
    void Loop();

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _queue;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace TamselFramework::Sdk
