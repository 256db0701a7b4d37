// The turning-circle loading view: it follows the load's wrapper frame by frame while its own
// animation turns, and releases itself when the load has completed.
#pragma once
#include <memory>

#include "core/scene/SceneLoadAsyncOperationWrapper.h"
#include "core/scene/SceneProgress_Base.h"
#include "engine/Connection.h"

namespace Quillmoor::System {

class SceneProgress_RotateCircle final : public SceneProgress_Base {
public:
    static constexpr const char* TEMPLATE_KEY = "UI/SceneProgress_RotateCircle";

    /// An instance of the template at the root of the active scene; null (logged) without it.
    static SceneProgress_RotateCircle* CreateInstance();

    /// Shows the view; with a wrapper it follows the load, with anything else it logs
    /// "SceneLoadAsyncOperationWrapper가 아닙니다." and stays as it is.
    void Initialize(const std::any& data) override;
    /// Waits one frame at a time until the load is done.
    Engine::Task<void> OnProgressAsync() override;
    /// Releases the view.
    void OnComplete() override;

    const std::shared_ptr<SceneLoadAsyncOperationWrapper>& Wrapper() const { return wrapper; }

private:
    std::shared_ptr<SceneLoadAsyncOperationWrapper> wrapper;
    Engine::Connection _completed;
};

}  // namespace Quillmoor::System
