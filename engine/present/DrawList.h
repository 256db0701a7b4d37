// Turns what the world shows this frame into DrawItems, back to front, so a presenter only
// draws simple shapes and the rules of what goes where stay in one place (and run headless):
//   1. world sprites, through the main camera, by sorting order (creation order breaks ties);
//   2. UI graphics: camera-space canvases below overlay ones, then by sorting order, then by
//      the creation order of the root canvas, then hierarchy order - the reverse of the order
//      in which the event system looks for hits, so what is drawn on top takes the touch.
// Sprites carry no pixels: a sprite (on an image or a sprite renderer) becomes a tinted
// rounded box labelled with a short form of its name (under a white tint, a muted tone picked
// from the name, so white text over it stays readable), an image without one a plain box, and
// a text keeps its string with rich-text tags removed. Horizontal and vertical fills shrink
// the box; radial fills become a fan. Rotated rectangles are drawn by their bounds.
//
//   std::vector<Engine::DrawItem> items;
//   Engine::DrawList::Collect(items);
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/present/DrawItem.h"
#include "engine/ui/Image.h"

namespace Engine {

class DrawList {
public:
    /// Longest label, in characters.
    static constexpr std::size_t MAX_LABEL_LENGTH = 14;

    /// Replaces `out` with the current frame's shapes, back to front.
    static void Collect(std::vector<DrawItem>& out);
    static std::vector<DrawItem> Collect();

    /// A label from a sprite key: the last part of a path, without an extension, keeping the
    /// last "_"-separated words that fit MAX_LABEL_LENGTH ("UI_Icon_Gold" -> "Icon_Gold").
    static std::string ShortLabel(std::string_view spriteName);
    /// The text without the rich-text tags b, i, size, color, material and quad; any other
    /// "<...>" stays as written.
    static std::string PlainText(std::string_view text);
    /// The outline of a radial fill of `rect` as a fan: the fill's centre first, then the
    /// boundary points in sweep order. Empty for no fill.
    static std::vector<Vector2> RadialFan(Rect rect, Image::FillMethod method, int origin,
                                          bool clockwise, float amount);
};

}  // namespace Engine
