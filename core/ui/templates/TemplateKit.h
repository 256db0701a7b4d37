// The building blocks of the game's templates and scenes: rectangles, children laid out in
// their parent, images, labels, buttons and sliders, so a template says only what it lays
// out. Sizes and positions are canvas units of the 1080 x 1920 reference screen.
//
//   Engine::GameObject* panel = TemplateKit::Centred(root, "Panel", {900, 900});
//   TemplateKit::AddImage(*panel, {0.12f, 0.12f, 0.16f, 1.0f});
//   Engine::Button* close = TemplateKit::AddButton(*panel, "BTN_Close", {110, 110}, {375, 375},
//                                                  Engine::Color::White());
#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quillmoor::UI::TemplateKit {

/// A rectangle with these anchors (fractions of the parent), size and anchored position.
Engine::RectTransform* AddRect(Engine::GameObject& object, Engine::Vector2 anchorMin,
                               Engine::Vector2 anchorMax, Engine::Vector2 size,
                               Engine::Vector2 position);
/// A rectangle of `size` around the parent's centre, moved by `position`.
Engine::RectTransform* AddRect(Engine::GameObject& object, Engine::Vector2 size,
                               Engine::Vector2 position = {});
/// A rectangle that fills its parent exactly.
Engine::RectTransform* Stretch(Engine::GameObject& object);

/// A new child of `parent` with a rectangle as in AddRect.
Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name,
                          Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                          Engine::Vector2 size, Engine::Vector2 position);
/// A new child of `size` around the parent's centre, moved by `position`.
Engine::GameObject* Centred(Engine::GameObject& parent, const std::string& name,
                            Engine::Vector2 size, Engine::Vector2 position = {});
/// A new child that fills its parent.
Engine::GameObject* Stretched(Engine::GameObject& parent, const std::string& name);

/// An image of one colour; `raycast` false lets touches through.
Engine::Image* AddImage(Engine::GameObject& object, Engine::Color color, bool raycast = true);
/// A text that takes no touches.
Engine::Text* AddText(Engine::GameObject& object, const std::string& text, int fontSize,
                      Engine::TextAnchor alignment);
/// A child button of one colour, its image the target graphic.
Engine::Button* AddButton(Engine::GameObject& parent, const std::string& name, Engine::Vector2 size,
                          Engine::Vector2 position, Engine::Color color);
/// A horizontal 0..1 child slider at full value: a track, a fill stretched to the value and a
/// square handle of `handleSize` at it (the handle takes the touches).
Engine::Slider* AddSlider(Engine::GameObject& parent, const std::string& name, Engine::Vector2 size,
                          Engine::Vector2 position, float handleSize);

}  // namespace Quillmoor::UI::TemplateKit
