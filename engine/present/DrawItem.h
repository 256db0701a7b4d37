// One shape of a frame's picture, in pixels of the virtual screen (origin bottom-left, y up),
// as DrawList makes them and a presenter draws them.
#pragma once
#include <string>
#include <vector>

#include "engine/Vector2.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace Engine {

struct DrawItem {
    enum class Shape {
        /// A filled rectangle: an image without a sprite.
        Box,
        /// A filled rectangle with rounded corners and a label: a sprite without art.
        RoundedBox,
        /// A filled fan around points[0]: a radially filled image.
        Fan,
        /// A string laid out in the rectangle.
        Text,
    };

    Shape shape = Shape::Box;
    /// Where it lies; for a fan, the rectangle the fill belongs to.
    Rect rect;
    /// Tint with the canvas groups' alpha and a control's state tint applied.
    Color color;
    /// The string of a text, or the label of a rounded box (may be empty).
    std::string text;
    /// Pixels: the text's size, or the label's.
    float fontSize = 0.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// The label's colour, readable over `color`.
    Color textColor;
    /// Pixels, for a rounded box.
    float cornerRadius = 0.0f;
    /// A fan: the centre first, then the outline in order.
    std::vector<Vector2> points;
    /// The game object that made it (for logs and tests).
    std::string objectName;
};

}  // namespace Engine
