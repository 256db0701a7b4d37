/*
 * Builds the object trees of the lobby's two deck pages and two card slots and registers each
 * under its key as a template builder. The page builders place controls from DeckLayout's screen
 * points, so every helper with an origin needs the bottom-left corner of its direct parent, not of
 * the page. Each builder creates the children first, collects their pointers in a Parts value and
 * hands them to the page or slot component through Setup. Both pages share the scrolling card list
 * and the selector panel that covers the same area and starts hidden. Child names matter where a
 * clip finds its target by path, as the grey-scale clips do with IMG_Dim.
 */
#include "lobby/deck/templates/DeckTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "core/ui/templates/TemplateKit.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/deck/CharGrowthSlot.h"
#include "lobby/deck/CharSelectSlot.h"
#include "lobby/deck/LobbyCharDeckPopup.h"
#include "lobby/deck/LobbySkillPopup.h"
#include "lobby/deck/SkillGrowthSlot.h"
#include "lobby/deck/SkillSelectSlot.h"
#include "lobby/deck/templates/CardTemplateKit.h"
#include "lobby/deck/templates/DeckLayout.h"
#include "lobby/tutorial/TutorialFocusItem.h"
#include "lobby/tutorial/TutorialFocusKeys.h"

namespace Quillmoor::Lobby {

namespace {

namespace Kit = UI::TemplateKit;
namespace Layout = DeckLayout;
using namespace CardTemplateKit;
using Engine::GameObject;
using Engine::Vector2;

// The character page covers the whole screen, so its screen points already equal its local points.
constexpr Vector2 SCREEN_ORIGIN{0.0f, 0.0f};
// The swing to each side, so a card turns through 8 degrees in all.
constexpr float SHAKE_DEGREES = 4.0f;
constexpr float SHAKE_PERIOD = 0.4f;
// The idle clip of the deck slots uses this length too; both kinds of clip hold constant values,
// so the length changes nothing in how they look.
constexpr float GRAY_SCALE_LENGTH = 0.1f;
/// The character page's list ends above the menu bar.
constexpr float CHAR_LIST_BOTTOM = 220.0f;
/// A card's picture area, above its level and pieces.
constexpr Vector2 CARD_ART{160.0f, 140.0f};
// Raises the 140-high art by 20 in a 210-high card: it spans -50 to 90 around the centre and
// leaves 55 below it for the level and the pieces bar.
constexpr Vector2 CARD_ART_OFFSET{0.0f, 20.0f};
// Smaller than the art by 10 each way, so a 5-wide rim of the frame stays visible around the icon.
constexpr Vector2 CARD_ICON{150.0f, 130.0f};

// Made on the first call and then shared by every deck slot, so a change to the returned clip
// would show on all of them.
std::shared_ptr<Engine::AnimationClip> ShakeStartClip() {
    static const std::shared_ptr<Engine::AnimationClip> clip = [] {
        auto made = std::make_shared<Engine::AnimationClip>(Common::SkillSelectSlot::SHAKE_START,
                                                            SHAKE_PERIOD, true);
        // A quarter period is 0.1 s, which puts the keys at 0, 0.1, 0.2, 0.3 and 0.4 s with 0, 4,
        // 0, -4 and 0 degrees. Starting and ending upright lets one period follow another without
        // a jump.
        const float q = SHAKE_PERIOD / 4.0f;
        made->SetCurve("", Engine::AnimatedProperty::LocalRotationZ,
                       Engine::AnimationCurve({{0.0f, 0.0f},
                                               {q, SHAKE_DEGREES},
                                               {2 * q, 0.0f},
                                               {3 * q, -SHAKE_DEGREES},
                                               {SHAKE_PERIOD, 0.0f}}));
        return made;
    }();
    return clip;
}

// Shared like the shake clip, and it drives the same property.
std::shared_ptr<Engine::AnimationClip> ShakeIdleClip() {
    static const std::shared_ptr<Engine::AnimationClip> clip = [] {
        auto made = std::make_shared<Engine::AnimationClip>(Common::SkillSelectSlot::SHAKE_IDLE,
                                                            GRAY_SCALE_LENGTH);
        // A constant 0 degrees writes the upright angle back; without this curve a card stopped in
        // mid-swing could stay tilted.
        made->SetCurve("", Engine::AnimatedProperty::LocalRotationZ,
                       Engine::AnimationCurve::Linear(0.0f, 0.0f, GRAY_SCALE_LENGTH, 0.0f));
        return made;
    }();
    return clip;
}

// The grey scale of a card not owned: its dim shows over the picture.
std::shared_ptr<Engine::AnimationClip> GrayScaleClip(const char* name, bool on) {
    // The path must match the name of the dim box in both growth slot templates; renaming the box
    // there without changing it here leaves the clip without a target.
    return SwitchClip(name, GRAY_SCALE_LENGTH, {{"IMG_Dim", on}});
}

// One constant controller serves all character cards. Each state has the same name as the clip it
// plays, both taken from the slot's constants.
std::shared_ptr<const Engine::AnimatorController> CharGrowthController() {
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>("Slot_CharGrowth");
        made->AddState(Common::CharGrowthSlot::GRAY_SCALE_OFF,
                       GrayScaleClip(Common::CharGrowthSlot::GRAY_SCALE_OFF, false));
        made->AddState(Common::CharGrowthSlot::GRAY_SCALE_ON,
                       GrayScaleClip(Common::CharGrowthSlot::GRAY_SCALE_ON, true));
        return made;
    }();
    return controller;
}

// Takes a screen point, unlike Label, which takes an offset from the parent's centre. The origin
// must be the parent's own bottom-left corner on the screen, or the label shifts by the
// difference.
Engine::Text* LabelAt(GameObject& parent, const std::string& name, const std::string& text,
                      Vector2 size, Vector2 point, Vector2 origin, int fontSize) {
    return Kit::AddText(*At(parent, name, size, point, origin), text, fontSize,
                        Engine::TextAnchor::MiddleCenter);
}

// Placed by screen point like LabelAt. The button's own image is its target graphic, and the
// caption is a child stretched over it, so it stays centred at any button size.
Engine::Button* ButtonAt(GameObject& parent, const std::string& name, const std::string& text,
                         Vector2 size, Vector2 point, Vector2 origin, Engine::Color color) {
    GameObject* go = At(parent, name, size, point, origin);
    auto* button = go->AddComponent<Engine::Button>();
    button->SetTargetGraphic(Kit::AddImage(*go, color));
    Kit::AddText(*Kit::Stretched(*go, "TXT_Label"), text, 40, Engine::TextAnchor::MiddleCenter);
    return button;
}

// A small coloured badge with a label, centred `offset` from the parent's centre.
Engine::Text* Badge(GameObject& parent, const std::string& name, Vector2 size, Vector2 offset,
                    Engine::Color color, const std::string& text, int fontSize) {
    // The text returned is a child of the coloured box. A caller that wants to show or hide the
    // whole badge must therefore take the text's parent, as the growth slots do for the check mark
    // and the arrow.
    Engine::Image* badge = Box(parent, name, size, offset, color);
    return Kit::AddText(*Kit::Stretched(*badge->gameObject(), "TXT"), text, fontSize,
                        Engine::TextAnchor::MiddleCenter);
}

// Used at two sizes, 150 by 180 in the deck row and 200 by 240 in the selector, so the art is
// computed from the size while the badge and the level keep fixed sizes near the edges.
Common::SkillSelectSlot* BuildSkillSelectSlot(GameObject& parent, const std::string& name,
                                              Vector2 size, Vector2 point, Vector2 origin) {
    GameObject* go = At(parent, name, size, point, origin);
    auto* button = go->AddComponent<Engine::Button>();
    button->SetTargetGraphic(Kit::AddImage(*go, CARD));
    auto* animation = go->AddComponent<Engine::Animation>();
    animation->AddClip(ShakeIdleClip());
    animation->AddClip(ShakeStartClip());
    // For a 150 by 180 slot the art is 135 by 129.6, raised by 14.4. Its lower edge lies at -50.4,
    // just above the level label, which spans -87 to -53.
    const Vector2 art{size.x * 0.9f, size.y * 0.72f};
    const Vector2 artOffset{0.0f, size.y * 0.08f};
    Engine::Image* mask =
        Box(*go, "IMG_Mask", art, artOffset, Engine::Color::White().WithAlpha(0.2f));
    Engine::Image* frame = Box(*go, "IMG_Frame", art, artOffset, Engine::Color::White());
    // The icon covers the frame's middle, as the picture sits in the real frame.
    Engine::Image* icon =
        Box(*go, "IMG_Icon", {art.x * 0.92f, art.y * 0.92f}, artOffset, Engine::Color::White());
    // Half the badge plus a 2-unit margin gives the 22: in a 150 by 180 slot the centre is at
    // (-53, 68), so the badge stays inside the top-left corner.
    Engine::Text* cost =
        Badge(*go, "IMG_Cost", {40, 40}, {-size.x / 2 + 22, size.y / 2 - 22}, BLUE, "", 26);
    Engine::Text* level = Label(*go, "TXT_Level", "", {size.x, 34}, {0, -size.y / 2 + 20}, 24);
    auto* slot = go->AddComponent<Common::SkillSelectSlot>();
    // The values are matched by position. Mask, frame and icon share one type, as do cost and
    // level, so swapping two of them still compiles and wires the wrong parts.
    slot->Setup({button, mask, frame, icon, cost, level, animation});
    return slot;
}

// Follows the same steps as the skill slot but has no cost, level or animation. The icon keeps 100
// by 100 at both sizes used, 220 by 260 and 200 by 240.
Common::CharSelectSlot* BuildCharSelectSlot(GameObject& parent, const std::string& name,
                                            Vector2 size, Vector2 point, Vector2 origin) {
    GameObject* go = At(parent, name, size, point, origin);
    auto* button = go->AddComponent<Engine::Button>();
    button->SetTargetGraphic(Kit::AddImage(*go, CARD));
    Engine::Image* icon = Box(*go, "IMG_Icon", {100, 100}, {}, Engine::Color::White());
    // Sits outside the card: at a height of 260 its centre is 160 above the middle, leaving a gap
    // of 10 between the card's top edge and the arrow.
    Engine::Image* arrow = Box(*go, "IMG_Arrow", {60, 40}, {0, size.y / 2 + 30}, GOLD);
    Kit::AddText(*Kit::Stretched(*arrow->gameObject(), "TXT"), "v", 32,
                 Engine::TextAnchor::MiddleCenter);
    // The arrow starts hidden, and the slot gets the whole object, so switching it takes the
    // caption along.
    arrow->gameObject()->SetActive(false);
    auto* slot = go->AddComponent<Common::CharSelectSlot>();
    slot->Setup({button, icon, arrow->gameObject()});
    return slot;
}

// A grid of cards as the deck pages list them, sized to its rows.
Engine::RectTransform* CardGrid(GameObject& list, const std::string& name) {
    // The height of 0 is only a start; the fit to content below sets the real one from the number
    // of rows.
    GameObject* go = Kit::Centred(list, name, {LobbyLayout::SCREEN.x, 0.0f});
    auto* grid = go->AddComponent<Engine::GridLayoutGroup>();
    // 140 - 90 = 50, which puts the centre of the first column at x 140, where OwnedCardTap
    // expects it. The character page can use the same padding because its grid starts at the same
    // x.
    const float side = Layout::GRID_FIRST.x - Layout::CARD_SIZE.x / 2.0f;
    grid->SetPadding({side, side, 0.0f, 0.0f});
    grid->SetCellSize(Layout::CARD_SIZE);
    // The pitch runs from centre to centre, so the card size is taken off: 200 - 180 and 230 - 210
    // leave gaps of 20 both ways.
    grid->SetSpacing(
        {Layout::GRID_PITCH_X - Layout::CARD_SIZE.x, Layout::GRID_PITCH_Y - Layout::CARD_SIZE.y});
    // OwnedCardTap and OwnedCharacterTap divide by the same column count; a grid free to choose
    // its columns would move cards away from those points.
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount,
                        Layout::GRID_COLUMNS);
    grid->SetFitHeightToContent(true);
    return go->GetComponent<Engine::RectTransform>();
}

// Plain pointers to the two grids, which belong to the page's object tree; the popups receive them
// as containers for their card slots.
struct CardList {
    Engine::RectTransform* owned = nullptr;
    Engine::RectTransform* notOwned = nullptr;
};

// A scroll view from `bottom` to `top` (parent-local heights) holding the owned and the
// not-owned grids under their headers; the owned header sits at the top.
CardList BuildCardList(GameObject& parent, float bottom, float top, const char* ownedTitle,
                       const char* notOwnedTitle) {
    // The viewport is anchored along the parent's bottom edge and placed by its centre. On the
    // character page, bottom 220 and top 1320 give a height of 1100 and a centre at 770.
    const float height = top - bottom;
    GameObject* viewport = Kit::Child(parent, "Scroll_Cards", {0.0f, 0.0f}, {1.0f, 0.0f},
                                      {0.0f, height}, {0.0f, bottom + height / 2.0f});
    // Catches drags that start between the cards.
    Kit::AddImage(*viewport, Engine::Color::Clear());
    auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    // Clamping stops the list at its ends, so it cannot be dragged past the first or the last row.
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);

    GameObject* content = Kit::Child(*viewport, "Content", {0.0f, 1.0f}, {1.0f, 1.0f}, {}, {});
    auto* contentRect = content->GetComponent<Engine::RectTransform>();
    // With the pivot at the top edge the content grows downwards as cards are added. A centred
    // pivot would push the first row up and away from its layout point.
    contentRect->SetPivot({0.5f, 1.0f});
    auto* list = content->AddComponent<Engine::VerticalLayoutGroup>();
    // On the deck page the list's top is at 1510. Taking off the 40-high header, this gap of 5 and
    // half a card, 105, gives 1360, the first row's y in DeckLayout.
    list->SetSpacing(Layout::LIST_SPACING);
    list->SetChildControlWidth(true);
    // The content's height follows both headers and both grids, which gives the scroll view its
    // range.
    list->SetFitHeightToContent(true);

    CardList made;
    // The layout stacks children in the order they are added, so the four calls from here on must
    // stay in this order.
    Label(*content, "TXT_Owned", ownedTitle, {LobbyLayout::SCREEN.x, Layout::LIST_HEADER_HEIGHT},
          {}, 30);
    made.owned = CardGrid(*content, "Owned");
    Label(*content, "TXT_NotOwned", notOwnedTitle,
          {LobbyLayout::SCREEN.x, Layout::LIST_HEADER_HEIGHT}, {}, 30);
    // Its position depends on how many rows the owned grid has, so DeckLayout can give no fixed
    // points for these cards.
    made.notOwned = CardGrid(*content, "NotOwned");

    scroll->SetViewport(viewport->GetComponent<Engine::RectTransform>());
    scroll->SetContent(contentRect);
    return made;
}

// The panel that replaces the card list while a card waits for its deck slot.
GameObject* BuildSelectorPanel(GameObject& parent, float bottom, float top, const char* hint,
                               Vector2 hintPoint, Vector2 origin) {
    // Given the same bottom and top as BuildCardList, the panel covers exactly the list's area.
    // These heights are local to the parent, while hintPoint is a screen point. The panel is
    // returned active, so the caller hides it once its children are in place.
    const float height = top - bottom;
    GameObject* selector = Kit::Child(parent, "Selector", {0.0f, 0.0f}, {1.0f, 0.0f},
                                      {0.0f, height}, {0.0f, bottom + height / 2.0f});
    Fill(*selector, "BG", PANEL);
    // The panel starts `bottom` above its parent's corner, so its own corner on the screen is the
    // sum of the two.
    LabelAt(*selector, "TXT_Hint", hint, {760, 50}, hintPoint, origin + Vector2{0.0f, bottom}, 32);
    return selector;
}

}  // namespace

// The builder captures nothing, so it can run at any time after this function has returned. The
// result of the registration goes back to the caller unchanged.
Engine::Result<void> RegisterLobbySkillPopupTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(
        std::string(LobbySkillPopup::UI_PROPERTY.addressableKey), [](GameObject& root) {
            // This page starts at PAGE_BOTTOM, not at the screen's edge, so every screen point
            // below is converted with this corner.
            const Vector2 origin = Layout::DECK_PAGE_ORIGIN;
            Kit::Stretch(root);
            Fill(root, "BG", PAGE_BACKGROUND);
            LabelAt(root, "TXT_Title", "Deck", {600, 50}, {540, 1765}, origin, 40);

            LobbySkillPopup::Parts parts;
            // Slots are stored in index order, so an entry's place in the vector is its deck
            // position. Their centres run from x 115 to 115 + 5 * 170 = 965.
            for (int i = 0; i < Layout::DECK_SLOT_COUNT; ++i) {
                parts.skillSelectSlots.push_back(
                    BuildSkillSelectSlot(root, "Slot_Deck" + std::to_string(i),
                                         Layout::DECK_SLOT_SIZE, Layout::DeckSlotTap(i), origin));
            }
            // The lesson's last step points at the first deck slot.
            Common::SkillSelectSlot* first = parts.skillSelectSlots.front();
            // Needs at least one deck slot, because front() on an empty vector is undefined. The
            // slot itself is passed along with its rect.
            first->gameObject()->AddComponent<System::TutorialFocusItem>()->Setup(
                std::string(System::TutorialFocusKeys::LOBBY_DECK_SLOT_0),
                first->gameObject()->GetComponent<Engine::RectTransform>(), first);

            // The layout's top is a screen height, while BuildCardList and BuildSelectorPanel want
            // it measured from the page's bottom.
            const float listTop = Layout::CARD_LIST_TOP - origin.y;
            const CardList list = BuildCardList(root, 0.0f, listTop, "Owned", "Not owned");
            parts.hasSlotContainer = list.owned;
            parts.notHasSlotContainer = list.notOwned;

            // Added after the list, so it draws over it. With a bottom of 0 the panel's corner is
            // also the page's corner, which is why its children can use the page's origin
            // unchanged.
            GameObject* selector =
                BuildSelectorPanel(root, 0.0f, listTop, "Tap a deck slot for this card",
                                   {470, Layout::SELECTOR_CLOSE_TAP.y}, origin);
            parts.selectorCloseBtn = ButtonAt(*selector, "BTN_Close", "X", {110, 110},
                                              Layout::SELECTOR_CLOSE_TAP, origin, RED);
            parts.selectedSlot = BuildSkillSelectSlot(*selector, "Slot_Selected", {200, 240},
                                                      Layout::SELECTED_CARD, origin);
            parts.selector = selector;
            // The page opens with the card list showing.
            selector->SetActive(false);

            // Comes last, when every part it is handed exists.
            root.AddComponent<LobbySkillPopup>()->Setup(parts);
        });
}

// Built along the same lines as the deck page, but in screen coordinates, with a back button and
// previews of the first deck entries in place of the full deck row.
Engine::Result<void> RegisterLobbyCharDeckPopupTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(
        std::string(LobbyCharDeckPopup::UI_PROPERTY.addressableKey), [](GameObject& root) {
            const Vector2 origin = SCREEN_ORIGIN;
            Kit::Stretch(root);
            // Raised over the combat page, it takes the touches meant for what lies under it.
            Kit::AddImage(*Kit::Stretched(root, "BG"), PAGE_BACKGROUND, true);
            // Shares the back button's height. The title spans x 240 to 840 and the button 30 to
            // 150, so they do not overlap.
            LabelAt(root, "TXT_Title", "Characters", {600, 60}, {540, Layout::CHAR_DECK_BACK_TAP.y},
                    origin, 44);

            LobbyCharDeckPopup::Parts parts;
            parts.backBtn = ButtonAt(root, "BTN_Back", "<", {120, 120}, Layout::CHAR_DECK_BACK_TAP,
                                     origin, GREY);
            // 1480 + 130 + 30 puts the caption's centre at 1640, 30 above the top edge of the
            // previews.
            LabelAt(root, "TXT_Deck", "Deck", {600, 40},
                    {540, Layout::CHAR_PREVIEW_Y + Layout::CHAR_PREVIEW_SIZE.y / 2 + 30}, origin,
                    30);
            // The previews are centred at x 270, 540 and 810; being 220 wide, they stand 50 apart.
            for (int i = 0; i < Layout::CHAR_PREVIEW_COUNT; ++i) {
                parts.charSelectSlots.push_back(BuildCharSelectSlot(
                    root, "Slot_Preview" + std::to_string(i), Layout::CHAR_PREVIEW_SIZE,
                    Layout::CharPreviewTap(i), origin));
            }

            const CardList list =
                BuildCardList(root, CHAR_LIST_BOTTOM, Layout::CHAR_LIST_TOP, "Owned", "Not owned");
            parts.hasSlotContainer = list.owned;
            parts.notHasSlotContainer = list.notOwned;

            GameObject* selector = BuildSelectorPanel(
                root, CHAR_LIST_BOTTOM, Layout::CHAR_LIST_TOP, "Tap a deck slot for this character",
                {470, Layout::CHAR_SELECTOR_CLOSE_TAP.y}, origin);
            // This panel begins 220 above the screen's edge, so its children need their own
            // origin. The close button at screen height 1300 lands at 1080 inside the 1100-high
            // panel; with the page's origin it would land at 1300, above the panel's top.
            const Vector2 selectorOrigin{0.0f, CHAR_LIST_BOTTOM};
            parts.selectorCloseBtn = ButtonAt(*selector, "BTN_Close", "X", {110, 110},
                                              Layout::CHAR_SELECTOR_CLOSE_TAP, selectorOrigin, RED);
            parts.selectedSlot = BuildCharSelectSlot(*selector, "Slot_Selected", {200, 240},
                                                     Layout::CHAR_SELECTED_CARD, selectorOrigin);
            parts.selector = selector;
            // Hidden from the start, as on the deck page.
            selector->SetActive(false);

            root.AddComponent<LobbyCharDeckPopup>()->Setup(parts);
        });
}

// The card stands alone as a template, so its root gets its size here instead of through At. The
// size equals the grid's cell size, so the fixed offsets below fit the cell.
Engine::Result<void> RegisterSkillGrowthSlotTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(Common::SkillGrowthSlot::TEMPLATE_KEY, [](GameObject& root) {
        auto* rect = Kit::AddRect(root, Layout::CARD_SIZE);
        auto* button = root.AddComponent<Engine::Button>();
        button->SetTargetGraphic(Kit::AddImage(root, CARD));
        auto* animation = root.AddComponent<Engine::Animation>();
        // GrayScaleClip keeps nothing between calls, so each card built here gets two clips of its
        // own, unlike the shared controller of the character card.
        animation->AddClip(GrayScaleClip(Common::SkillGrowthSlot::GRAY_SCALE_OFF, false));
        animation->AddClip(GrayScaleClip(Common::SkillGrowthSlot::GRAY_SCALE_ON, true));

        Common::SkillGrowthSlot::Parts parts;
        parts.slotBtn = button;
        parts.animation = animation;
        parts.maskImg = Box(root, "IMG_Mask", CARD_ART, CARD_ART_OFFSET,
                            Engine::Color::White().WithAlpha(0.2f));
        parts.frameImg = Box(root, "IMG_Frame", CARD_ART, CARD_ART_OFFSET, Engine::Color::White());
        parts.iconImg = Box(root, "IMG_Icon", CARD_ICON, CARD_ART_OFFSET, Engine::Color::White());
        // Added after mask, frame and icon, so it darkens those; the badges, level and bar are
        // added later and stay bright.
        parts.dimImg = Box(root, "IMG_Dim", CARD_ART, CARD_ART_OFFSET, DIM);
        parts.costText = Badge(root, "IMG_Cost", {40, 40}, {-62, 77}, BLUE, "", 26);
        Engine::Text* check = Badge(root, "IMG_Check", {64, 30}, {50, 80}, GREEN, "Deck", 20);
        // Takes the box instead of the text, so that switching the mark off hides its colour as
        // well as its caption.
        parts.check = check->gameObject()->Parent();
        Engine::Text* arrow = Badge(root, "IMG_Arrow", {40, 40}, {62, 30}, GOLD, "^", 30);
        parts.jumpingArrow = arrow->gameObject()->Parent();
        parts.levelText = Label(root, "TXT_Level", "", {170, 30}, {0, -62}, 24);
        parts.amountSlider = Bar(root, "Slider_Amount", {160, 26}, {0, -88});
        // A child of the bar, so the amount moves and disappears with it.
        parts.amountText =
            Label(*parts.amountSlider->gameObject(), "TXT_Amount", "", {160, 26}, {}, 20);

        // Must exist before the focus item below, which is set up with it and with the card's
        // rect.
        auto* slot = root.AddComponent<Common::SkillGrowthSlot>();
        slot->Setup(parts);
        // Initialize keeps it only on the tutorial's card before the clear.
        root.AddComponent<System::TutorialFocusItem>()->Setup(
            std::string(System::TutorialFocusKeys::LOBBY_SKILL_GROWTH_SLOT), rect, slot);
    });
}

// Looks like the skill card but has no mask and no focus item, and its grey scale runs through
// animator states instead of clips on an Animation.
Engine::Result<void> RegisterCharGrowthSlotTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(Common::CharGrowthSlot::TEMPLATE_KEY, [](GameObject& root) {
        Kit::AddRect(root, Layout::CARD_SIZE);
        auto* button = root.AddComponent<Engine::Button>();
        button->SetTargetGraphic(Kit::AddImage(root, CARD));
        auto* animator = root.AddComponent<Engine::Animator>(CharGrowthController());

        Common::CharGrowthSlot::Parts parts;
        parts.slotBtn = button;
        parts.animatior = animator;
        parts.frameImg = Box(root, "IMG_Frame", CARD_ART, CARD_ART_OFFSET, Engine::Color::White());
        parts.iconImg = Box(root, "IMG_Icon", CARD_ICON, CARD_ART_OFFSET, Engine::Color::White());
        // Not handed to the slot as a part, yet needed: the controller's clips reach it by its
        // name.
        Box(root, "IMG_Dim", CARD_ART, CARD_ART_OFFSET, DIM);
        parts.costText = Badge(root, "IMG_Cost", {40, 40}, {-62, 77}, BLUE, "", 26);
        // The slot gets both the number and its box, so it can hide the whole cost badge and not
        // just the text.
        parts.costBox = parts.costText->gameObject()->Parent();
        Engine::Text* check = Badge(root, "IMG_Check", {64, 30}, {50, 80}, GREEN, "Deck", 20);
        parts.check = check->gameObject()->Parent();
        Engine::Text* arrow = Badge(root, "IMG_Arrow", {40, 40}, {62, 30}, GOLD, "^", 30);
        parts.jumpingArrow = arrow->gameObject()->Parent();
        parts.levelText = Label(root, "TXT_Level", "", {170, 30}, {0, -62}, 24);
        parts.amountSlider = Bar(root, "Slider_Amount", {160, 26}, {0, -88});
        parts.amountText =
            Label(*parts.amountSlider->gameObject(), "TXT_Amount", "", {160, 26}, {}, 20);

        root.AddComponent<Common::CharGrowthSlot>()->Setup(parts);
    });
}

}  // namespace Quillmoor::Lobby
