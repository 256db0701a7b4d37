// Building blocks shared by the deck pages' and growth popups' templates, on top of the game's
// TemplateKit: controls placed at a screen point (the layout headers give screen points),
// labels, plain boxes, a pieces bar that takes no touches, and the clips that switch parts of
// a slot on and off.
//
//   Engine::GameObject* slot = CardTemplateKit::At(page, "Slot0", {150, 180}, tap, origin);
//   CardTemplateKit::Label(*slot, "TXT_Level", "", {150, 40}, {0, -70}, 26);
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Vector2.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quillmoor::Lobby::CardTemplateKit {

// The lobby's colours.
inline constexpr Engine::Color PAGE_BACKGROUND{0.11f, 0.13f, 0.18f, 1.0f};
inline constexpr Engine::Color PANEL{0.17f, 0.19f, 0.26f, 1.0f};
inline constexpr Engine::Color CARD{0.24f, 0.27f, 0.35f, 1.0f};
inline constexpr Engine::Color HEADER_TEXT{0.85f, 0.87f, 0.92f, 1.0f};
inline constexpr Engine::Color GOLD{0.95f, 0.75f, 0.25f, 1.0f};
inline constexpr Engine::Color GREEN{0.25f, 0.70f, 0.35f, 1.0f};
inline constexpr Engine::Color BLUE{0.25f, 0.50f, 0.90f, 1.0f};
inline constexpr Engine::Color GREY{0.42f, 0.42f, 0.47f, 1.0f};
inline constexpr Engine::Color RED{0.80f, 0.30f, 0.30f, 1.0f};
inline constexpr Engine::Color DIM{0.0f, 0.0f, 0.0f, 0.55f};

/// A child of `size` whose centre is the screen point `point`, for a parent whose bottom-left
/// corner is the screen point `origin` (anchored at that corner).
Engine::GameObject* At(Engine::GameObject& parent, const std::string& name, Engine::Vector2 size,
                       Engine::Vector2 point, Engine::Vector2 origin);
/// A label centred `offset` from the parent's centre.
Engine::Text* Label(Engine::GameObject& parent, const std::string& name, const std::string& text,
                    Engine::Vector2 size, Engine::Vector2 offset, int fontSize,
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
/// An image that takes no touches, centred `offset` from the parent's centre.
Engine::Image* Box(Engine::GameObject& parent, const std::string& name, Engine::Vector2 size,
                   Engine::Vector2 offset, Engine::Color color);
/// An image that fills the parent and takes no touches.
Engine::Image* Fill(Engine::GameObject& parent, const std::string& name, Engine::Color color);
/// A labelled button of one colour centred `offset` from the parent's centre.
Engine::Button* LabelledButton(Engine::GameObject& parent, const std::string& name,
                               const std::string& text, Engine::Vector2 size,
                               Engine::Vector2 offset, Engine::Color color, int fontSize = 40);
/// A bar that shows a value and takes no touches (so a tap on it reaches the card under it):
/// a track and a fill, no handle.
Engine::Slider* Bar(Engine::GameObject& parent, const std::string& name, Engine::Vector2 size,
                    Engine::Vector2 offset);

/// One child (by path from the clip's object) switched on or off for a clip's whole length.
struct Switch {
    std::string path;
    bool active;
};
/// A clip of `length` seconds that holds each switch.
std::shared_ptr<Engine::AnimationClip> SwitchClip(std::string name, float length,
                                                  std::initializer_list<Switch> switches);

}  // namespace Quillmoor::Lobby::CardTemplateKit
