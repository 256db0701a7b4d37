// The component base of loading progress views: Initialize shows the view, OnProgressAsync
// waits a frame.
#pragma once
#include "core/scene/IProgress.h"
#include "engine/Component.h"

namespace Quillmoor::System {

class SceneProgress_Base : public Engine::Component, public IProgress {
public:
    /// Activates the view's object.
    void Initialize(const std::any& data) override;
    /// One frame.
    Engine::Task<void> OnProgressAsync() override;

protected:
    SceneProgress_Base() = default;
};

}  // namespace Quillmoor::System
