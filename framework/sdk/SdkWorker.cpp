/*
 * Runs queued work one item at a time on a single thread. One mutex guards the queue, the flags
 * and the thread handle, and one condition variable signals every change to both the loop and
 * WaitIdle.
 */
#include "framework/sdk/SdkWorker.h"

#include <exception>
#include <string>

#include "engine/Log.h"

namespace TamselFramework::Sdk {

SdkWorker::~SdkWorker() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    if (_thread.joinable())
        _thread.join();
}

void SdkWorker::Run(std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
        // Tested under the lock, so two simultaneous first calls cannot both start a thread.
        if (!_thread.joinable())
            _thread = std::thread([this] { Loop(); });
    }
    _changed.notify_all();
}

void SdkWorker::WaitIdle() {
    std::unique_lock lock(_mutex);
    // An empty queue is not enough, since the item being run has already been popped.
    _changed.wait(lock, [this] { return _queue.empty() && !_busy; });
}

std::thread::id SdkWorker::ThreadId() const {
    std::lock_guard lock(_mutex);
    return _thread.get_id();
}

void SdkWorker::Loop() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty())
            return;  // stopping, and everything queued has run
        auto work = std::move(_queue.front());
        _queue.pop_front();
        _busy = true;
        lock.unlock();
        try {
            work();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("[ SdkWorker ] Work failed: ") + e.what());
        } catch (...) {
            Engine::Log::Error("[ SdkWorker ] Work failed with an unknown fault");
        }
        // Must precede the relock: a captured object's destructor may call Run, which takes the
        // same mutex.
        work = nullptr;  // what it captured dies outside the lock
        lock.lock();
        _busy = false;
        _changed.notify_all();
    }
}

}  // namespace TamselFramework::Sdk
