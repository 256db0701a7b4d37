// A sprite drawn in the world (units, heroes, effects), tinted by its colour; higher sorting
// orders draw on top. A unit faces left by a negative x scale of its sprite group, or by
// FlipX here.
#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Sprite.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

namespace Engine {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string name) { _sortingLayer = std::move(name); }

    /// Where the sprite lies in the world (units), from its size, pivot and the transform's
    /// position and scale; empty without a sprite.
    Rect WorldBounds() const;

private:
    std::shared_ptr<const Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    int _sortingOrder = 0;
    std::string _sortingLayer = "Default";
};

}  // namespace Engine
