/*
 * Moves callables from posting threads to the draining thread through two buffers. Post appends to
 * the pending one under the mutex; Drain swaps the buffers under it, then runs the entries
 * unlocked, so an action may itself post without deadlock.
 */
#include "engine/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/Log.h"

namespace Engine {

// A capacity of 0 becomes 1. The constructing thread counts as the main thread until another is
// bound.
MainThreadQueue::MainThreadQueue(std::size_t capacity)
    : _capacity(capacity == 0 ? 1 : capacity), _mainThread(std::this_thread::get_id()) {}

MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue queue;
    return queue;
}

Result<void> MainThreadQueue::Post(Action action) {
    return Post(std::move(action), nullptr);
}

Result<void> MainThreadQueue::Post(Action action, Liveness isAlive) {
    if (!action)
        return Result<void>::Fail("[ MainThreadQueue ] Post of an empty action");
    {
        std::lock_guard lock(_mutex);
        if (_pending.size() < _capacity) {
            _pending.push_back(Entry{std::move(action), std::move(isAlive)});
            return Ok();
        }
    }
    // The lock is already released here, so logging does not hold up other posters.
    std::string message = "[ MainThreadQueue ] Queue full (" + std::to_string(_capacity) +
                          " entries waiting for the main thread); entry dropped";
    Log::Error(message);
    return Result<void>::Fail(message);
}

std::size_t MainThreadQueue::Drain() {
    // A nested drain would swap the buffer the outer one is iterating.
    if (_draining)
        return 0;
    {
        std::lock_guard lock(_mutex);
        if (_pending.empty())
            return 0;
        // The running buffer was cleared by the last drain, so posters get an empty one with its
        // storage kept.
        _running.swap(_pending);
    }
    _draining = true;
    std::size_t ran = 0;
    for (Entry& entry : _running) {
        try {
            // The check sits inside the try, so one that throws loses only its own entry.
            if (entry.isAlive && !entry.isAlive())
                continue;
            entry.action();
            ++ran;
        } catch (const std::exception& e) {
            Log::Exception(std::string("[ MainThreadQueue ] A queued action failed: ") + e.what());
        } catch (...) {
            Log::Exception("[ MainThreadQueue ] A queued action failed with an unknown fault");
        }
    }
    // Destroy the callables (and what they captured) on the main thread, then keep the buffer.
    _running.clear();
    _draining = false;
    return ran;
}

std::size_t MainThreadQueue::Count() const {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

void MainThreadQueue::BindToCurrentThread() {
    std::lock_guard lock(_mutex);
    _mainThread = std::this_thread::get_id();
}

bool MainThreadQueue::IsMainThread() const {
    std::lock_guard lock(_mutex);
    return _mainThread == std::this_thread::get_id();
}

void MainThreadQueue::Clear() {
    // Declared outside the lock's scope, so captured objects are destroyed after the mutex is
    // released.
    std::vector<Entry> dropped;
    {
        std::lock_guard lock(_mutex);
        dropped.swap(_pending);
    }
}

}  // namespace Engine
