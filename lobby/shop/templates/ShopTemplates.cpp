/*
 * Builds the shop page's object tree and registers it under the popup's own key. The registered
 * function makes the background, scroll view and title, then calls AddPackage for each package,
 * which builds a panel and calls AddPriceButton twice. Positions start as screen tap points and
 * become offsets from the parent's centre: the page middle for a panel, the panel's centre for a
 * button. References are handed upwards once the children exist: buttons to their slot, slots to
 * the popup.
 */
#include "lobby/shop/templates/ShopTemplates.h"

#include <string>
#include <string_view>

#include "core/ui/templates/TemplateKit.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "lobby/shell/templates/LobbyLayout.h"
#include "lobby/shop/InAppPackageSlot.h"
#include "lobby/shop/LobbyPurchaseBTN.h"
#include "lobby/shop/LobbyShopPopup.h"
#include "lobby/tutorial/TutorialFocusItem.h"
#include "lobby/tutorial/TutorialFocusKeys.h"

namespace Quillmoor::Lobby {
namespace {

using namespace UI::TemplateKit;
using Tamsel::Zqv::ItemType;

// The page fills the lobby's page area, whose middle is this screen point; everything below is
// placed from the tap points relative to it.
constexpr Engine::Vector2 PAGE_MIDDLE{LobbyLayout::SCREEN.x / 2.0f,
                                      (LobbyLayout::PAGE_BOTTOM + LobbyLayout::PAGE_TOP) / 2.0f};
// With rows at y 1080 and 480 the panel centres are at 1180 and 580, so the panels cover 920 to
// 1440 and 320 to 840. A height above 600 would make them overlap.
constexpr Engine::Vector2 PACKAGE_SIZE{960.0f, 520.0f};
// A package panel stands 100 units above its buttons' row.
constexpr float PANEL_ABOVE_BUTTONS = 100.0f;
// The tap points of a row are 480 apart, so a width of 400 leaves 80 units between the two
// buttons.
constexpr Engine::Vector2 BUTTON_SIZE{400.0f, 150.0f};
constexpr Engine::Vector2 CURRENCY_ICON_SIZE{44.0f, 44.0f};
// A screen height like the tap points; it has to stay above the upper panel's top edge at 1440.
constexpr float SHOP_TITLE_Y = 1640.0f;

const Engine::Color PAGE_COLOR{0.09f, 0.10f, 0.14f, 1.0f};
const Engine::Color CHARACTER_PANEL_COLOR{0.22f, 0.16f, 0.30f, 1.0f};
const Engine::Color SKILL_PANEL_COLOR{0.13f, 0.21f, 0.30f, 1.0f};
const Engine::Color X1_COLOR{0.25f, 0.27f, 0.35f, 1.0f};
const Engine::Color X10_COLOR{0.62f, 0.36f, 0.12f, 1.0f};
const Engine::Color GOLD_COLOR{0.95f, 0.78f, 0.25f, 1.0f};
const Engine::Color DIA_COLOR{0.40f, 0.82f, 0.96f, 1.0f};
const Engine::Color SUBTITLE_COLOR{0.75f, 0.75f, 0.80f, 1.0f};

constexpr Engine::Vector2 Minus(Engine::Vector2 a, Engine::Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}

// Filled by position in the calls of AddPackage, so the order of the fields matters. The two taps
// share a type, as do the two prices, and a swapped pair would still compile.
struct PackageLayout {
    const char* name;
    const char* title;
    const char* subtitle;
    Engine::Color color;
    Engine::Vector2 x1Tap;
    Engine::Vector2 x10Tap;
    ShopPrice x1Price;
    ShopPrice x10Price;
    /// The lesson's focus key of the x10 button; empty for none.
    std::string_view x10FocusKey;
};

// A price button: what it draws at the top, its currency's mark and its price at the bottom.
LobbyPurchaseBTN* AddPriceButton(Engine::GameObject& panel, const std::string& name,
                                 Engine::Vector2 position, const char* count, Engine::Color color,
                                 ShopPrice price) {
    Engine::Button* button = AddButton(panel, name, BUTTON_SIZE, position, color);
    Engine::GameObject& root = *button->gameObject();
    // The count's box spans y 2 to 66 and the price's -64 to -8, so the two lines stay apart
    // inside the button's half height of 75.
    AddText(*Centred(root, "TXT_Count", {BUTTON_SIZE.x - 20.0f, 64.0f}, {0.0f, 34.0f}), count, 48,
            Engine::TextAnchor::MiddleCenter);
    // Any currency other than Dia gets the gold mark, so a third currency needs a case of its own
    // here.
    AddImage(*Centred(root, "IMG_Currency", CURRENCY_ICON_SIZE, {-80.0f, -36.0f}),
             price.currency == ItemType::Dia ? DIA_COLOR : GOLD_COLOR, false);
    Engine::Text* priceText = AddText(*Centred(root, "TXT_Price", {200.0f, 56.0f}, {50.0f, -36.0f}),
                                      "", 40, Engine::TextAnchor::MiddleLeft);
    // The purchase component sits on the button's own object, which lets AddPackage reach the
    // button's rectangle through it. The price text is created empty and handed over together with
    // the currency and the price.
    auto* purchase = root.AddComponent<LobbyPurchaseBTN>();
    purchase->Setup({button, priceText, price.currency, price.price});
    return purchase;
}

InAppPackageSlot* AddPackage(Engine::GameObject& content, const PackageLayout& layout) {
    // Only x1Tap gives the row's height. An x10Tap with another y would still put its button on
    // that point, but out of line with the row and at another distance from the panel's centre.
    const Engine::Vector2 buttonsMiddle{PAGE_MIDDLE.x, layout.x1Tap.y};
    const Engine::Vector2 panelCentre =
        Minus({buttonsMiddle.x, buttonsMiddle.y + PANEL_ABOVE_BUTTONS}, PAGE_MIDDLE);
    Engine::GameObject* panel = Centred(content, layout.name, PACKAGE_SIZE, panelCentre);
    AddImage(*panel, layout.color);
    AddText(*Centred(*panel, "TXT_Title", {PACKAGE_SIZE.x - 60.0f, 70.0f}, {0.0f, 195.0f}),
            layout.title, 52, Engine::TextAnchor::MiddleCenter);
    Engine::Text* subtitle =
        AddText(*Centred(*panel, "TXT_Subtitle", {PACKAGE_SIZE.x - 60.0f, 50.0f}, {0.0f, 125.0f}),
                layout.subtitle, 32, Engine::TextAnchor::MiddleCenter);
    subtitle->SetColor(SUBTITLE_COLOR);

    // Button positions in the panel: the tap point less the panel's screen centre.
    const Engine::Vector2 panelOnScreen{PAGE_MIDDLE.x + panelCentre.x,
                                        PAGE_MIDDLE.y + panelCentre.y};
    // For the character package the panel's centre is at y 1080 + 100 = 1180, so both buttons get
    // the offset 1080 - 1180 = -100. Their x offsets are 300 and 780 less the page middle's x.
    LobbyPurchaseBTN* x1 =
        AddPriceButton(*panel, "BTN_Purchase_x1", Minus(layout.x1Tap, panelOnScreen), "x1",
                       X1_COLOR, layout.x1Price);
    LobbyPurchaseBTN* x10 =
        AddPriceButton(*panel, "BTN_Purchase_x10", Minus(layout.x10Tap, panelOnScreen), "x10",
                       X10_COLOR, layout.x10Price);
    // The focus item gets the button's own rectangle, not the panel's, so the lesson's hole covers
    // this button alone.
    if (!layout.x10FocusKey.empty()) {
        auto* focus = x10->gameObject()->AddComponent<System::TutorialFocusItem>();
        focus->Setup(std::string(layout.x10FocusKey),
                     x10->gameObject()->GetComponent<Engine::RectTransform>(), x10);
    }
    auto* package = panel->AddComponent<InAppPackageSlot>();
    package->Setup(x1, x10);
    return package;
}

}  // namespace

Engine::Result<void> RegisterLobbyShopPopupTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(
        std::string(LobbyShopPopup::UI_PROPERTY.addressableKey), [](Engine::GameObject& root) {
            Stretch(root);
            AddImage(root, PAGE_COLOR);
            // The lobby switches this scroll view off while a lesson points into the page.
            Engine::GameObject* content = Stretched(root, "Content");
            auto* scroll = root.AddComponent<Engine::ScrollRect>();
            // The title and the panels are children of the content and scroll with it, so the tap
            // points hold only while it is at its starting position.
            scroll->SetContent(content->GetComponent<Engine::RectTransform>());
            scroll->SetHorizontal(false);
            scroll->SetVertical(true);
            scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);

            AddText(*Centred(*content, "TXT_Shop", {900.0f, 90.0f},
                             Minus({PAGE_MIDDLE.x, SHOP_TITLE_Y}, PAGE_MIDDLE)),
                    "Shop", 64, Engine::TextAnchor::MiddleCenter);
            InAppPackageSlot* characters = AddPackage(
                *content,
                {"Package_Character", "Characters", "Recruit allies for your deck",
                 CHARACTER_PANEL_COLOR, CHARACTER_X1_TAP, CHARACTER_X10_TAP, CHARACTER_X1_PRICE,
                 CHARACTER_X10_PRICE, System::TutorialFocusKeys::LOBBY_SHOP_CHARACTER_X10});
            InAppPackageSlot* skills = AddPackage(*content, {"Package_Skill",
                                                             "Skill cards",
                                                             "Learn new spells",
                                                             SKILL_PANEL_COLOR,
                                                             SKILL_X1_TAP,
                                                             SKILL_X10_TAP,
                                                             SKILL_X1_PRICE,
                                                             SKILL_X10_PRICE,
                                                             {}});
            root.AddComponent<LobbyShopPopup>()->Setup(characters, skills);
        });
}

}  // namespace Quillmoor::Lobby
