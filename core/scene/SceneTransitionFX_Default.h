// The transition used when a caller passes none: it waits one frame each way, covers nothing
// and has no canvas. It stays on its object; the object goes with its scene.
#pragma once
#include "core/scene/SceneTransitionFX_Base.h"

namespace Quillmoor::System {

class SceneTransitionFX_Default final : public SceneTransitionFX_Base {
public:
    Engine::Canvas* Canvas() override { return nullptr; }
    /// One frame.
    Engine::Task<void> FadeInAsync() override;
    /// One frame; `withDelete` is ignored.
    Engine::Task<void> FadeOutAsync(bool withDelete) override;

    /// A new empty object carrying a default transition.
    static SceneTransitionFX_Default* CreateOnNewObject();
};

}  // namespace Quillmoor::System
