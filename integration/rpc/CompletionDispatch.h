// Where awaited calls resume. Without an installed queue, a coroutine awaiting a PendingCall
// resumes on the gRPC thread that ended the call, except an Engine::Task, which always goes
// through Engine::MainThreadQueue::Main(). Once a queue is installed, every resumption is
// posted to it and runs when the frame loop drains it, on the main thread.
//
//   Integration::CompletionDispatch::Install(Engine::MainThreadQueue::Main());
#pragma once
#include "engine/MainThreadQueue.h"

namespace Integration {

class CompletionDispatch {
public:
    /// Any thread. Later completions go to `queue`, which must outlive the calls.
    static void Install(Engine::MainThreadQueue& queue);
    /// Any thread. Later completions resume on the gRPC thread again.
    static void Uninstall();
    static Engine::MainThreadQueue* Installed();

    CompletionDispatch() = delete;
};

}  // namespace Integration
