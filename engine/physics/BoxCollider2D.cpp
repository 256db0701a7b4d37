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
    return {ColliderShapeKind::Box, b2Vec2(Offset().x, Offset().y), b2Vec2(_size.x, _size.y), 0.0f};
}

}  // namespace Engine
