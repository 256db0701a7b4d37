/*
 * Builds interface objects in layers. AddRect and Stretch put a rectangle on an existing object;
 * Child, Centred and Stretched create an object under a parent and give it one; the button and
 * slider builders combine these with images. Each rectangle helper adds a new component, so an
 * object should go through just one of them, once.
 */
#include "core/ui/templates/TemplateKit.h"

namespace Quillmoor::UI::TemplateKit {

namespace {

const Engine::Color SLIDER_TRACK{0.25f, 0.25f, 0.3f, 1.0f};
const Engine::Color SLIDER_FILL{0.95f, 0.75f, 0.25f, 1.0f};

}  // namespace

// The size is stored as a size delta: it is the full size where the two anchors coincide, and is
// added to the span between them where they are apart. A zero size there means exactly that span.
Engine::RectTransform* AddRect(Engine::GameObject& object, Engine::Vector2 anchorMin,
                               Engine::Vector2 anchorMax, Engine::Vector2 size,
                               Engine::Vector2 position) {
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Leaves the anchors at the component's defaults, unlike the form above, which sets them itself.
Engine::RectTransform* AddRect(Engine::GameObject& object, Engine::Vector2 size,
                               Engine::Vector2 position) {
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Engine::RectTransform* Stretch(Engine::GameObject& object) {
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    // Offsets are measured from the anchors, so with the anchors on the parent's corners, zero
    // offsets make the edges coincide.
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    return rect;
}

Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name,
                          Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                          Engine::Vector2 size, Engine::Vector2 position) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &parent);
    AddRect(*object, anchorMin, anchorMax, size, position);
    return object;
}

Engine::GameObject* Centred(Engine::GameObject& parent, const std::string& name,
                            Engine::Vector2 size, Engine::Vector2 position) {
    // Equal anchors at one half pin the rectangle to the parent's middle, so its size does not
    // follow the parent's.
    return Child(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

Engine::GameObject* Stretched(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &parent);
    Stretch(*object);
    return object;
}

Engine::Image* AddImage(Engine::GameObject& object, Engine::Color color, bool raycast) {
    auto* image = object.AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

Engine::Text* AddText(Engine::GameObject& object, const std::string& text, int fontSize,
                      Engine::TextAnchor alignment) {
    auto* label = object.AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    // A label laid over a button therefore does not take the touch meant for it.
    label->SetRaycastTarget(false);
    return label;
}

Engine::Button* AddButton(Engine::GameObject& parent, const std::string& name, Engine::Vector2 size,
                          Engine::Vector2 position, Engine::Color color) {
    Engine::GameObject* object = Centred(parent, name, size, position);
    auto* button = object->AddComponent<Engine::Button>();
    // The image keeps AddImage's default of taking touches; without that the button would have no
    // surface to be pressed on.
    button->SetTargetGraphic(AddImage(*object, color));
    return button;
}

// The objects are nested: the root carries the slider, with a track, a fill area and a handle area
// stretched over it. The track and handle images take touches, while the fill lets them through.
Engine::Slider* AddSlider(Engine::GameObject& parent, const std::string& name, Engine::Vector2 size,
                          Engine::Vector2 position, float handleSize) {
    Engine::GameObject* root = Centred(parent, name, size, position);
    auto* slider = root->AddComponent<Engine::Slider>();
    AddImage(*Stretched(*root, "Background"), SLIDER_TRACK);
    // Anchored to the left edge over the full height with no size of its own, so it starts with
    // zero width. The slider receives its rectangle below and stretches it to the value.
    Engine::GameObject* fill =
        Child(*Stretched(*root, "Fill Area"), "Fill", {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {});
    AddImage(*fill, SLIDER_FILL, false);
    Engine::GameObject* handle = Child(*Stretched(*root, "Handle Slide Area"), "Handle",
                                       {0.0f, 0.5f}, {0.0f, 0.5f}, {handleSize, handleSize}, {});
    slider->SetTargetGraphic(AddImage(*handle, Engine::Color::White()));
    // The range is set before the value, so that 1 is already the top of the range when it is
    // assigned.
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    slider->SetValue(1.0f);
    slider->SetFillRect(fill->GetComponent<Engine::RectTransform>());
    slider->SetHandleRect(handle->GetComponent<Engine::RectTransform>());
    return slider;
}

}  // namespace Quillmoor::UI::TemplateKit
