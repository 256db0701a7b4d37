/*
 * Converts points between world, viewport and screen for an orthographic view, and finds the main
 * camera among the registered ones. Cameras register when constructed and leave when destroyed.
 * The viewport is the middle step: world to screen and back are chained through it, and the screen
 * size is read anew for each conversion.
 */
#include "engine/camera/Camera.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Transform.h"
#include "engine/ui/UiSystems.h"

namespace Engine {

Camera::Camera() {
    ComponentRegistry<Camera>::Add(this);
    EnsureUiSystems();
}

Camera::~Camera() {
    ComponentRegistry<Camera>::Remove(this);
}

Camera* Camera::Main() {
    for (Camera* camera : ComponentRegistry<Camera>::All()) {
        // A marked camera that is inactive or disabled is passed over, so a later marked one can
        // take its place.
        if (camera->_isMain && camera->IsActiveAndEnabled())
            return camera;
    }
    return nullptr;
}

Vector2 Camera::ScreenSize() {
    const IScreen& screen = Platform::Screen();
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

float Camera::Aspect() const {
    Vector2 size = ScreenSize();
    return size.x / size.y;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 p = transform()->Position();
    float halfHeight = _orthographicSize;
    float halfWidth = _orthographicSize * Aspect();
    // On a 1080 by 1920 screen with size 5 the half width is 2.8125, so a point that far right of
    // the camera gives 2.8125 / 5.625 + 0.5 = 1, the right edge.
    return {(world.x - p.x) / (2.0f * halfWidth) + 0.5f,
            (world.y - p.y) / (2.0f * halfHeight) + 0.5f, world.z - p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector3 p = transform()->Position();
    float halfHeight = _orthographicSize;
    float halfWidth = _orthographicSize * Aspect();
    // Exact inverse of WorldToViewportPoint; change both together. With the camera at z -10, a
    // depth of 10 lands on world z 0.
    return {p.x + (viewport.x - 0.5f) * 2.0f * halfWidth,
            p.y + (viewport.y - 0.5f) * 2.0f * halfHeight, p.z + viewport.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Vector2 size = ScreenSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Vector2 size = ScreenSize();
    return {screen.x / size.x, screen.y / size.y, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace Engine
