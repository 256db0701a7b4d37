#include "engine/physics/Collider2D.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {
constexpr float DEG_TO_RAD = 0.017453292519943295f;
// Ranks above any the world hands out itself, so both kinds never collide.
std::uint64_t g_nextOrder = std::uint64_t{1} << 40;
}  // namespace

Collider2D::Collider2D() : _order(g_nextOrder++) {}

// Normally OnDisable or OnDestroy has unregistered already; this is the silent fallback.
Collider2D::~Collider2D() {
    if (_id >= 0)
        Physics2D::Unregister(std::exchange(_id, -1), false);
}

void Collider2D::OnEnable() {
    if (_id >= 0)
        return;
    _id = Physics2D::Register(this, Shape(), Pose(), Layer(), _isTrigger, _order);
}

// Switching a collider off ends its trigger contacts here, with exit callbacks to both sides.
void Collider2D::OnDisable() {
    Unregister();
}

void Collider2D::OnDestroy() {
    Unregister();
}

void Collider2D::Unregister() {
    if (_id < 0)
        return;
    Physics2D::Unregister(std::exchange(_id, -1), true);
}

int Collider2D::Layer() const {
    return gameObject() != nullptr ? std::clamp(gameObject()->Layer(), 0, 31) : 0;
}

void Collider2D::SetIsTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    if (_id >= 0)
        Physics2D::World().SetTrigger(_id, isTrigger);
}

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (_id >= 0)
        Physics2D::World().SetShape(_id, Shape());
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return _id >= 0 && other._id >= 0 && Physics2D::World().IsTouching(_id, other._id);
}

ColliderPose2D Collider2D::Pose() const {
    ColliderPose2D pose;
    if (const Transform* t = transform()) {
        const Vector3 p = t->Position();
        const Vector3 s = t->LossyScale();
        pose.position = Vector2(p.x, p.y);
        pose.angle = t->RotationZ() * DEG_TO_RAD;
        pose.scale = Vector2(s.x, s.y);
    }
    return pose;
}

void Collider2D::SyncTransform() {
    if (_id < 0)
        return;
    PhysicsWorld2D& world = Physics2D::World();
    world.SetPose(_id, Pose());
    world.SetLayer(_id, Layer());
}

}  // namespace Engine
