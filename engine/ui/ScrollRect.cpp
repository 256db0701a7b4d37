/*
 * Moves a content rectangle behind a viewport by dragging, by code and by its own motion after
 * release. Positions are compared in the viewport's local space: CalculateOffset takes the view
 * and content boxes and tells how far the content must shift to cover the view again. OnBeginDrag
 * stores the starting point from which OnDrag places the content. LateUpdate measures velocity
 * during the drag, springs or coasts afterwards, and raises OnValueChanged when the position has
 * changed.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A critically damped spring towards `target`, as eased UI motion usually is.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates e^-x and stays between 0 and 1 for x of 0 or more, so a long frame cannot make
    // the spring diverge. At rest 100 from the target, with smoothTime 0.1 and dt 0.02, x is 0.4,
    // exp about 0.67, and the distance left about 94.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // A step that would pass the target ends on it, with the velocity at 0.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    _content = content;
}
void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport;
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get())
        return viewport;
    // Null when the own transform is a plain one, so callers check the result.
    return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* viewport = Viewport();
    if (viewport == nullptr)
        return {};
    Rect r = viewport->GetRect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr)
        return {};
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    // Going through world space takes in the content's scale and rotation; the result is the box
    // around the turned corners.
    for (const Vector3& corner : content->GetWorldCorners()) {
        Vector2 p = viewport->InverseTransformPoint(corner).XY();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view is treated as view-sized, kept around its pivot.
    Bounds view = ViewBounds();
    Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // For a 300 tall content in a 400 tall view with pivot y 1, the excess of 100 all goes
        // below, so the top edge stays where it is.
        float excess = Axis(view.Size(), axis) - Axis(b.Size(), axis);
        if (excess > 0.0f) {
            Axis(b.min, axis) -= excess * Axis(pivot, axis);
            Axis(b.max, axis) += excess * (1.0f - Axis(pivot, axis));
        }
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted)
        return offset;
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    Vector2 min = content.min + delta;
    Vector2 max = content.max + delta;
    bool enabledAxis[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabledAxis[axis])
            continue;
        float minOffset = Axis(view.min, axis) - Axis(min, axis);
        float maxOffset = Axis(view.max, axis) - Axis(max, axis);
        // A negative minOffset means a gap at the left or bottom: view 0 to 400 and content 30 to
        // 1030 give -30. Content is at least view-sized here, so gaps cannot be open at both ends.
        // The tolerance keeps rounding from counting as a gap.
        if (minOffset < -0.001f) {
            Axis(offset, axis) = minOffset;
        } else if (maxOffset > 0.001f) {
            Axis(offset, axis) = maxOffset;
        }
    }
    return offset;
}

// Turns an overshoot into a shorter visible stretch that never reaches viewSize. An overshoot of
// 100 in a view of 400 shows as about 48.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f)
        return 0.0f;
    float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (content == nullptr)
        return;
    Vector2 current = content->AnchoredPosition();
    if (!_horizontal)
        position.x = current.x;
    if (!_vertical)
        position.y = current.y;
    if (position != current)
        content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::NormalizedPosition() const {
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Axis(content.Size(), axis) - Axis(view.Size(), axis);
        // With nothing hidden there is no range to divide by, so the result is one end or the
        // other.
        if (hidden <= 0.0001f) {
            Axis(out, axis) = Axis(view.min, axis) > Axis(content.min, axis) ? 1.0f : 0.0f;
        } else {
            // 0 is the left or bottom end, 1 the right or top. With 600 hidden and the content
            // starting 150 below the view, this gives 0.25; a stretched content can give values
            // outside 0 to 1.
            Axis(out, axis) = (Axis(view.min, axis) - Axis(content.min, axis)) / hidden;
        }
    }
    return out;
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* content = _content.Get();
    if (content == nullptr)
        return;
    Bounds view = ViewBounds();
    Bounds bounds = ContentBounds();
    float hidden = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
    // The inverse of NormalizedPosition. The value is not clamped, and the axis moves even if
    // dragging along it is turned off.
    float targetMin = Axis(view.min, axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    float moved = targetMin - Axis(bounds.min, axis);
    if (std::fabs(moved) > 0.01f) {
        Axis(position, axis) += moved;
        content->SetAnchoredPosition(position);
        Axis(_velocity, axis) = 0.0f;
    }
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAxis(position.x, 0);
    SetNormalizedAxis(position.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedAxis(value, 0);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedAxis(value, 1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Content that is still coasting stops here, before a drag has begun.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* viewport = Viewport();
    RectTransform* content = _content.Get();
    if (viewport == nullptr || content == nullptr || !IsActiveAndEnabled())
        return;
    _pointerStartLocal = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *viewport, eventData.position, eventData.PressEventCamera());
    _contentStartPosition = content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* viewport = Viewport();
    if (!_dragging || viewport == nullptr || !IsActiveAndEnabled())
        return;
    Vector2 local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *viewport, eventData.position, eventData.PressEventCamera());
    // Measured from the start of the drag, not from the last event, so rounding and the elastic
    // pull do not add up.
    Vector2 position = _contentStartPosition + (local - _pointerStartLocal);
    RectTransform* content = _content.Get();
    if (content == nullptr)
        return;
    // CalculateOffset works from where the content stands now, so it gets the step from there and
    // not the position itself.
    Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            float o = Axis(offset, axis);
            // The offset has already put the content back at its edge; this lets it out again by
            // the damped amount. Dragged 100 too far, it ends about 48 past the edge.
            if (o != 0.0f)
                Axis(position, axis) -= RubberDelta(o, Axis(viewSize, axis));
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, so LateUpdate can carry the motion on.
    _dragging = false;
}

void ScrollRect::OnDisable() {
    // After being enabled again, OnDrag does nothing until a new OnBeginDrag.
    _dragging = false;
    _velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (content == nullptr)
        return;
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!_dragging && dt > 0.0f && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = Axis(_velocity, axis);
            if (_movementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
                float& p = Axis(position, axis);
                // An axis out of bounds springs back instead of coasting, starting with the
                // velocity it already has.
                p = SmoothDamp(p, p + Axis(offset, axis), v, _elasticity, dt);
                if (std::fabs(v) < 1.0f)
                    v = 0.0f;
            } else if (_inertia) {
                // The rate is the share of velocity left after one second, whatever the frame
                // rate: at 0.25, a speed of 1000 falls to 500 in half a second.
                v *= std::pow(_decelerationRate, dt);
                if (std::fabs(v) < 1.0f)
                    v = 0.0f;
                Axis(position, axis) += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (_movementType == MovementType::Clamped) {
            // Also pulls the content back when it or the view was resized and left a gap, even
            // with no velocity.
            position += CalculateOffset(position - content->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    Vector2 now = content->AnchoredPosition();
    if (_dragging && _inertia && dt > 0.0f && _hasPrevious) {
        Vector2 fresh = (now - _previousPosition) / dt;
        // Blends in a tenth of the new speed per 0.01 s, which evens out jerky input. Holding the
        // pointer still before release lets the velocity fade. The cap matters for frames longer
        // than 0.1 s.
        _velocity = Vector2::Lerp(_velocity, fresh, std::min(1.0f, dt * 10.0f));
    }
    if (!_hasPrevious || now != _previousPosition) {
        // The first pass only records the position. If a listener moves the content, the next pass
        // sees a difference from `now` and raises the event again.
        if (_hasPrevious)
            OnValueChanged.Raise(NormalizedPosition());
        _previousPosition = now;
        _hasPrevious = true;
    }
}

}  // namespace Engine
