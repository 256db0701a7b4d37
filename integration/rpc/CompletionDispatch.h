// Where awaited calls resume. By default a coroutine awaiting a PendingCall resumes on the gRPC
// thread that completed the call; once a main-thread queue is installed, the resumption is
// posted to it and runs when the frame loop drains the queue, on the main thread.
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
