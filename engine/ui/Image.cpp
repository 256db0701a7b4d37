/*
 * Computes the sizes an image needs: its rectangle fitted to the sprite, and the box to draw after
 * aspect and fill.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Canvas units per sprite pixel at the canvas's reference pixels per unit.
constexpr float REFERENCE_PIXELS_PER_UNIT = 100.0f;
}  // namespace

void Image::SetFillAmount(float amount) {
    _fillAmount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount);
}

void Image::SetNativeSize() {
    if (!_sprite)
        return;
    float ppu = _sprite->pixelsPerUnit > 0.0f ? _sprite->pixelsPerUnit : REFERENCE_PIXELS_PER_UNIT;
    // A 200 by 100 sprite at 50 pixels per unit gets factor 2 and becomes 400 by 200.
    float factor = REFERENCE_PIXELS_PER_UNIT / ppu;
    RectTransform* rect = GetRectTransform();
    // With both anchors at one point, the size delta is the full size and no longer depends on the
    // parent.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({_sprite->width * factor, _sprite->height * factor});
}

Rect Image::DrawRect() const {
    Rect r = GetRectTransform()->GetRect();
    if (_preserveAspect && _sprite && _sprite->width > 0.0f && _sprite->height > 0.0f &&
        r.width > 0.0f && r.height > 0.0f) {
        float spriteRatio = _sprite->width / _sprite->height;
        float rectRatio = r.width / r.height;
        Vector2 pivot = GetRectTransform()->Pivot();
        // A 2:1 sprite in a 100 by 100 rectangle gets height 50; with pivot 0.5 the spare 50 is
        // split, moving y by 25.
        if (spriteRatio > rectRatio) {
            float h = r.width / spriteRatio;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            float w = r.height * spriteRatio;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    // Comes after the aspect fit, so the amount is a share of the fitted box. Radial methods leave
    // the box whole.
    if (_type == Type::Filled) {
        if (_fillMethod == FillMethod::Horizontal) {
            float w = r.width * _fillAmount;
            if (_fillOrigin == 1)
                r.x += r.width - w;
            r.width = w;
        } else if (_fillMethod == FillMethod::Vertical) {
            float h = r.height * _fillAmount;
            if (_fillOrigin == 1)
                r.y += r.height - h;
            r.height = h;
        }
    }
    return r;
}

}  // namespace Engine
