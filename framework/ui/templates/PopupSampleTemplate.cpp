/*
 * Builds the sample popup in code when its template is instantiated. Small helpers place
 * rectangles, texts and rows under a panel, and each row hands back its parts. The popup component
 * goes on the root last, receives those parts in its fields and has both buttons bound to it.
 */
#include "framework/ui/templates/PopupSampleTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/PopupSample.h"
#include "framework/ui/Reddot.h"

namespace Tamsel::Duskmarrow::UI {

namespace {

// Adds the RectTransform itself, so call it once on an object that has none yet. Anchors stay at
// their defaults; a caller wanting others sets them on the returned rect.
Engine::RectTransform* Place(Engine::GameObject& object, Engine::Vector2 position,
                             Engine::Vector2 size) {
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Engine::Text* MakeText(const std::string& name, Engine::GameObject* parent,
                       Engine::Vector2 position, Engine::Vector2 size, const std::string& text) {
    auto* object = Engine::GameObject::Create(name, parent);
    Place(*object, position, size);
    auto* label = object->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(40);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetColor(Engine::Color::Black());
    // Labels lie over button faces, so one that caught touches would keep them from the button
    // beneath.
    label->SetRaycastTarget(false);
    return label;
}

// The parts of a row the popup's fields need. The pointers own nothing; the objects belong to the
// panel's hierarchy.
struct Row {
    Engine::Image* image;
    Engine::Text* text;
    Engine::Button* button;
};

// An icon, a caption and a button, one row of the panel centred at `y`.
Row MakeRow(int number, Engine::GameObject* panel, float y, const std::string& caption,
            const std::string& buttonLabel, Engine::Color iconColor) {
    // The number ends the three object names, so 1 gives IMG_Test1, TXT_Test1 and BTN_Test1. With
    // y = 120 the icon is centred at 120, the caption at 160 and the button at 70, so the caption
    // spans 130 to 190 and the button 20 to 120, leaving a gap of 10.
    const std::string suffix = std::to_string(number);
    auto* icon = Engine::GameObject::Create("IMG_Test" + suffix, panel);
    Place(*icon, {-260.0f, y}, {160.0f, 160.0f});
    auto* image = icon->AddComponent<Engine::Image>();
    image->SetColor(iconColor);

    Engine::Text* text =
        MakeText("TXT_Test" + suffix, panel, {60.0f, y + 40.0f}, {420.0f, 60.0f}, caption);

    auto* buttonObject = Engine::GameObject::Create("BTN_Test" + suffix, panel);
    Place(*buttonObject, {60.0f, y - 50.0f}, {360.0f, 100.0f});
    // The face is both what the button tints and the graphic that catches its touches, since the
    // label lets them through.
    auto* face = buttonObject->AddComponent<Engine::Image>();
    face->SetColor({0.98f, 0.80f, 0.25f, 1.0f});
    auto* button = buttonObject->AddComponent<Engine::Button>();
    button->SetTargetGraphic(face);
    MakeText("TXT_Label", buttonObject, {0.0f, 0.0f}, {360.0f, 100.0f}, buttonLabel);
    return {image, text, button};
}

}  // namespace

Engine::Result<void> RegisterPopupSampleTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(PopupSample::TEMPLATE_PATH, [](Engine::GameObject& root) {
        root.AddComponent<Engine::RectTransform>();
        root.AddComponent<Engine::Canvas>();
        auto* scaler = root.AddComponent<Engine::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // At this size the 800 by 760 panel leaves 140 units free on either side.
        scaler->SetReferenceResolution({1080.0f, 1920.0f});
        root.AddComponent<Engine::GraphicRaycaster>();

        // The backdrop takes every touch, so nothing under the popup reacts.
        auto* dim = Engine::GameObject::Create("IMG_Dim", &root);
        // Anchors on opposite corners with a zero size delta stretch the backdrop to its parent,
        // whatever the screen's shape; Place would give it a fixed size.
        auto* dimRect = dim->AddComponent<Engine::RectTransform>();
        dimRect->SetAnchorMin({0.0f, 0.0f});
        dimRect->SetAnchorMax({1.0f, 1.0f});
        dimRect->SetSizeDelta({0.0f, 0.0f});
        dim->AddComponent<Engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.6f});

        auto* panel = Engine::GameObject::Create("IMG_Panel", &root);
        Place(*panel, {0.0f, 0.0f}, {800.0f, 760.0f});
        panel->AddComponent<Engine::Image>()->SetColor({0.96f, 0.94f, 0.88f, 1.0f});
        MakeText("TXT_Title", panel, {0.0f, 310.0f}, {700.0f, 80.0f}, "Popup Sample");

        Row first = MakeRow(1, panel, 120.0f, "Sample sound", "Play", {0.35f, 0.65f, 0.95f, 1.0f});
        Row second =
            MakeRow(2, panel, -180.0f, "Rewarded ad", "Watch", {0.45f, 0.80f, 0.45f, 1.0f});

        // The red dot at the first button's upper-right corner.
        auto* dot = Engine::GameObject::Create("OBJ_Test1", first.button->gameObject());
        // Both anchors move to the button's upper-right corner and the offset stays zero, so the
        // dot is centred on the corner and sticks out 24 units each way.
        auto* dotRect = Place(*dot, {0.0f, 0.0f}, {48.0f, 48.0f});
        dotRect->SetAnchorMin({1.0f, 1.0f});
        dotRect->SetAnchorMax({1.0f, 1.0f});
        auto* dotImage = dot->AddComponent<Engine::Image>();
        dotImage->SetColor(Engine::Color::Red());
        // Keeps the dot from swallowing clicks on the part of the button it covers.
        dotImage->SetRaycastTarget(false);
        dot->AddComponent<Reddot>()->reddotTypes = {ReddotType::Example};

        // It must sit on the root, because the popup manager looks for the component on the
        // instance itself and not on its children.
        auto* popup = root.AddComponent<PopupSample>();
        popup->IMG_Test1 = first.image;
        popup->TXT_Test1 = first.text;
        popup->BTN_Test1 = first.button;
        popup->IMG_Test2 = second.image;
        popup->TXT_Test2 = second.text;
        popup->BTN_Test2 = second.button;
        popup->OBJ_Test1 = dot;
        // Without these two calls the buttons would be clickable but never reach the popup's
        // OnButtonEvent.
        popup->BindButton(first.button);
        popup->BindButton(second.button);
    });
}

}  // namespace Tamsel::Duskmarrow::UI
