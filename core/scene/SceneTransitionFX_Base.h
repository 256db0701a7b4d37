// The component base of scene transitions. A transition may have a canvas, under which the
// loading path shows its progress view.
#pragma once
#include "core/scene/ITransition.h"
#include "engine/Component.h"
#include "engine/ui/Canvas.h"

namespace Quillmoor::System {

class SceneTransitionFX_Base : public Engine::Component, public ITransition {
public:
    /// The canvas a progress view may be shown under; null when the transition has none.
    virtual Engine::Canvas* Canvas() = 0;

protected:
    SceneTransitionFX_Base() = default;
};

}  // namespace Quillmoor::System
