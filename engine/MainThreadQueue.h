// Hands work from other threads (network callbacks, SDK completions) to the main thread.
// Any thread posts; the frame loop drains the queue once per frame, at the start of the
// frame (before input and updates), in post order. An entry whose target has died by then is
// dropped, not run. The queue is bounded: a post to a full queue fails with a clear error instead
// of growing without limit while the main thread is stalled.
//
//   Engine::MainThreadQueue::Main().Post(screen, [](Screen& s) { s.ShowNotice(); });
#pragma once
#include <concepts>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Ref.h"
#include "engine/Result.h"

namespace Engine {

class MainThreadQueue {
public:
    static constexpr std::size_t DEFAULT_CAPACITY = 4096;

    using Action = std::function<void()>;
    /// Asked on the main thread just before the entry runs; false drops the entry.
    using Liveness = std::function<bool()>;

    explicit MainThreadQueue(std::size_t capacity = DEFAULT_CAPACITY);
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    /// The queue the frame loop drains. Present from the first call on.
    static MainThreadQueue& Main();

    /// Any thread. Fails, and logs, when the queue already holds Capacity() entries.
    Result<void> Post(Action action);
    /// Any thread. The entry runs only if `isAlive()` is still true when it is reached.
    Result<void> Post(Action action, Liveness isAlive);

    /// Any thread. Runs `action(target)` on the main thread if the target is still alive
    /// then. Take the handle on the main thread; copying it elsewhere is fine.
    template <typename T, typename F>
    requires std::invocable<F&, T&> Result<void> Post(Ref<T> target, F action) {
        return Post(
            [target, action = std::move(action)]() mutable {
                if (T* t = target.Get())
                    action(*t);
            },
            [target] { return target.IsAlive(); });
    }

    /// Main thread. Runs the entries posted before this call, in post order, and returns how
    /// many ran. Entries posted while draining wait for the next drain. A fault in one entry
    /// is logged and the rest still run. A drain from inside an entry returns 0.
    std::size_t Drain();

    std::size_t Count() const;
    std::size_t Capacity() const { return _capacity; }

    /// Makes the calling thread the main thread (the frame loop does this when it starts).
    void BindToCurrentThread();
    bool IsMainThread() const;

    /// Drops every waiting entry without running it (tests, shutdown).
    void Clear();

private:
    struct Entry {
        Action action;
        Liveness isAlive;
    };

    mutable std::mutex _mutex;
    std::vector<Entry> _pending;
    std::vector<Entry> _running;  // only touched by the draining thread; kept for its capacity
    std::size_t _capacity;
    std::thread::id _mainThread;
    bool _draining = false;  // main thread only: a drain from inside an entry does nothing
};

}  // namespace Engine
