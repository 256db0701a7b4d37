// The progress of a scene load. Progress goes 0 -> 0.9 when the scene is built and waiting to
// be activated -> 1 when it is the active scene; `IsDone()` is then true and the completion
// handlers run (once). Clear `SetAllowSceneActivation` to hold a built scene back, e.g. until
// a fade-out ends. A task can `co_await` the operation. A cheap, shared handle.
//
//   Engine::AsyncOperation op = Engine::SceneManager::LoadScene("LobbyScene");
//   op.SetAllowSceneActivation(false);
//   co_await Engine::WaitUntil([&] { return op.Progress() >= 0.9f; });
//   op.SetAllowSceneActivation(true);
//   co_await op;
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Connection.h"
#include "engine/Signal.h"
#include "engine/WaitList.h"

namespace Engine {

class AsyncOperation {
public:
    struct State {
        float progress = 0.0f;
        bool done = false;
        bool allowSceneActivation = true;
        std::string error;
        Signal<> completed;
        Detail::WaitList waiters;

        void Complete() {
            done = true;
            completed.Raise();
            waiters.ResumeAll();
        }
    };

    /// An operation that is already over (nothing to wait for).
    AsyncOperation() : _state(std::make_shared<State>()) {
        _state->done = true;
        _state->progress = 1.0f;
    }
    explicit AsyncOperation(std::shared_ptr<State> state) : _state(std::move(state)) {}

    float Progress() const { return _state->progress; }
    bool IsDone() const { return _state->done; }
    bool AllowSceneActivation() const { return _state->allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _state->allowSceneActivation = allow; }
    /// True when the load could not start (an unknown scene); `Error()` says why.
    bool Failed() const { return !_state->error.empty(); }
    const std::string& Error() const { return _state->error; }

    /// Runs `handler` when the operation completes; at once if it already has.
    Connection OnCompleted(std::function<void()> handler) {
        if (_state->done) {
            handler();
            return Connection();
        }
        return _state->completed.Connect(std::move(handler));
    }

    Detail::WaitListAwaiter operator co_await() const {
        return Detail::WaitListAwaiter(_state->waiters, _state->done);
    }

private:
    std::shared_ptr<State> _state;
};

}  // namespace Engine
