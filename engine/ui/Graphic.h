// The base of every drawn UI element: a colour over a RectTransform, drawn in hierarchy
// order within its canvas, and a target for pointer hits unless RaycastTarget is off.
// A presenter draws `DrawColor()`: the colour with the canvas groups' alpha applied.
#pragma once
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/ui/Color.h"

namespace Engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Sets only the alpha.
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// Its rectangle (added when the object has none yet).
    RectTransform* GetRectTransform() const;
    /// The nearest enabled canvas at or above it; null outside any canvas.
    Canvas* GetCanvas() const;
    /// The colour with every canvas group's alpha above it multiplied in.
    Color DrawColor() const;

    /// Whether the filters on it and its parents (canvas groups, custom filters) let a hit
    /// at `screenPoint` through. The rectangle test is the raycaster's.
    virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera) const;

protected:
    Graphic() = default;
    void Awake() override;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

}  // namespace Engine
