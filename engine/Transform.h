// Where a GameObject stands: local position, rotation about z (degrees, counter-clockwise)
// and scale relative to its parent, and the world values derived from the chain of parents.
// The hierarchy itself lives on the GameObject; the Transform forwards to it for code that
// reads like `transform()->SetParent(...)`.
#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Engine {

class Transform : public Component {
public:
    Transform() = default;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) {
        _localPosition = position;
        Changed();
    }
    /// Degrees about z, counter-clockwise.
    float LocalRotationZ() const { return _localRotationZ; }
    void SetLocalRotationZ(float degrees) {
        _localRotationZ = degrees;
        Changed();
    }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) {
        _localScale = scale;
        Changed();
    }

    /// World position.
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    /// World rotation about z in degrees: the sum of the chain's rotations.
    float RotationZ() const;
    void SetRotationZ(float degrees);
    /// World scale as the product of the chain's scales (exact without rotated non-uniform
    /// parents).
    Vector3 LossyScale() const;

    /// A point in this transform's space to world space.
    Vector3 TransformPoint(Vector3 local) const;
    /// A world point to this transform's space. A zero-scale transform maps every point to
    /// its own origin.
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// A direction (rotation and scale only).
    Vector3 TransformVector(Vector3 local) const;

    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root() const;
    int ChildCount() const;
    Transform* GetChild(int index) const;
    /// A descendant by name path ("a/b"), or null.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    /// Local-to-world as a 2D affine map plus a z scale and offset.
    struct Matrix {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;
        Vector3 Apply(Vector3 p) const {
            return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz};
        }
        Matrix operator*(const Matrix& o) const;
        Matrix Inverse() const;
    };
    Matrix LocalToWorldMatrix() const;
    Matrix LocalMatrix() const;

protected:
    /// Called after any local value changes, and after the parent changes; lets a derived
    /// transform refresh what it caches.
    virtual void Changed() {}
    /// Copies the local values of the transform this one replaces.
    virtual void CopyFrom(const Transform& other);

private:
    friend class GameObject;

    Vector3 _localPosition;
    float _localRotationZ = 0.0f;
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
};

}  // namespace Engine
