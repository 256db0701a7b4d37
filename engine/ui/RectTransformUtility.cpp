/*
 * Converts between screen pixels, world points and a rectangle's local points; the two rectangle
 * queries build on ScreenPointToWorldPoint. With a null camera, screen and world x and y are the
 * same numbers.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Vector3 RectTransformUtility::ScreenPointToWorldPoint(Vector2 screenPoint, Camera* camera) {
    if (camera == nullptr)
        return {screenPoint.x, screenPoint.y, 0.0f};
    return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* camera, Vector3 world) {
    if (camera == nullptr)
        return world.XY();
    return camera->WorldToScreenPoint(world).XY();
}

Vector2 RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                 Vector2 screenPoint,
                                                                 Camera* camera) {
    return rect.InverseTransformPoint(ScreenPointToWorldPoint(screenPoint, camera)).XY();
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint, Camera* camera) {
    // The test runs in the rectangle's own space, where its edges line up with the axes, so a
    // turned or scaled rectangle needs no special handling here.
    return rect.GetRect().Contains(ScreenPointToLocalPointInRectangle(rect, screenPoint, camera));
}

}  // namespace Engine
