// The game's one way to the cameras: the main camera and the battle's follow camera, both
// cached; the view size; conversions between world, screen and canvas positions; and an
// animated zoom of the follow camera and pan of a camera. A new zoom (or pan) cancels the
// running one, as does Clear().
//
//   CameraUtil::ChangeCameraSize(wave.CameraSize, 0.0f, true).Forget();
//   Vector3 anchored = CameraUtil::WorldToAnchoredPosition(canvasRtr, hero->Position());
#pragma once
#include "engine/Task.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/ui/RectTransform.h"

namespace Quillmoor::Common {

class CameraUtil {
public:
    /// The cached follow camera; the first active one in creation order when the cache is
    /// empty or dead. May be null.
    static Engine::FollowCamera* MainVc();
    /// The cached main camera. May be null.
    static Engine::Camera* Main();

    /// x and y of the main camera's position.
    static Engine::Vector2 CameraPosition();
    /// The follow camera's lens size, else the main camera's orthographic size (world units).
    static float CameraWidth();
    /// CameraWidth × screen height ÷ screen width.
    static float CameraHeight();

    /// The main camera's orthographic size = size × 0.5 × height ÷ width.
    static void SetCameraOrthographicSize(float size);
    /// Zooms the follow camera to `size` over `duration` seconds of engine time; `smoothly`
    /// eases out. Without a follow camera it logs and does nothing.
    static Engine::Task<void> ChangeCameraSize(float size, float duration, bool smoothly);
    /// Puts the main camera at (x, y, 0) at once.
    static void ChangeCameraPosition(Engine::Vector2 position);
    /// Pans the follow camera; `smoothly` means linear, otherwise it eases out.
    static Engine::Task<void> ChangeCameraPosition(Engine::Vector2 position, float duration,
                                                   bool smoothly);

    /// The anchored position, in a rectangle anchored at its centre, of a world point.
    static Engine::Vector3 WorldToAnchoredPosition(const Engine::RectTransform* canvasRtr,
                                                   Engine::Vector3 targetPosition);
    static Engine::Vector3 AnchoredPositionToWorld(const Engine::RectTransform* canvasRtr,
                                                   Engine::Vector3 anchoredPosition);
    /// Screen pixels.
    static Engine::Vector2 WorldToScreenPosition(Engine::Vector3 worldPosition);
    static Engine::Vector2 WorldPointInCamera(Engine::Vector2 worldPosition);
    /// Clamped into the root canvas's rectangle.
    static Engine::Vector2 ScreenPointInCamera(Engine::Vector2 screenPosition);
    static Engine::Vector3 ScreenToWorldPoint(Engine::Vector2 screenPosition);
    /// x clamped to the view's half width either side of 0; z 0.
    static Engine::Vector3 ScreenToWorldPointInCamera(Engine::Vector2 screenPosition);

    /// Cancels the running zoom and pan.
    static void Clear();

    // The animation bodies; `generation` is the zoom's (or pan's) number, and a body stops
    // when a newer one has started.
    static Engine::Task<void> ChangeCameraSizeAsync(float targetSize, float duration,
                                                    int generation);
    static Engine::Task<void> ChangeCameraSizeAsyncWithAcceleration(float targetSize,
                                                                    float duration, int generation);
    static Engine::Task<void> ChangePositionAsync(Engine::FollowCamera* camera,
                                                  Engine::Vector2 targetPosition, float duration,
                                                  int generation);
    static Engine::Task<void> ChangePositionAsyncWithAcceleration(Engine::FollowCamera* camera,
                                                                  Engine::Vector2 targetPosition,
                                                                  float duration, int generation);
};

}  // namespace Quillmoor::Common
