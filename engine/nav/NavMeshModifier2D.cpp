/*
 * Turns a modifier into a world-space outline and keeps the instance listed in the component
 * registry from construction to destruction. A polygon of three or more points wins, then the
 * modifier's own box, then the box collider's size and offset. The outline is computed afresh on
 * each call.
 */
#include "engine/nav/NavMeshModifier2D.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"

namespace Engine {
NavMeshModifier2D::NavMeshModifier2D() {
    ComponentRegistry<NavMeshModifier2D>::Add(this);
}

NavMeshModifier2D::NavMeshModifier2D(NavArea area, Vector2 size, Vector2 offset)
    : _area(area), _size(size), _offset(offset) {
    ComponentRegistry<NavMeshModifier2D>::Add(this);
}

NavMeshModifier2D::~NavMeshModifier2D() {
    ComponentRegistry<NavMeshModifier2D>::Remove(this);
}

std::vector<Vector2> NavMeshModifier2D::WorldOutline() const {
    std::vector<Vector2> local = _polygon;
    if (local.size() < 3) {
        Vector2 size = _size;
        Vector2 offset = _offset;
        // Both sides must be zero to fall back to the collider, whose offset then replaces the
        // modifier's own.
        if (size.x == 0.0f && size.y == 0.0f) {
            const auto* box = GetComponent<BoxCollider2D>();
            if (box == nullptr)
                return {};
            size = box->Size();
            offset = box->Offset();
        }
        const float hx = 0.5f * size.x, hy = 0.5f * size.y;
        // Size (4, 2) with offset (1, 0) gives (-1, -1), (3, -1), (3, 1), (-1, 1).
        local = {offset + Vector2(-hx, -hy), offset + Vector2(hx, -hy), offset + Vector2(hx, hy),
                 offset + Vector2(-hx, hy)};
    }
    std::vector<Vector2> world;
    world.reserve(local.size());
    const Transform* t = transform();
    for (const Vector2& p : local) {
        const Vector3 w =
            t != nullptr ? t->TransformPoint(Vector3(p.x, p.y, 0.0f)) : Vector3(p.x, p.y, 0.0f);
        world.emplace_back(w.x, w.y);
    }
    return world;
}

}  // namespace Engine
