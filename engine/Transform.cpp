/*
 * Stores position, z rotation and scale relative to the parent, and works out world values on each
 * read by walking up the parent chain, so the cost grows with depth. Points go through matrices:
 * one per level, multiplied up to the root, and inverted for the way back. World setters convert
 * to local values first, then call Changed(). Hierarchy calls are passed on to the GameObject.
 */
#include "engine/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"

namespace Engine {
namespace {
constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;
}  // namespace

// The product applies `o` first and this matrix second, so a parent belongs on the left. Z has
// only scale and offset and never mixes with x and y.
Transform::Matrix Transform::Matrix::operator*(const Matrix& o) const {
    Matrix m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    m.sz = sz * o.sz;
    m.tz = sz * o.tz + tz;
    return m;
}

Transform::Matrix Transform::Matrix::Inverse() const {
    Matrix m;
    float det = a * d - b * c;
    if (det == 0.0f || sz == 0.0f) {
        // Degenerate (zero scale): everything collapses onto the origin.
        m.a = m.b = m.c = m.d = 0.0f;
        m.tx = m.ty = 0.0f;
        m.sz = 0.0f;
        m.tz = 0.0f;
        return m;
    }
    float inv = 1.0f / det;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    // Uses the already inverted a to d to undo the offset: with scale 2 and tx 6, m.a is 0.5 and
    // m.tx is -3, so 6 maps back to 0.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    m.sz = 1.0f / sz;
    m.tz = -tz / sz;
    return m;
}

Transform::Matrix Transform::LocalMatrix() const {
    float r = _localRotationZ * DEG_TO_RAD;
    float cs = std::cos(r);
    float sn = std::sin(r);
    Matrix m;
    // Scale applies before rotation, then the offset: at 90 degrees with scale (2, 1), the local x
    // axis becomes about (0, 2).
    m.a = cs * _localScale.x;
    m.b = sn * _localScale.x;
    m.c = -sn * _localScale.y;
    m.d = cs * _localScale.y;
    m.tx = _localPosition.x;
    m.ty = _localPosition.y;
    m.sz = _localScale.z;
    m.tz = _localPosition.z;
    return m;
}

Transform::Matrix Transform::LocalToWorldMatrix() const {
    Matrix m = LocalMatrix();
    for (GameObject* p = gameObject()->Parent(); p != nullptr; p = p->Parent()) {
        // Each ancestor is multiplied on the left, so the point passes through the nearest parent
        // first and the root last.
        m = p->transform()->LocalMatrix() * m;
    }
    return m;
}

Vector3 Transform::Position() const {
    GameObject* parent = gameObject()->Parent();
    if (parent == nullptr)
        return _localPosition;
    // The parent's matrix is used because the local position is already expressed in the parent's
    // space; this object's own rotation and scale do not affect it.
    return parent->transform()->TransformPoint(_localPosition);
}

void Transform::SetPosition(Vector3 world) {
    GameObject* parent = gameObject()->Parent();
    // Under a parent with zero scale the inverse collapses, so the local position becomes the
    // origin whatever `world` is.
    _localPosition = parent == nullptr ? world : parent->transform()->InverseTransformPoint(world);
    Changed();
}

// Sums the angles without wrapping, so 350 under a parent at 20 reads 370.
float Transform::RotationZ() const {
    float r = _localRotationZ;
    for (GameObject* p = gameObject()->Parent(); p != nullptr; p = p->Parent()) {
        r += p->transform()->_localRotationZ;
    }
    return r;
}

void Transform::SetRotationZ(float degrees) {
    GameObject* parent = gameObject()->Parent();
    _localRotationZ = parent == nullptr ? degrees : degrees - parent->transform()->RotationZ();
    Changed();
}

// Multiplies scales per axis and ignores rotation, so it does not show the skew that a rotated
// child gets under an unevenly scaled parent.
Vector3 Transform::LossyScale() const {
    Vector3 s = _localScale;
    for (GameObject* p = gameObject()->Parent(); p != nullptr; p = p->Parent()) {
        s = Vector3::Scale(s, p->transform()->_localScale);
    }
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return LocalToWorldMatrix().Apply(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return LocalToWorldMatrix().Inverse().Apply(world);
}

Vector3 Transform::TransformVector(Vector3 local) const {
    Matrix m = LocalToWorldMatrix();
    // Dropping the offset leaves rotation and scale, as suits a direction or a distance.
    m.tx = m.ty = m.tz = 0.0f;
    return m.Apply(local);
}

// Copies local values only, so world placement matches just when the parents' do. Unlike the
// setters, it does not call Changed().
void Transform::CopyFrom(const Transform& other) {
    _localPosition = other._localPosition;
    _localRotationZ = other._localRotationZ;
    _localScale = other._localScale;
}

Transform* Transform::Parent() const {
    GameObject* p = gameObject()->Parent();
    return p != nullptr ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    gameObject()->SetParent(parent != nullptr ? parent->gameObject() : nullptr, worldPositionStays);
}

Transform* Transform::Root() const {
    return gameObject()->Root()->transform();
}
int Transform::ChildCount() const {
    return gameObject()->ChildCount();
}

Transform* Transform::GetChild(int index) const {
    GameObject* child = gameObject()->GetChild(index);
    return child != nullptr ? child->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = gameObject()->FindChild(path);
    return found != nullptr ? found->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    return gameObject()->GetSiblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    gameObject()->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() {
    gameObject()->SetAsFirstSibling();
}
void Transform::SetAsLastSibling() {
    gameObject()->SetAsLastSibling();
}

}  // namespace Engine
