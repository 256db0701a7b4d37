/*
 * Builds the small UI pieces that card templates are put together from, on top of the general
 * template kit. The helpers create a named child under the given parent and return the component a
 * template needs to wire up, or the object itself for At. SwitchClip stands apart: it makes
 * animation clips that turn parts on and off by path, so the paths must match the names given to
 * the children.
 */
#include "lobby/deck/templates/CardTemplateKit.h"

#include "core/ui/templates/TemplateKit.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Quillmoor::Lobby::CardTemplateKit {

namespace Kit = UI::TemplateKit;

// Turns a point into an offset from origin, both in the same coordinates: point (120, 80) with
// origin (100, 50) is placed at (20, 30).
Engine::GameObject* At(Engine::GameObject& parent, const std::string& name, Engine::Vector2 size,
                       Engine::Vector2 point, Engine::Vector2 origin) {
    return Kit::Child(parent, name, {0.0f, 0.0f}, {0.0f, 0.0f}, size, point - origin);
}

Engine::Text* Label(Engine::GameObject& parent, const std::string& name, const std::string& text,
                    Engine::Vector2 size, Engine::Vector2 offset, int fontSize,
                    Engine::TextAnchor alignment) {
    Engine::Text* label =
        Kit::AddText(*Kit::Centred(parent, name, size, offset), text, fontSize, alignment);
    label->SetColor(HEADER_TEXT);
    return label;
}

Engine::Image* Box(Engine::GameObject& parent, const std::string& name, Engine::Vector2 size,
                   Engine::Vector2 offset, Engine::Color color) {
    return Kit::AddImage(*Kit::Centred(parent, name, size, offset), color, false);
}

// Covers the whole parent, where Box has a size and offset of its own.
Engine::Image* Fill(Engine::GameObject& parent, const std::string& name, Engine::Color color) {
    return Kit::AddImage(*Kit::Stretched(parent, name), color, false);
}

Engine::Button* LabelledButton(Engine::GameObject& parent, const std::string& name,
                               const std::string& text, Engine::Vector2 size,
                               Engine::Vector2 offset, Engine::Color color, int fontSize) {
    Engine::Button* button = Kit::AddButton(parent, name, size, offset, color);
    // The label is a stretched child of the button's own object, so it follows the button's size.
    // Unlike Label, it is not given HEADER_TEXT.
    Kit::AddText(*Kit::Stretched(*button->gameObject(), "TXT_Label"), text, fontSize,
                 Engine::TextAnchor::MiddleCenter);
    return button;
}

Engine::Slider* Bar(Engine::GameObject& parent, const std::string& name, Engine::Vector2 size,
                    Engine::Vector2 offset) {
    Engine::GameObject* root = Kit::Centred(parent, name, size, offset);
    auto* slider = root->AddComponent<Engine::Slider>();
    // The bar only displays a value; the player cannot drag it.
    slider->SetInteractable(false);
    Kit::AddImage(*Kit::Stretched(*root, "Background"), {0.08f, 0.09f, 0.12f, 1.0f}, false);
    Engine::GameObject* fill =
        Kit::Child(*Kit::Stretched(*root, "Fill Area"), "Fill", {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {});
    Kit::AddImage(*fill, GREEN, false);
    // The range 0 to 1 makes the value a fraction: 3 of 12 pieces is 0.25.
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    // Links the fill to the slider, which then sizes it from the value; without this the bar would
    // not move.
    slider->SetFillRect(fill->GetComponent<Engine::RectTransform>());
    return slider;
}

std::shared_ptr<Engine::AnimationClip> SwitchClip(std::string name, float length,
                                                  std::initializer_list<Switch> switches) {
    auto clip = std::make_shared<Engine::AnimationClip>(std::move(name), length);
    for (const Switch& part : switches) {
        const float value = part.active ? 1.0f : 0.0f;
        // Both ends of the curve have the same value, so the state holds for the whole clip: an
        // active part with length 0.5 gets 1 at 0 and 1 at 0.5. A part that is not listed gets no
        // curve, so clips that undo each other must list the same parts.
        clip->SetCurve(part.path, Engine::AnimatedProperty::Active,
                       Engine::AnimationCurve::Linear(0.0f, value, length, value));
    }
    return clip;
}

}  // namespace Quillmoor::Lobby::CardTemplateKit
