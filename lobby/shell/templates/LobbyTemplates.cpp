/*
 * Builds the lobby screen and two of its pages as object trees, each inside a builder registered
 * under the screen's key. One table drives the lobby: its rows give both the pages and the menu
 * buttons, so the two lists handed to the selector share one index. The builder makes pages first,
 * then the top bar, the menu bar and the character page, collecting pointers in one Parts value
 * that LobbyManager receives at the end. A page that cannot be made leaves a null in its place and
 * the rest is still built.
 */
#include "lobby/shell/templates/LobbyTemplates.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/templates/TemplateKit.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/deck/templates/CardTemplateKit.h"
#include "lobby/shell/LobbyHeroPopup.h"
#include "lobby/shell/LobbyLevelPopup.h"
#include "lobby/shell/LobbyManager.h"
#include "lobby/shell/LobbyMenuButton.h"
#include "lobby/shell/LobbyMenuSelector.h"
#include "lobby/shell/LobbyUserInfo.h"
#include "lobby/shell/templates/LobbyLayout.h"
#include "lobby/tutorial/TutorialFocusItem.h"
#include "lobby/tutorial/TutorialFocusKeys.h"

namespace Quillmoor::Lobby {

namespace {

namespace Kit = UI::TemplateKit;
namespace Layout = LobbyLayout;
using namespace CardTemplateKit;
using Engine::GameObject;
using Engine::Vector2;

/// One menu button's look and scene values.
struct MenuEntry {
    const char* pageKey;
    const char* icon;
    const char* caption;
    // Locked entries carry a text id in lockDescId; the unlocked ones leave it 0.
    bool isLock;
    int lockDescId;
    // Empty for a button that gets no tutorial focus item.
    std::string_view focusKey;
};

// Row order is a rule: the row index is cast to LobbyMenuType for the button, and pages 0, 1 and 2
// are picked out below as shop, skill and combat. The array's size is fixed, so a row left out
// would still compile, with null strings at the end.
constexpr std::array<MenuEntry, LOBBY_MENU_COUNT> MENU{{
    {"UI/LobbyShopPopup", "Shop", "Shop", false, 0, System::TutorialFocusKeys::LOBBY_MENU_SHOP},
    {"UI/LobbySkillPopup", "Deck", "Deck", false, 0, System::TutorialFocusKeys::LOBBY_MENU_SKILL},
    {"UI/LobbyCombatPopup", "Battle", "Battle", false, 0, {}},
    {"UI/LobbyHeroPopup", "Hero", "Hero", true, 20011, {}},
    {"UI/LobbyLevelPopup", "Level", "Level", true, 20012, {}},
}};
constexpr const char* CHAR_DECK_KEY = "UI/LobbyCharDeckPopup";

// Centred in the 200-unit bar, this leaves 15 units free above and below.
constexpr float MENU_BUTTON_HEIGHT = 170.0f;
/// Canvas units of a menu button's frame.
constexpr float FRAME = 5.0f;
constexpr Vector2 ICON_SIZE{120.0f, 100.0f};
constexpr Vector2 ICON_OFFSET{0.0f, 0.0f};
constexpr Engine::Color MENU_BAR{0.07f, 0.08f, 0.11f, 1.0f};
constexpr Engine::Color TOP_BAR{0.07f, 0.08f, 0.11f, 0.95f};
constexpr Engine::Color DIA{0.45f, 0.75f, 0.95f, 1.0f};

std::shared_ptr<const Engine::Sprite> Named(std::string name) {
    return std::make_shared<const Engine::Sprite>(Engine::Sprite{.name = std::move(name)});
}

// Builds one closed button with its parts. The parts must all exist before Setup, which hands them
// to LobbyMenuButton in one go.
LobbyMenuButton* BuildMenuButton(GameObject& bar, int index, const MenuEntry& entry) {
    // The tap point serves as the starting centre: index 2 gives 216 * 2.5 = 540 across and 100
    // up. The selector's LayOutButtons later places the buttons by their current widths.
    const Vector2 centre = Layout::MenuButtonTap(static_cast<LobbyMenuType>(index));
    GameObject* go =
        Kit::Child(bar, std::string("BTN_Menu_") + entry.caption, {0.0f, 0.0f}, {0.0f, 0.0f},
                   {LobbyMenuButton::NOT_SELECTED_WIDTH, MENU_BUTTON_HEIGHT}, centre);
    // The button's own image shows as a frame around a dark inset (white, grey when locked);
    // the open button is told apart by its width, its raised icon and its bar.
    auto* button = go->AddComponent<Engine::Button>();
    button->SetTargetGraphic(Kit::AddImage(*go, Engine::Color::White()));
    Engine::Image* inset = Fill(*go, "IMG_Inset", PANEL);
    auto* insetRect = inset->gameObject()->GetComponent<Engine::RectTransform>();
    // Pulling each side in by FRAME leaves the border visible; a closed button of 200 x 170 gets
    // an inset of 190 x 160. Offsets, unlike a fixed size, keep the border even while the width
    // tweens.
    insetRect->SetOffsetMin({FRAME, FRAME});
    insetRect->SetOffsetMax({-FRAME, -FRAME});
    Engine::Image* icon = Box(*go, "IMG_Icon", ICON_SIZE, ICON_OFFSET, Engine::Color::White());
    icon->SetSprite(Named(entry.icon));
    // The badge covers 23 to 93 across and 36 to 80 up from the centre, so it stays in the top
    // right corner even of a closed button, whose half size is 100 x 85.
    Engine::Image* rock = Box(*go, "IMG_Lock", {70.0f, 44.0f}, {58.0f, 58.0f}, GREY);
    Kit::AddText(*Kit::Stretched(*rock->gameObject(), "TXT"), "Lock", 24,
                 Engine::TextAnchor::MiddleCenter);
    // Centred at -85 + 6 = -79 and 12 high, the bar ends flush with the button's bottom edge. Its
    // 240 units fit the open width of 280, not the closed 200.
    Engine::Image* open =
        Box(*go, "IMG_Open", {240.0f, 12.0f}, {0.0f, -MENU_BUTTON_HEIGHT / 2.0f + 6.0f}, GOLD);
    auto* menu = go->AddComponent<LobbyMenuButton>();
    LobbyMenuButton::Parts parts;
    parts.button = button;
    parts.iconImg = icon;
    parts.rockImg = rock;
    parts.openGO = open->gameObject();
    parts.selectedSprite = Named("");
    parts.notSelectedSprite = Named("");
    parts.isLock = entry.isLock;
    parts.lockDescId = entry.lockDescId;
    menu->Setup(parts);
    if (!entry.focusKey.empty()) {
        go->AddComponent<System::TutorialFocusItem>()->Setup(
            std::string(entry.focusKey), go->GetComponent<Engine::RectTransform>(), menu);
    }
    return menu;
}

/// One counter of the top bar: a coloured badge with its name, then the amount.
Engine::Text* BuildCounter(GameObject& bar, const std::string& name, float x, Engine::Color color) {
    // Anchored to the bar's left edge, so x is measured from there: 240 and 700 put the two
    // 400-wide counters at 40 to 440 and 500 to 900.
    GameObject* counter =
        Kit::Child(bar, name, {0.0f, 0.5f}, {0.0f, 0.5f}, {400.0f, 80.0f}, {x, 0.0f});
    Kit::AddImage(*counter, PANEL, false);
    Engine::Image* badge = Box(*counter, "IMG_Badge", {110.0f, 64.0f}, {-135.0f, 0.0f}, color);
    Kit::AddText(*Kit::Stretched(*badge->gameObject(), "TXT"), name, 30,
                 Engine::TextAnchor::MiddleCenter)
        ->SetColor({0.1f, 0.1f, 0.12f, 1.0f});
    // The amount runs from -70 to 190 around the counter's centre and the badge from -190 to -80,
    // so right-aligned digits have 260 units before they reach the badge. The "0" stands until
    // LobbyUserInfo shows the saved value.
    Engine::Text* amount = Label(*counter, "TXT_Amount", "0", {260.0f, 70.0f}, {60.0f, 0.0f}, 46,
                                 Engine::TextAnchor::MiddleRight);
    amount->SetColor(Engine::Color::White());
    return amount;
}

/// The page of `key` under `parent`, or null (logged) when the catalogue cannot make it.
UI::UIBase* Page(Engine::Assets& assets, std::string_view key, GameObject& parent) {
    auto made = assets.Instantiate(key, &parent);
    if (!made) {
        Engine::Log::Error("[ LobbyManager ] page '" + std::string(key) +
                           "' left out: " + made.Error());
        return nullptr;
    }
    return (*made)->GetComponent<UI::UIBase>();
}

}  // namespace

Engine::Result<void> RegisterLobbyManagerTemplate(Engine::Assets& assets) {
    // The builder keeps a reference to the catalogue and asks it for the pages only when the lobby
    // is built. The catalogue must therefore outlive the template, and page templates may be
    // registered after this one.
    return assets.RegisterTemplate(
        std::string(LobbyManager::UI_PROPERTY.addressableKey), [&assets](GameObject& root) {
            Kit::Stretch(root);
            LobbyManager::Parts parts;

            // 1800 - 200 = 1600 units, centred 200 + 800 = 1000 above the bottom edge.
            const float pageHeight = Layout::PAGE_TOP - Layout::PAGE_BOTTOM;
            GameObject* area =
                Kit::Child(root, "PageArea", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, pageHeight},
                           {0.0f, Layout::PAGE_BOTTOM + pageHeight / 2.0f});
            // A missing page is kept as null instead of being dropped; otherwise the later pages
            // would slide onto the wrong button.
            std::vector<UI::UIBase*> pages;
            for (const MenuEntry& entry : MENU)
                pages.push_back(Page(assets, entry.pageKey, *area));
            parts.shopScrollRect = pages[0] != nullptr
                                       ? pages[0]->gameObject()->GetComponent<Engine::ScrollRect>()
                                       : nullptr;
            parts.lobbySkillPopup = pages[1];
            // The deck's scroll rect is searched for among the page's children, while the shop's
            // is expected on the page's root object.
            parts.deckScrollRect =
                pages[1] != nullptr
                    ? pages[1]->gameObject()->GetComponentInChildren<Engine::ScrollRect>(true)
                    : nullptr;
            parts.combatPopup = pages[2];

            GameObject* top =
                Kit::Child(root, "TopBar", {0.0f, 1.0f}, {1.0f, 1.0f},
                           {0.0f, Layout::TOP_BAR_HEIGHT}, {0.0f, -Layout::TOP_BAR_HEIGHT / 2.0f});
            Kit::AddImage(*top, TOP_BAR, true);
            auto* info = top->AddComponent<LobbyUserInfo>();
            info->Setup(BuildCounter(*top, "Gold", 240.0f, GOLD),
                        BuildCounter(*top, "Dia", 700.0f, DIA));
            parts.userInfo = info;

            GameObject* bar =
                Kit::Child(root, "MenuBar", {0.0f, 0.0f}, {1.0f, 0.0f},
                           {0.0f, Layout::MENU_BAR_HEIGHT}, {0.0f, Layout::MENU_BAR_HEIGHT / 2.0f});
            Kit::AddImage(*bar, MENU_BAR, true);
            std::vector<LobbyMenuButton*> buttons;
            for (int i = 0; i < LOBBY_MENU_COUNT; ++i)
                buttons.push_back(BuildMenuButton(*bar, i, MENU[static_cast<std::size_t>(i)]));
            auto* selector = bar->AddComponent<LobbyMenuSelector>();
            // Both lists come from MENU in the same order, as Setup requires.
            selector->Setup(buttons, pages);
            parts.menuSelector = selector;

            // Over everything else of the lobby, parked one screen below until raised.
            if (UI::UIBase* charDeck = Page(assets, CHAR_DECK_KEY, root)) {
                parts.charDeckPopup = charDeck;
                parts.charDeck = charDeck->gameObject()->GetComponent<Engine::RectTransform>();
            }
            // Added last, once all parts are collected; those of a missing page stay null.
            root.AddComponent<LobbyManager>()->Setup(parts);
        });
}

Engine::Result<void> RegisterLobbyHeroPopupTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(
        std::string(LobbyHeroPopup::UI_PROPERTY.addressableKey), [](GameObject& root) {
            Kit::Stretch(root);
            Fill(root, "BG", PAGE_BACKGROUND);
            Label(root, "TXT_Title", "Hero Hall", {800.0f, 80.0f}, {0.0f, 100.0f}, 56);
            root.AddComponent<LobbyHeroPopup>();
        });
}

Engine::Result<void> RegisterLobbyLevelPopupTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(
        std::string(LobbyLevelPopup::UI_PROPERTY.addressableKey), [](GameObject& root) {
            Kit::Stretch(root);
            Fill(root, "BG", PAGE_BACKGROUND);
            Label(root, "TXT_Title", "Trial Grounds", {800.0f, 80.0f}, {0.0f, 100.0f}, 56);
            root.AddComponent<LobbyLevelPopup>();
        });
}

}  // namespace Quillmoor::Lobby
