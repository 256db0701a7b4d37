// An orthographic camera looking down +z at the world plane. Its view is `OrthographicSize`
// world units from the centre to the top edge, and as wide as the screen's aspect makes it.
// Screen points are pixels of the virtual screen (origin bottom-left); viewport points run
// from (0, 0) at the bottom-left to (1, 1) at the top-right; both carry in z the distance
// in front of the camera.
//
//   auto* camera = go->AddComponent<Engine::Camera>();
//   camera->SetMainCamera(true);
//   Engine::Vector3 world = camera->ScreenToWorldPoint({540, 960, 10});
#pragma once
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Engine {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// The first active and enabled camera marked as main, in the order cameras were made;
    /// null if none.
    static Camera* Main();

    bool IsMainCamera() const { return _isMain; }
    void SetMainCamera(bool main) { _isMain = main; }

    /// World units from the view's centre to its top edge (5 by default).
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    /// Screen pixels; from the platform's screen.
    static Vector2 ScreenSize();
    /// Screen width over height.
    float Aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

private:
    bool _isMain = false;
    float _orthographicSize = 5.0f;
};

}  // namespace Engine
