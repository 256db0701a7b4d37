// A box collider: a rectangle of full size around its offset, turned and scaled with its object.
#pragma once
#include "engine/physics/Collider2D.h"

namespace Engine {

/// A box of full `Size` around `Offset`, turned with its object.
class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size, Vector2 offset = {}, bool isTrigger = false);

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);

protected:
    ColliderShape2D Shape() const override;

private:
    Vector2 _size{1.0f, 1.0f};
};

}  // namespace Engine
