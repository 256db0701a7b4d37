#include "core/ui/templates/SettingPanelTemplate.h"

#include <memory>
#include <string>

#include "core/ui/SettingPanel.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quillmoor::UI {
namespace {

// Canvas units of the 1080 x 1920 reference screen.
constexpr float PANEL_WIDTH = 900.0f;
constexpr float PANEL_HEIGHT = 900.0f;
constexpr float ROW_HEIGHT = 160.0f;
constexpr float FIRST_ROW_Y = 180.0f;
constexpr float SLIDER_WIDTH = 480.0f;
constexpr float SLIDER_HEIGHT = 40.0f;
constexpr float HANDLE_SIZE = 64.0f;
constexpr float ON_OFF_SIZE = 120.0f;
constexpr float CLOSE_SIZE = 110.0f;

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

Engine::GameObject* Child(Engine::GameObject& parent, const char* name, Engine::Vector2 anchorMin,
                          Engine::Vector2 anchorMax, Engine::Vector2 size,
                          Engine::Vector2 position) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &parent);
    AddRect(*object, anchorMin, anchorMax, size, position);
    return object;
}

Engine::GameObject* Centred(Engine::GameObject& parent, const char* name, Engine::Vector2 size,
                            Engine::Vector2 position) {
    return Child(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

Engine::Image* AddImage(Engine::GameObject& object, Engine::Color color, bool raycast = true) {
    auto* image = object.AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

Engine::Text* AddLabel(Engine::GameObject& parent, const char* name, const char* text,
                       Engine::Vector2 position) {
    Engine::GameObject* object = Centred(parent, name, {220.0f, ROW_HEIGHT}, position);
    auto* label = object->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(40);
    label->SetAlignment(Engine::TextAnchor::MiddleLeft);
    label->SetRaycastTarget(false);
    return label;
}

// A horizontal 0..1 slider: a track, a fill stretched to the value and a handle at it.
Engine::Slider* AddSlider(Engine::GameObject& parent, const char* name, Engine::Vector2 position) {
    Engine::GameObject* root = Centred(parent, name, {SLIDER_WIDTH, SLIDER_HEIGHT}, position);
    auto* slider = root->AddComponent<Engine::Slider>();
    Engine::GameObject* background =
        Child(*root, "Background", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    AddImage(*background, {0.25f, 0.25f, 0.3f, 1.0f});
    Engine::GameObject* fillArea =
        Child(*root, "Fill Area", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Engine::GameObject* fill =
        Child(*fillArea, "Fill", {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    AddImage(*fill, {0.95f, 0.75f, 0.25f, 1.0f}, false);
    Engine::GameObject* handleArea =
        Child(*root, "Handle Slide Area", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Engine::GameObject* handle = Child(*handleArea, "Handle", {0.0f, 0.5f}, {0.0f, 0.5f},
                                       {HANDLE_SIZE, HANDLE_SIZE}, {0.0f, 0.0f});
    slider->SetTargetGraphic(AddImage(*handle, {1.0f, 1.0f, 1.0f, 1.0f}));
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    slider->SetValue(1.0f);  // full volume, as a new player hears it
    slider->SetFillRect(fill->GetComponent<Engine::RectTransform>());
    slider->SetHandleRect(handle->GetComponent<Engine::RectTransform>());
    return slider;
}

Engine::Button* AddButton(Engine::GameObject& parent, const char* name, Engine::Vector2 size,
                          Engine::Vector2 position, Engine::Color color) {
    Engine::GameObject* object = Centred(parent, name, size, position);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(AddImage(*object, color));
    return button;
}

}  // namespace

Engine::Result<void> RegisterSettingPanelTemplate(Engine::Assets& assets) {
    auto onSprite = std::make_shared<const Engine::Sprite>(
        Engine::Sprite{SETTING_PANEL_ON_SPRITE, ON_OFF_SIZE, ON_OFF_SIZE});
    auto offSprite = std::make_shared<const Engine::Sprite>(
        Engine::Sprite{SETTING_PANEL_OFF_SPRITE, ON_OFF_SIZE, ON_OFF_SIZE});
    return assets.RegisterTemplate(
        std::string(SettingPanel::UI_PROPERTY.addressableKey),
        [onSprite, offSprite](Engine::GameObject& root) {
            // The dim covers the screen and takes every touch that misses the panel.
            AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
            AddImage(root, {0.0f, 0.0f, 0.0f, 0.6f});
            Engine::GameObject* panel =
                Centred(root, "Panel", {PANEL_WIDTH, PANEL_HEIGHT}, {0.0f, 0.0f});
            AddImage(*panel, {0.12f, 0.12f, 0.16f, 1.0f});

            auto* screen = root.AddComponent<SettingPanel>();
            screen->onSprite = onSprite;
            screen->offSprite = offSprite;

            struct Row {
                const char* label;
                const char* slider;
                const char* button;
                Engine::Ref<Engine::Slider>* sliderField;
                Engine::Ref<Engine::Button>* buttonField;
            };
            const Row rows[] = {
                {"Master", "Slider_Master", "BTN_Master_OnOff", &screen->masterSlider,
                 &screen->masterOnOffButton},
                {"BGM", "Slider_BGM", "BTN_BGM_OnOff", &screen->bgmSlider, &screen->bgmOnOffButton},
                {"SFX", "Slider_SFX", "BTN_SFX_OnOff", &screen->sfxSlider, &screen->sfxOnOffButton},
            };
            float y = FIRST_ROW_Y;
            for (const Row& row : rows) {
                AddLabel(*panel, (std::string("TXT_") + row.label).c_str(), row.label,
                         {-320.0f, y});
                *row.sliderField = AddSlider(*panel, row.slider, {40.0f, y});
                Engine::Button* onOff = AddButton(*panel, row.button, {ON_OFF_SIZE, ON_OFF_SIZE},
                                                  {360.0f, y}, {1.0f, 1.0f, 1.0f, 1.0f});
                onOff->gameObject()->GetComponent<Engine::Image>()->SetSprite(onSprite);
                *row.buttonField = onOff;
                y -= ROW_HEIGHT + 40.0f;
            }
            screen->closeButton = AddButton(*panel, "BTN_Close", {CLOSE_SIZE, CLOSE_SIZE},
                                            {PANEL_WIDTH / 2.0f - CLOSE_SIZE / 2.0f - 20.0f,
                                             PANEL_HEIGHT / 2.0f - CLOSE_SIZE / 2.0f - 20.0f},
                                            {0.8f, 0.3f, 0.3f, 1.0f});
        });
}

}  // namespace Quillmoor::UI
