/*
 * Keeps a value within its two bounds and mirrors it in the anchors of the fill and handle.
 * Presses and drags turn the pointer position into a fraction of the track, which passes through
 * SetNormalizedValue and SetValue to Set. Set clamps, stores, redraws and only then notifies, so
 * listeners see anchors that already match the new value.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

float Slider::Clamp(float value) const {
    // The bounds may be given in reverse, with the minimum above the maximum; sorting them here
    // keeps the clamp valid.
    float lo = std::min(_minValue, _maxValue);
    float hi = std::max(_minValue, _maxValue);
    float v = value < lo ? lo : (value > hi ? hi : value);
    return _wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide zero by zero below.
    if (_maxValue == _minValue)
        return 0.0f;
    float k = (_value - _minValue) / (_maxValue - _minValue);
    return k < 0.0f ? 0.0f : (k > 1.0f ? 1.0f : k);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Passing the current value through Set again clamps it to the new bound: a value of 2 with
    // the minimum raised to 5 becomes 5 and notifies.
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
    // Set redraws too, but its redraw precedes the listeners.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetNormalizedValue(float normalized) {
    // A fraction outside 0 to 1 is caught by the clamp in Set: 1.5 on a 0 to 10 slider gives 15,
    // stored as 10.
    SetValue(_minValue + (_maxValue - _minValue) * normalized);
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    float clamped = Clamp(value);
    // Compared after clamping and rounding, so a drag that stays on the same whole number raises
    // nothing.
    if (clamped == _value) {
        UpdateVisuals();
        return;
    }
    _value = clamped;
    UpdateVisuals();
    if (notify)
        OnValueChanged.Raise(_value);
}

void Slider::UpdateVisuals() {
    float k = NormalizedValue();
    bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    auto setAxis = [axis](Vector2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (RectTransform* fill = _fillRect.Get()) {
        // Only the anchors on the sliding axis change. At k = 0.25 the fill spans 0 to 0.25, or
        // 0.75 to 1 when reversed, and the handle sits at 0.25 or 0.75.
        Vector2 anchorMin = setAxis(fill->AnchorMin(), reversed ? 1.0f - k : 0.0f);
        Vector2 anchorMax = setAxis(fill->AnchorMax(), reversed ? 1.0f : k);
        if (fill->AnchorMin() != anchorMin)
            fill->SetAnchorMin(anchorMin);
        if (fill->AnchorMax() != anchorMax)
            fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        float at = reversed ? 1.0f - k : k;
        Vector2 anchorMin = setAxis(handle->AnchorMin(), at);
        Vector2 anchorMax = setAxis(handle->AnchorMax(), at);
        if (handle->AnchorMin() != anchorMin)
            handle->SetAnchorMin(anchorMin);
        if (handle->AnchorMax() != anchorMax)
            handle->SetAnchorMax(anchorMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The track is the handle's or the fill's parent, else the slider itself.
    RectTransform* track = nullptr;
    if (RectTransform* handle = _handleRect.Get())
        track = dynamic_cast<RectTransform*>(handle->Parent());
    if (track == nullptr) {
        if (RectTransform* fill = _fillRect.Get())
            track = dynamic_cast<RectTransform*>(fill->Parent());
    }
    if (track == nullptr)
        track = dynamic_cast<RectTransform*>(transform());
    if (track == nullptr)
        return;
    Rect r = track->GetRect();
    Vector2 local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *track, eventData.position, eventData.PressEventCamera());
    bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    float length = vertical ? r.height : r.width;
    // A track without length has no fraction to compute, so the value stays as it is.
    if (length <= 0.0f)
        return;
    float k = vertical ? (local.y - r.yMin()) / length : (local.x - r.xMin()) / length;
    k = k < 0.0f ? 0.0f : (k > 1.0f ? 1.0f : k);
    // The pointer fraction runs from the left or bottom edge. On a RightToLeft slider, a press a
    // quarter of the way from the left gives 0.75, which puts the handle back at 0.25, under the
    // pointer.
    SetNormalizedValue(reversed ? 1.0f - k : k);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable())
        UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable())
        UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Lets the handle follow the first small movement instead of waiting for the drag threshold.
    eventData.useDragThreshold = false;
}

}  // namespace Engine
