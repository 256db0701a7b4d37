#include "integration/rpc/PendingCall.h"

#include <atomic>

#include "engine/Log.h"
#include "integration/rpc/CompletionDispatch.h"

namespace Integration {
namespace {

std::atomic<Engine::MainThreadQueue*> installedQueue{nullptr};

}  // namespace

void CompletionDispatch::Install(Engine::MainThreadQueue& queue) {
    installedQueue.store(&queue);
}

void CompletionDispatch::Uninstall() {
    installedQueue.store(nullptr);
}

Engine::MainThreadQueue* CompletionDispatch::Installed() {
    return installedQueue.load();
}

namespace detail {

void DispatchCompletion(std::function<void()> resume, bool engineTask) {
    Engine::MainThreadQueue* queue = installedQueue.load();
    if (queue == nullptr && engineTask)
        queue = &Engine::MainThreadQueue::Main();
    if (queue == nullptr) {
        resume();
        return;
    }
    // A full queue means the main thread is stalled; the awaiting task then stays suspended
    // rather than running game code on a network thread.
    if (!queue->Post(std::move(resume))) {
        Engine::Log::Error(
            "[ Integration ] A call's completion could not reach the main thread; its awaiting "
            "task stays suspended");
    }
}

}  // namespace detail
}  // namespace Integration
