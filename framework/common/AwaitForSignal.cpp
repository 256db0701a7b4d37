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

}  // namespace TamselFramework::Common
