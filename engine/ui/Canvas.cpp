/*
 * Finds each canvas's place in the tree and fits the root ones to the screen. Canvases join a
 * registry when constructed and leave it when destroyed; UpdateAllCanvases walks that registry and
 * lays out the active roots. The layout stores the scale factor on the root, and nested canvases
 * read it from there. Parents are searched at each question, not cached, so enabling or moving a
 * canvas shows at the next call.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystems.h"

namespace Engine {

namespace {

Canvas* EnabledCanvasAbove(const GameObject* object) {
    for (GameObject* go = object->Parent(); go != nullptr; go = go->Parent()) {
        for (Canvas* canvas : go->GetComponents<Canvas>()) {
            if (canvas->Enabled())
                return canvas;
        }
    }
    return nullptr;
}

// The tolerance grows with b: 0.0001 at 0, but about 0.19 at 1920. It keeps rounding noise from
// causing a write each frame.
bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-4f * (1.0f + std::fabs(b));
}
bool Near(Vector3 a, Vector3 b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}

}  // namespace

Canvas::Canvas() {
    ComponentRegistry<Canvas>::Add(this);
    EnsureUiSystems();
}

Canvas::~Canvas() {
    ComponentRegistry<Canvas>::Remove(this);
}

void Canvas::Awake() {
    GetRectTransform();
}

RectTransform* Canvas::GetRectTransform() {
    if (auto* rect = dynamic_cast<RectTransform*>(transform()))
        return rect;
    return gameObject()->AddComponent<RectTransform>();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
}

bool Canvas::IsRootCanvas() const {
    return EnabledCanvasAbove(gameObject()) == nullptr;
}

Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (Canvas* above = EnabledCanvasAbove(root->gameObject()))
        root = above;
    return const_cast<Canvas*>(root);
}

// A nested canvas with order 9 under a root with order 3 sorts at 3, or at 9 once it overrides.
int Canvas::EffectiveSortingOrder() const {
    if (_overrideSorting)
        return _sortingOrder;
    if (Canvas* above = EnabledCanvasAbove(gameObject()))
        return above->EffectiveSortingOrder();
    return _sortingOrder;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    if (root->_renderMode != RenderMode::ScreenSpaceCamera)
        return nullptr;
    Camera* camera = root->_worldCamera.Get();
    // A disabled or inactive camera counts as none, and the layout falls back to screen pixels.
    return camera != nullptr && camera->IsActiveAndEnabled() ? camera : nullptr;
}

float Canvas::ScaleFactor() const {
    return RootCanvas()->_scaleFactor;
}

void Canvas::UpdateRootLayout() {
    if (!IsRootCanvas())
        return;
    RectTransform* rect = GetRectTransform();
    Vector2 screen = Camera::ScreenSize();
    float scale = 1.0f;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
        scale = scaler->CurrentScaleFactor(screen);
    }
    _scaleFactor = scale;
    Vector2 size = screen / scale;

    if (rect->AnchorMin() != Vector2::Zero())
        rect->SetAnchorMin(Vector2::Zero());
    if (rect->AnchorMax() != Vector2::Zero())
        rect->SetAnchorMax(Vector2::Zero());
    if (rect->Pivot() != Vector2{0.5f, 0.5f})
        rect->SetPivot({0.5f, 0.5f});
    if (!Near(rect->SizeDelta().x, size.x) || !Near(rect->SizeDelta().y, size.y)) {
        rect->SetSizeDelta(size);
    }

    // The pivot is the middle, so the screen centre is the place: (960, 540) on 1920 by 1080.
    Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    float worldScale = scale;
    if (Camera* camera = EventCamera()) {
        Vector3 c = camera->transform()->Position();
        position = {c.x, c.y, c.z + _planeDistance};
        // The view is twice the orthographic size high: size 5 over 1000 canvas units gives 0.01
        // world units per canvas unit.
        worldScale = 2.0f * camera->OrthographicSize() / size.y;
    }
    float parentScale = 1.0f;
    if (Transform* parent = rect->Parent())
        parentScale = parent->LossyScale().x;
    // Dividing by the parent's scale cancels it: a world scale of 1 under a parent of 2 needs 0.5.
    // A parent scale of 0 cannot be cancelled, so the local scale is left alone.
    if (parentScale != 0.0f) {
        Vector3 local = Vector3::One() * (worldScale / parentScale);
        if (!Near(rect->LocalScale(), local))
            rect->SetLocalScale(local);
    }
    if (!Near(rect->Position(), position))
        rect->SetPosition(position);
}

void Canvas::UpdateAllCanvases() {
    // Index loop: laying out never makes or destroys canvases, but stay safe if it did.
    const auto& all = ComponentRegistry<Canvas>::All();
    for (size_t i = 0; i < all.size(); ++i) {
        Canvas* canvas = all[i];
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
            canvas->UpdateRootLayout();
    }
}

}  // namespace Engine
