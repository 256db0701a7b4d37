// A viewport over content larger than itself: dragging moves the content, releasing lets it
// glide on and slow down (inertia), and an elastic scroll view springs back when pulled past
// its edges (a clamped one never passes them). Disable the component to stop scrolling.
// Positions are the content's anchored position; the normalized position is 0 at the left
// or bottom end and 1 at the right or top end.
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/Vector2.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Rect.h"

namespace Engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    /// The visible area; the scroll view's own rectangle when unset.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    /// Seconds the elastic spring takes to settle (0.1 by default).
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    /// Fraction of the velocity kept after one second of gliding (0.135 by default).
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    /// Canvas units per second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    /// Stops any glide.
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    /// Raised with the normalized position whenever the content moves.
    Signal<Vector2> OnValueChanged;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedAxis(float value, int axis);
    static float RubberDelta(float overStretching, float viewSize);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStartLocal;
    Vector2 _contentStartPosition;
    Vector2 _previousPosition;
    bool _hasPrevious = false;
};

}  // namespace Engine
