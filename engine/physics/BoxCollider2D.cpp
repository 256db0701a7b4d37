/*
 * Describes a box to the physics world and passes on size changes through ShapeChanged, which
 * skips colliders not registered there.
 */
#include "engine/physics/BoxCollider2D.h"

namespace Engine {

BoxCollider2D::BoxCollider2D(Vector2 size, Vector2 offset, bool isTrigger) : _size(size) {
    SetOffset(offset);
    SetIsTrigger(isTrigger);
}

void BoxCollider2D::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

ColliderShape2D BoxCollider2D::Shape() const {
    return {ColliderShapeKind::Box, Offset(), _size, 0.0f};
}

}  // namespace Engine
