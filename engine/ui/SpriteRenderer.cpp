/*
 * Computes a sprite's world rectangle by transforming two opposite corners.
 */
#include "engine/ui/SpriteRenderer.h"

#include <algorithm>

#include "engine/Transform.h"

namespace Engine {

Rect SpriteRenderer::WorldBounds() const {
    if (!_sprite || _sprite->pixelsPerUnit <= 0.0f)
        return {};
    float w = _sprite->width / _sprite->pixelsPerUnit;
    float h = _sprite->height / _sprite->pixelsPerUnit;
    Vector3 a = transform()->TransformPoint({-_sprite->pivotX * w, -_sprite->pivotY * h, 0.0f});
    Vector3 b = transform()->TransformPoint(
        {(1.0f - _sprite->pivotX) * w, (1.0f - _sprite->pivotY) * h, 0.0f});
    // A negative scale swaps the corners: a sprite 2 units wide with a centred pivot and x scale
    // -1 gives a.x = 1 and b.x = -1, still width 2.
    float x0 = std::min(a.x, b.x);
    float y0 = std::min(a.y, b.y);
    return Rect(x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0);
}

}  // namespace Engine
