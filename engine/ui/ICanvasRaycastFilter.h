// Lets a component on a UI element (or one of its parents) refuse pointer hits at some
// points, such as a dim that lets touches through a hole. A canvas group is one.
#pragma once
#include "engine/Vector2.h"

namespace Engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    /// `screenPoint` in pixels; `eventCamera` is null for an overlay canvas.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const = 0;
};

}  // namespace Engine
