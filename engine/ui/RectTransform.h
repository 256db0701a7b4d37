// The transform of a UI element: a rectangle placed relative to its parent's rectangle by
// anchors (fractions of the parent rect), a pivot (fraction of its own rect), an anchored
// position (pivot offset from the anchor point) and a size delta (size beyond the anchors'
// span). The local position of the Transform follows from these; writing the local position
// directly (a tween, a layout) moves the anchored position with it.
//
//   auto* rect = go->AddComponent<Engine::RectTransform>();
//   rect->SetAnchorMin({0, 0});  rect->SetAnchorMax({1, 1});   // stretch over the parent
//   rect->SetOffsetMin({0, -h}); rect->SetOffsetMax({0, -h});  // one parent height lower
//
// When the parent's rectangle changes, children keep their anchored positions. A parent that
// is a plain Transform counts as a rectangle of size 0 at its origin.
#pragma once
#include <array>

#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/ui/Rect.h"

namespace Engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector2 AnchoredPosition() const;
    /// Lower-left corner relative to the lower-left anchor.
    Vector2 OffsetMin() const;
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 OffsetMax() const;

    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    /// Keeps the anchored position, so the rectangle moves around its pivot.
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 size);
    void SetAnchoredPosition(Vector2 position);
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    /// Makes the rect `size` long on `axis` with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle in its own local space (the pivot at the origin), in canvas units.
    Rect GetRect() const;
    /// The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// Whether a world point, seen in this rectangle's plane, falls inside it (edges count).
    bool ContainsWorldPoint(Vector3 world) const;

    /// The parent's rectangle in the parent's local space (zero size for a plain parent).
    Rect ParentRect() const;

    /// Recomputes the local position from the anchored position and the parent's rect, and
    /// does the same down the tree. The canvas pass calls it every frame; code that reparents
    /// and reads world positions in the same frame can call it too.
    void RefreshLayout();

protected:
    void Changed() override;
    void CopyFrom(const Transform& other) override;

private:
    Vector2 AnchorReference(const Rect& parentRect) const;
    void ApplyLocal();
    void RefreshChildren();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _anchoredPosition;
    // What the last layout wrote, to tell our own writes from outside ones.
    Vector2 _appliedLocal;
    Vector2 _appliedReference;
    const Transform* _appliedParent = nullptr;
    bool _applying = false;
};

}  // namespace Engine
