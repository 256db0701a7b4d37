// A sprite drawn over its rectangle, tinted by its colour; filled images show only the
// `FillAmount` part (gauges, cooldowns). Without a sprite it is a plain coloured rectangle.
#pragma once
#include <memory>

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Image() = default;

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }

    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    /// 0 for left/bottom (or the first corner of a radial fill).
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    /// Clamped to [0, 1].
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    /// Keeps the sprite's width-to-height ratio inside the rectangle.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    /// Scales the sprite's pixels per unit for sliced and tiled drawing (thinner or thicker
    /// borders); 1 by default. The presenters draw no borders yet, so nothing drawn changes.
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier) { _pixelsPerUnitMultiplier = multiplier; }

    /// Sizes the rectangle to the sprite's pixel size (at 100 pixels per unit).
    void SetNativeSize();
    /// The part of the rectangle (local space) the sprite covers, preserve-aspect and a
    /// horizontal or vertical fill applied; a presenter draws this.
    Rect DrawRect() const;

private:
    std::shared_ptr<const Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1.0f;
    bool _preserveAspect = false;
    float _pixelsPerUnitMultiplier = 1.0f;
};

/// A texture drawn through a moving window of texture coordinates (scrolling backgrounds).
/// The presenters draw no pixels, so the window only travels with the image for whoever
/// samples the texture; the box drawn stays the image's rectangle.
class RawImage : public Graphic {
public:
    RawImage() = default;

    const std::string& TextureName() const { return _textureName; }
    void SetTextureName(std::string name) { _textureName = std::move(name); }
    /// Texture coordinates shown, (0, 0, 1, 1) for the whole texture.
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect rect) { _uvRect = rect; }

private:
    std::string _textureName;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
