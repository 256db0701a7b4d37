// Lets a progress view follow a scene load that may not have started yet: the scene manager
// creates the wrapper, hands it out at once and gives it the load's operation when the load
// starts. Completed runs each of its handlers once, when the load has finished; a handler
// added after that never runs.
//
//   auto wrapper = ManagerHub::Scene()->ChangeScene("LobbyScene", {}, nullptr);
//   _done = wrapper->Completed.Connect([this] { Close(); });
#pragma once
#include <optional>

#include "engine/AsyncOperation.h"
#include "engine/Connection.h"
#include "engine/Signal.h"

namespace Quillmoor::System {

class SceneLoadAsyncOperationWrapper {
public:
    SceneLoadAsyncOperationWrapper() = default;
    SceneLoadAsyncOperationWrapper(const SceneLoadAsyncOperationWrapper&) = delete;
    SceneLoadAsyncOperationWrapper& operator=(const SceneLoadAsyncOperationWrapper&) = delete;

    /// Raised once when the load has completed; every handler is dropped afterwards.
    Engine::Signal<> Completed;

    /// Stores the load's operation and follows its completion (at once when it is over).
    void SetAsyncOperation(Engine::AsyncOperation handle);
    /// 0 to 1; 0 before a load was given.
    float Progress() const;
    /// False before a load was given.
    bool IsDone() const;
    bool HasAsyncOperation() const { return asyncOperationHandle.has_value(); }

    void CompleteCallback();

    std::optional<Engine::AsyncOperation> asyncOperationHandle;

private:
    Engine::Connection _handleCompleted;
};

}  // namespace Quillmoor::System
