#include "core/scene/SceneLoadAsyncOperationWrapper.h"

namespace Quillmoor::System {

void SceneLoadAsyncOperationWrapper::SetAsyncOperation(Engine::AsyncOperation handle) {
    asyncOperationHandle = handle;
    // The connection ends with the wrapper, so a load outliving it calls nothing.
    _handleCompleted = asyncOperationHandle->OnCompleted([this] { CompleteCallback(); });
}

float SceneLoadAsyncOperationWrapper::Progress() const {
    return asyncOperationHandle ? asyncOperationHandle->Progress() : 0.0f;
}

bool SceneLoadAsyncOperationWrapper::IsDone() const {
    return asyncOperationHandle && asyncOperationHandle->IsDone();
}

void SceneLoadAsyncOperationWrapper::CompleteCallback() {
    if (!Completed.Empty())
        Completed.Raise();
    Completed.DisconnectAll();
}

}  // namespace Quillmoor::System
