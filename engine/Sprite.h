// A sprite: a named picture with a size and a pivot. Headless there are no pixels; the size
// is what layout and native-size code read, and a presenter draws the name.
#pragma once
#include <string>

namespace Engine {

struct Sprite {
    std::string name{};
    /// Pixels.
    float width = 100.0f;
    float height = 100.0f;
    /// 0..1 from the bottom-left corner; 0.5, 0.5 is the centre.
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    /// Pixels per world unit: a 100-pixel sprite is one unit wide at the default.
    float pixelsPerUnit = 100.0f;
};

}  // namespace Engine
