// Marks what a navigation build takes from an object: a walkable area (a field's floor) or a
// box that agents must go around (an obstacle). The shape is a box of `Size` around `Offset`
// in the object's space, or a polygon when one is set; with neither, the object's box
// collider gives the box. Only enabled modifiers of active objects count, in creation order.
//
//   floor->AddComponent<NavMeshModifier2D>(NavArea::Walkable, Vector2{12, 20});
//   rock->AddComponent<NavMeshModifier2D>(NavArea::NotWalkable);  // its collider's box
#pragma once
#include "engine/Component.h"
#include "engine/Vector2.h"

#include <cstdint>
#include <vector>

namespace Engine {

enum class NavArea { Walkable = 0, NotWalkable = 1 };

class NavMeshModifier2D : public Component {
public:
    NavMeshModifier2D();
    explicit NavMeshModifier2D(NavArea area, Vector2 size = {}, Vector2 offset = {});
    ~NavMeshModifier2D() override;

    NavArea Area() const { return _area; }
    void SetArea(NavArea area) { _area = area; }
    /// A modifier ignored from builds adds nothing to the next build (a destroyed obstacle).
    bool IgnoreFromBuild() const { return _ignoreFromBuild; }
    void SetIgnoreFromBuild(bool ignore) { _ignoreFromBuild = ignore; }

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    /// Outline points in the object's space; replaces the box when it has 3 or more. A walkable
    /// outline may be any simple polygon; a not-walkable one must be convex.
    const std::vector<Vector2>& Polygon() const { return _polygon; }
    void SetPolygon(std::vector<Vector2> points) { _polygon = std::move(points); }

    /// The shape's corners in world space, as the next build will see them; empty when it has
    /// no shape.
    std::vector<Vector2> WorldOutline() const;

private:
    NavArea _area = NavArea::NotWalkable;
    bool _ignoreFromBuild = false;
    Vector2 _size;
    Vector2 _offset;
    std::vector<Vector2> _polygon;
};

}  // namespace Engine
