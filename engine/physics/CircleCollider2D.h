// A circle collider: a radius around its offset; the radius follows the larger axis of the scale.
#pragma once
#include "engine/physics/Collider2D.h"

namespace Engine {

/// A circle of `Radius` around `Offset`; the radius follows the larger axis of the scale.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius, Vector2 offset = {}, bool isTrigger = false);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    ColliderShape2D Shape() const override;

private:
    float _radius = 0.5f;
};

}  // namespace Engine
