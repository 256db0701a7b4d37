// The root of a UI tree. A root canvas fills the screen: in overlay mode its world space is
// screen pixels, in camera mode it stands `PlaneDistance` in front of its camera and fills
// that camera's view. Its size in canvas units is the screen size over the scale factor of
// the canvas scaler beside it. A canvas inside another one groups its subtree and, with
// OverrideSorting, takes its own sorting order.
//
// Pointer hits reach the graphics of a canvas only when it has a GraphicRaycaster.
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace Engine {

class Camera;
class RectTransform;

/// Marks a canvas whose graphics take pointer hits.
class GraphicRaycaster : public Component {
public:
    GraphicRaycaster() = default;
};

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    Canvas();
    ~Canvas() override;

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    /// Higher draws above and takes touches first.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// A nested canvas sorts by its own order only with this set.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    /// The camera of camera mode; without one the canvas works as an overlay.
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    /// World units in front of the camera (camera mode).
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }

    /// No enabled canvas above it.
    bool IsRootCanvas() const;
    /// The outermost enabled canvas of its tree (itself for a root).
    Canvas* RootCanvas() const;
    /// The order it sorts by: its own for a root or an override, else its parent canvas's.
    int EffectiveSortingOrder() const;
    /// The camera that sees this canvas's tree: null for overlay.
    Camera* EventCamera() const;
    /// Screen pixels per canvas unit of its root.
    float ScaleFactor() const;

    /// Its rectangle (added when the object has none yet).
    RectTransform* GetRectTransform();

    /// Sizes and places a root canvas for the current screen; nothing for a nested one.
    void UpdateRootLayout();
    /// Does so for every active root canvas (the UI pass of each frame).
    static void UpdateAllCanvases();

protected:
    void Awake() override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    float _scaleFactor = 1.0f;
};

}  // namespace Engine
