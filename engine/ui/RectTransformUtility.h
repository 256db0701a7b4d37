// Conversions between screen pixels and UI rectangles. `camera` is the canvas's event camera:
// null for an overlay canvas, whose world space is screen pixels.
#pragma once
#include <optional>

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Engine {

class Camera;
class RectTransform;

struct RectTransformUtility {
    /// The world point in the rectangle's plane under a screen point.
    static Vector3 ScreenPointToWorldPoint(Vector2 screenPoint, Camera* camera);
    /// The screen point of a world point.
    static Vector2 WorldToScreenPoint(Camera* camera, Vector3 world);
    /// The point in `rect`'s local space under a screen point.
    static Vector2 ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                      Vector2 screenPoint, Camera* camera);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             Camera* camera);
};

}  // namespace Engine
