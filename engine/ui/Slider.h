// A value between a minimum and a maximum, shown by a fill rectangle and a handle, and set by
// pressing or dragging along the slider. `SetValueWithoutNotify` moves it without raising
// OnValueChanged (to show a stored value without echoing it back).
#pragma once
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    bool WholeNumbers() const { return _wholeNumbers; }
    float Value() const { return _value; }
    /// Where the value sits between min and max, 0 to 1.
    float NormalizedValue() const;
    Direction GetDirection() const { return _direction; }

    /// The current value is clamped again (with notification when it changes).
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool whole);
    void SetDirection(Direction direction);
    /// Clamps (and rounds for whole numbers); raises OnValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void SetNormalizedValue(float normalized);

    /// Stretched from the start to the value.
    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    /// Placed at the value.
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    Signal<float> OnValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
};

}  // namespace Engine
