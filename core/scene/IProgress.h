// A view shown while the loading scene loads the next one.
#pragma once
#include <any>

#include "engine/Task.h"

namespace Quillmoor::System {

class IProgress {
public:
    virtual ~IProgress() = default;
    /// Shows the view; `data` is the load's std::shared_ptr<SceneLoadAsyncOperationWrapper>.
    virtual void Initialize(const std::any& data) = 0;
    virtual Engine::Task<void> OnProgressAsync() = 0;
    /// Called when the load has completed.
    virtual void OnComplete() = 0;
};

}  // namespace Quillmoor::System
