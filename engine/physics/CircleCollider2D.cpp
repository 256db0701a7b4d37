/*
 * Describes a circle to the physics world by offset and radius, with the size left at zero, and
 * passes on radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

namespace Engine {

CircleCollider2D::CircleCollider2D(float radius, Vector2 offset, bool isTrigger) : _radius(radius) {
    SetOffset(offset);
    SetIsTrigger(isTrigger);
}

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

ColliderShape2D CircleCollider2D::Shape() const {
    return {ColliderShapeKind::Circle, Offset(), Vector2(0.0f, 0.0f), _radius};
}

}  // namespace Engine
