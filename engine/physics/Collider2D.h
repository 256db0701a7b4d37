// The base of the 2D colliders: a shape on a game object that physics queries find and that
// triggers watch. It follows its object's transform (position, z rotation, scale) at every
// physics step, and its layer is its object's layer. A collider maps back to its object and
// components through `gameObject()` like any component.
//
// While a collider is disabled, or its object inactive, queries and triggers do not see it;
// switching it off (or destroying it) ends its trigger contacts with exit callbacks at once.
#pragma once
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <cstdint>

namespace Engine {

class Collider2D : public Component {
public:
    ~Collider2D() override;

    /// A trigger reports enter and exit to the components of both objects.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    /// Centre of the shape in the object's space (world units before scale).
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    /// The object's layer, 0..31.
    int Layer() const;

    /// True while a trigger contact between the two is open.
    bool IsTouching(const Collider2D& other) const;
    /// Moves the shape to the object's transform now, instead of at the next physics step.
    void SyncTransform();
    /// Slot in the physics world while enabled, else -1.
    int PhysicsId() const { return _id; }

protected:
    Collider2D();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual ColliderShape2D Shape() const = 0;
    /// Tells the world that the shape changed.
    void ShapeChanged();

private:
    friend class Physics2D;
    ColliderPose2D Pose() const;
    void Unregister();

    int _id = -1;
    std::uint64_t _order;  // creation rank; kept when the collider is switched off and on
    bool _isTrigger = false;
    Vector2 _offset;
};

}  // namespace Engine
