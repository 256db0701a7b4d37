/*
 * Registers a builder that lays out the settings screen and stores the controls it makes in the
 * fields of the SettingPanel on the root. A table pairs each sound channel's object names with the
 * fields its slider and button belong in, and one loop builds the rows from top to bottom. The two
 * on/off sprites are made once, at registration, and shared by the panels built from them.
 */
#include "core/ui/templates/SettingPanelTemplate.h"

#include <memory>
#include <string>

#include "core/ui/SettingPanel.h"
#include "core/ui/templates/TemplateKit.h"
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
// Across a row, measured from the panel's centre, the label spans -430 to -210, the slider -200 to
// 280 and the button 300 to 420, all inside the panel's half width of 450. Widening one means
// moving its neighbours.
constexpr float SLIDER_WIDTH = 480.0f;
constexpr float SLIDER_HEIGHT = 40.0f;
constexpr float HANDLE_SIZE = 64.0f;
constexpr float ON_OFF_SIZE = 120.0f;
constexpr float CLOSE_SIZE = 110.0f;

using namespace TemplateKit;

// The box is as high as a row and the text is aligned to its middle, so the label lines up with
// the slider and button placed at the same y.
Engine::Text* AddLabel(Engine::GameObject& parent, const std::string& name, const char* text,
                       Engine::Vector2 position) {
    Engine::GameObject* object = Centred(parent, name, {220.0f, ROW_HEIGHT}, position);
    return AddText(*object, text, 40, Engine::TextAnchor::MiddleLeft);
}

}  // namespace

Engine::Result<void> RegisterSettingPanelTemplate(Engine::Assets& assets) {
    // The builder captures both pointers by value, so the sprites outlive this function for as
    // long as the builder is kept.
    auto onSprite = std::make_shared<const Engine::Sprite>(
        Engine::Sprite{SETTING_PANEL_ON_SPRITE, ON_OFF_SIZE, ON_OFF_SIZE});
    auto offSprite = std::make_shared<const Engine::Sprite>(
        Engine::Sprite{SETTING_PANEL_OFF_SPRITE, ON_OFF_SIZE, ON_OFF_SIZE});
    // The key is read from the screen's own declaration, so the template and the screen's
    // registration cannot drift apart.
    return assets.RegisterTemplate(
        std::string(SettingPanel::UI_PROPERTY.addressableKey),
        [onSprite, offSprite](Engine::GameObject& root) {
            // The dim covers the screen and takes every touch that misses the panel.
            Stretch(root);
            AddImage(root, {0.0f, 0.0f, 0.0f, 0.6f});
            Engine::GameObject* panel =
                Centred(root, "Panel", {PANEL_WIDTH, PANEL_HEIGHT}, {0.0f, 0.0f});
            AddImage(*panel, {0.12f, 0.12f, 0.16f, 1.0f});

            // Added before the controls exist, because the row table below takes the addresses of
            // its fields.
            auto* screen = root.AddComponent<SettingPanel>();
            screen->onSprite = onSprite;
            screen->offSprite = offSprite;

            // One channel's row: the label text, the names of its two objects and the screen
            // fields that receive them. A new channel needs an entry here and a pair of fields in
            // SettingPanel.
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
                AddLabel(*panel, std::string("TXT_") + row.label, row.label, {-320.0f, y});
                *row.sliderField = AddSlider(*panel, row.slider, {SLIDER_WIDTH, SLIDER_HEIGHT},
                                             {40.0f, y}, HANDLE_SIZE);
                Engine::Button* onOff = AddButton(*panel, row.button, {ON_OFF_SIZE, ON_OFF_SIZE},
                                                  {360.0f, y}, {1.0f, 1.0f, 1.0f, 1.0f});
                // Each button starts with the on picture, in step with AddSlider, which leaves the
                // volume at full.
                onOff->gameObject()->GetComponent<Engine::Image>()->SetSprite(onSprite);
                *row.buttonField = onOff;
                // Rows are 160 high with a gap of 40, so their centres lie at 180, -20 and -220.
                // The last one ends at -300, above the panel's lower edge at -450.
                y -= ROW_HEIGHT + 40.0f;
            }
            // Both coordinates come to 450 - 55 - 20 = 375, which leaves 20 units to the panel's
            // top and right edges. The button's lower edge, at 320, stays clear of the first row,
            // which ends at 260.
            screen->closeButton = AddButton(*panel, "BTN_Close", {CLOSE_SIZE, CLOSE_SIZE},
                                            {PANEL_WIDTH / 2.0f - CLOSE_SIZE / 2.0f - 20.0f,
                                             PANEL_HEIGHT / 2.0f - CLOSE_SIZE / 2.0f - 20.0f},
                                            {0.8f, 0.3f, 0.3f, 1.0f});
        });
}

}  // namespace Quillmoor::UI
