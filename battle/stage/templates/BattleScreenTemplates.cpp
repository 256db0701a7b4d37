/*
 * Keeps the battle screen and its backgrounds as code-built templates. Register stores the builder
 * functions under their keys, so it has to succeed before BuildBattleScreen can instantiate the
 * screen. BuildScreen adds the InGameStarter first and then fills its private handles from the HUD
 * and card builders. The two cameras are not part of the template, so BuildBattleScreen sets them
 * on the finished instance.
 */
#include "battle/stage/templates/BattleScreenTemplates.h"

#include <memory>
#include <string>

#include "battle/card/InGameBottomUI.h"
#include "battle/card/templates/CardTemplates.h"
#include "battle/stage/FixXPosition.h"
#include "battle/stage/InGameStarter.h"
#include "battle/ui/HeroInfo.h"
#include "battle/ui/InGameTopUI.h"
#include "battle/ui/templates/HudTemplates.h"
#include "core/ui/templates/TemplateKit.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace Quillmoor::InGame {

namespace {

// A background is a tall column behind every wave of a stage (world units), drawn first.
constexpr float BACKGROUND_WIDTH = 14.0f;
constexpr float BACKGROUND_HEIGHT = 220.0f;
constexpr float BACKGROUND_BOTTOM = -7.5f;
constexpr int BACKGROUND_SORTING_ORDER = -1000;
constexpr float PIXELS_PER_UNIT = 100.0f;

const Engine::Color BACKGROUND_COLOR{0.16f, 0.22f, 0.17f, 1.0f};
const Engine::Color BOTTOM_PANEL_COLOR{0.05f, 0.06f, 0.09f, 0.85f};
const Engine::Color SETTING_BUTTON_COLOR{0.85f, 0.82f, 0.7f, 1.0f};

void BuildBackground(Engine::GameObject& root, std::shared_ptr<const Engine::Sprite> sprite) {
    auto* renderer = root.AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetColor(BACKGROUND_COLOR);
    renderer->SetSortingOrder(BACKGROUND_SORTING_ORDER);
}

}  // namespace

void BattleScreenTemplates::BuildScreen(Engine::GameObject& root) {
    using namespace UI::TemplateKit;
    Stretch(root);
    auto* screen = root.AddComponent<InGameStarter>();

    screen->_inGameTopUI = HudTemplates::BuildTopUI(root);
    // Shown by the delayed start, once the hero stands on the field.
    if (HeroInfo* heroInfo = HudTemplates::BuildHeroInfo(root)) {
        screen->_heroInfo = heroInfo;
        heroInfo->gameObject()->SetActive(false);
    }

    // Anchored across the full width of the lower edge. The offset of half the height, 280 of 560,
    // lifts a centred pivot so that the panel's own lower edge meets the canvas edge.
    Engine::GameObject* bottom = Child(root, "BottomUI", {0.0f, 0.0f}, {1.0f, 0.0f},
                                       {0.0f, BattleScreenTemplates::BOTTOM_UI_HEIGHT},
                                       {0.0f, BattleScreenTemplates::BOTTOM_UI_HEIGHT * 0.5f});
    AddImage(*bottom, BOTTOM_PANEL_COLOR, false);
    screen->_bottomUI = bottom->GetComponent<Engine::RectTransform>();
    screen->_inGameBottomUI = CardTemplates::BuildBottomUI(*bottom);

    const float size = BattleScreenTemplates::SETTING_BUTTON_SIZE;
    // Anchored to the top right corner: with a size of 120 the offset is 90 to the left and 210
    // down, so a centred pivot leaves 30 units free at the right and 150 above.
    Engine::GameObject* corner = Child(root, "SettingArea", {1.0f, 1.0f}, {1.0f, 1.0f},
                                       {size, size}, {-size * 0.75f, -size * 1.75f});
    Engine::Button* setting =
        AddButton(*corner, "BTN_Setting", {size, size}, {0.0f, 0.0f}, SETTING_BUTTON_COLOR);
    AddText(*Stretched(*setting->gameObject(), "TXT_Setting"), "II", 56,
            Engine::TextAnchor::MiddleCenter)
        ->SetColor({0.1f, 0.1f, 0.12f, 1.0f});
    screen->_settingBtn = setting;
}

// Stops at the first key that fails and returns its error; templates registered before it are not
// taken back.
Engine::Result<void> BattleScreenTemplates::Register(Engine::Assets& assets) {
    if (auto screen = assets.RegisterTemplate(
            std::string(InGameStarter::UI_PROPERTY.addressableKey), BuildScreen);
        !screen)
        return screen;
    for (const char* key : STAGE_BACKGROUND_KEYS) {
        // One sprite of 1400 x 22000 pixels per key, held by the lambda below and shared by its
        // instances. The pivot is a fraction of the height: 7.5 / 220, about 0.034, puts the
        // origin 7.5 units above the lower edge and 212.5 below the upper one.
        auto sprite = std::make_shared<const Engine::Sprite>(
            Engine::Sprite{.name = key,
                           .width = BACKGROUND_WIDTH * PIXELS_PER_UNIT,
                           .height = BACKGROUND_HEIGHT * PIXELS_PER_UNIT,
                           .pivotX = 0.5f,
                           .pivotY = -BACKGROUND_BOTTOM / BACKGROUND_HEIGHT,
                           .pixelsPerUnit = PIXELS_PER_UNIT});
        if (auto background = assets.RegisterTemplate(
                key, [sprite](Engine::GameObject& root) { BuildBackground(root, sprite); });
            !background)
            return background;
    }
    return {};
}

InGameStarter* BattleScreenTemplates::BuildBattleScreen(Engine::GameObject& mainCanvas,
                                                        Engine::FollowCamera* playerCamera,
                                                        Engine::FollowCamera* actionCamera) {
    auto made =
        Engine::Assets::Main().Instantiate(InGameStarter::UI_PROPERTY.addressableKey, &mainCanvas);
    if (!made) {
        Engine::Log::Error("[BattleScreenTemplates] the battle screen cannot be made: " +
                           made.Error());
        return nullptr;
    }
    // An empty handle or an object without the component gives null with no log line, so callers
    // must check the result.
    auto* screen = made->Get() != nullptr ? made->Get()->GetComponent<InGameStarter>() : nullptr;
    if (screen == nullptr)
        return nullptr;
    // Either camera may be null, and the screen is still returned. The look-up before AddComponent
    // keeps a camera that serves a second screen from getting a second FixXPosition.
    screen->_playerVC = playerCamera;
    screen->_actionVC = actionCamera;
    // The field is one column: the player camera never leaves its centre line.
    if (playerCamera != nullptr &&
        playerCamera->gameObject()->GetComponent<FixXPosition>() == nullptr)
        playerCamera->gameObject()->AddComponent<FixXPosition>(0.0f);
    return screen;
}

}  // namespace Quillmoor::InGame
