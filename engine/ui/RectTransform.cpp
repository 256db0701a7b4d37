/*
 * Keeps a rectangle's stored layout values and the Transform's local position in step, in both
 * directions. Setters store a value, then ApplyLocal writes anchor point plus anchored position
 * into the local position; where the size or anchor point may have changed, RefreshLayout carries
 * this on to the children. A position written from outside comes in through Changed and is turned
 * back into an anchored position.
 */
#include "engine/ui/RectTransform.h"

namespace Engine {

Rect RectTransform::ParentRect() const {
    if (const auto* parent = dynamic_cast<const RectTransform*>(Parent()))
        return parent->GetRect();
    return Rect{};
}

// The pivot picks a point between the two anchors. In a parent spanning x -100 to 100, anchors 0
// and 1 with pivot 0.25 give -50.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    Vector2 minPos = parentRect.min() + Vector2::Scale(_anchorMin, parentRect.size());
    Vector2 maxPos = parentRect.min() + Vector2::Scale(_anchorMax, parentRect.size());
    return minPos + Vector2::Scale(maxPos - minPos, _pivot);
}

Rect RectTransform::GetRect() const {
    Rect parent = ParentRect();
    // With both anchors together the size is just _sizeDelta; stretched 0 to 1 over a 200 wide
    // parent, a delta of -20 gives 180. Nothing stops a negative size.
    Vector2 size = Vector2::Scale(_anchorMax - _anchorMin, parent.size()) + _sizeDelta;
    return Rect(-Vector2::Scale(_pivot, size), size);
}

Vector2 RectTransform::AnchoredPosition() const {
    return _anchoredPosition;
}

Vector2 RectTransform::OffsetMin() const {
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    _anchorMin = anchor;
    RefreshLayout();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    _anchorMax = anchor;
    RefreshLayout();
}

void RectTransform::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    RefreshLayout();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    _sizeDelta = size;
    RefreshLayout();
}

// The size stays the same, so the children's local positions still hold and are not refreshed.
void RectTransform::SetAnchoredPosition(Vector2 position) {
    _anchoredPosition = position;
    ApplyLocal();
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 delta = offset - OffsetMin();
    _sizeDelta -= delta;
    _anchoredPosition += Vector2::Scale(delta, Vector2::One() - _pivot);
    RefreshLayout();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 delta = offset - OffsetMax();
    _sizeDelta += delta;
    _anchoredPosition += Vector2::Scale(delta, _pivot);
    RefreshLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRect();
    if (axis == Axis::Horizontal) {
        _sizeDelta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    } else {
        _sizeDelta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    }
    RefreshLayout();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = GetRect();
    return {TransformPoint({r.xMin(), r.yMin(), 0.0f}), TransformPoint({r.xMin(), r.yMax(), 0.0f}),
            TransformPoint({r.xMax(), r.yMax(), 0.0f}), TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
    Vector3 local = InverseTransformPoint(world);
    return GetRect().Contains(local.XY());
}

void RectTransform::ApplyLocal() {
    Vector2 reference = AnchorReference(ParentRect());
    Vector3 local = LocalPosition();
    local.x = reference.x + _anchoredPosition.x;
    local.y = reference.y + _anchoredPosition.y;
    // Makes Changed ignore this write. After a reparent it could otherwise call RefreshLayout
    // again from inside itself, because _appliedParent is updated only below.
    _applying = true;
    SetLocalPosition(local);
    _applying = false;
    _appliedLocal = local.XY();
    _appliedReference = reference;
    _appliedParent = Parent();
}

void RectTransform::RefreshChildren() {
    for (int i = 0; i < ChildCount(); ++i) {
        // A plain Transform ends the walk on its branch. Rectangles under it see a parent of size
        // zero, so this size does not affect them.
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i)))
            child->RefreshLayout();
    }
}

void RectTransform::RefreshLayout() {
    ApplyLocal();
    RefreshChildren();
}

void RectTransform::Changed() {
    if (_applying)
        return;
    Vector2 local = LocalPosition().XY();
    if (Parent() != _appliedParent && local == _appliedLocal) {
        // Moved to another parent with its local values kept: the anchored position holds,
        // as a UI element keeps its place relative to whatever rectangle it now sits in.
        RefreshLayout();
        return;
    }
    // The local position was written from outside (a tween, a world move): follow it.
    Vector2 reference = AnchorReference(ParentRect());
    // The inverse of ApplyLocal: with the anchor point at x 100, a written x of 130 becomes an
    // anchored 30.
    _anchoredPosition = local - reference;
    _appliedLocal = local;
    _appliedReference = reference;
    _appliedParent = Parent();
}

void RectTransform::CopyFrom(const Transform& other) {
    Transform::CopyFrom(other);
    if (const auto* rect = dynamic_cast<const RectTransform*>(&other)) {
        _anchorMin = rect->_anchorMin;
        _anchorMax = rect->_anchorMax;
        _pivot = rect->_pivot;
        _sizeDelta = rect->_sizeDelta;
    }
    // The anchored position is derived, not copied, so it fits this object's own parent. It needs
    // the copied local position and anchors to be in place first.
    Vector2 reference = AnchorReference(ParentRect());
    _anchoredPosition = LocalPosition().XY() - reference;
    _appliedLocal = LocalPosition().XY();
    _appliedReference = reference;
    _appliedParent = Parent();
}

}  // namespace Engine
