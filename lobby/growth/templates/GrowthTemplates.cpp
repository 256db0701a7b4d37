/*
 * Builds the object trees of the two growth popups and of the ladder's rung, and registers each
 * under the key its class declares. BuildFrame makes what both popups share and returns the part
 * pointers with the header; each popup's builder then adds its own stats to that header and passes
 * everything to Setup. Positions are screen points, given together with the screen position of the
 * parent's origin. Child names matter where clips switch them: DarkBG, LightBG and Dim must read
 * the same in the clips and in the trees.
 */
#include "lobby/growth/templates/GrowthTemplates.h"

#include <memory>
#include <string>

#include "core/ui/templates/TemplateKit.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "lobby/deck/templates/CardTemplateKit.h"
#include "lobby/growth/DescriptionSlot.h"
#include "lobby/growth/LevelSlot.h"
#include "lobby/growth/LobbyCharGrowthPopup.h"
#include "lobby/growth/LobbySkillGrowthPopup.h"
#include "lobby/tutorial/TutorialFocusItem.h"
#include "lobby/tutorial/TutorialFocusKeys.h"

namespace Quillmoor::Lobby {

namespace {

namespace Kit = UI::TemplateKit;
using namespace CardTemplateKit;
using Engine::GameObject;
using Engine::Vector2;

// Screen points of both popups (they fill the screen). The ladder sits under the header, which
// is drawn after it: rungs scrolled up pass behind the header.
constexpr Vector2 SCREEN_ORIGIN{0.0f, 0.0f};
constexpr Vector2 PANEL_CENTRE{540.0f, 960.0f};
constexpr Vector2 PANEL_SIZE{960.0f, 1500.0f};
// Four rungs fit the ladder's window; the header starts above it.
constexpr Vector2 LADDER_CENTRE{540.0f, 775.0f};
// The window spans y 550 to 1000, and four rungs with their gaps take 4 * 100 + 3 * 10 = 430 of
// its 450. Its top stays 5 under HEADER_BOTTOM.
constexpr Vector2 LADDER_SIZE{880.0f, 450.0f};
constexpr float LADDER_SPACING = 10.0f;
constexpr float HEADER_BOTTOM = 1005.0f;
constexpr float PANEL_TOP = PANEL_CENTRE.y + PANEL_SIZE.y / 2.0f;
// The header's lower left corner on screen: (540 - 480, 1005) = (60, 1005). Everything placed
// inside the header passes it as origin, so those points can stay screen points too.
constexpr Vector2 HEADER_ORIGIN{PANEL_CENTRE.x - PANEL_SIZE.x / 2.0f, HEADER_BOTTOM};
constexpr Vector2 BUTTON_SIZE{360.0f, 120.0f};
// These three are pairs rather than points: x is for column or row 0, y for column or row 1.
// Labels are 140 wide, so the caption at 150 ends at 220, where the value at 290 begins.
constexpr Vector2 STAT_CAPTION_X{150.0f, 450.0f};
constexpr Vector2 STAT_VALUE_X{290.0f, 590.0f};
constexpr Vector2 STAT_ROW_Y{1200.0f, 1120.0f};
constexpr Vector2 SKILL_SLOT{860.0f, 1160.0f};
// The 50 high labels reach up to 540, just under the ladder's lower edge at 550.
constexpr float PIECES_Y = 515.0f;

// FocusOnSlot scrolls by rung height plus spacing, so a rung must keep this fixed height; its
// width matches the ladder.
constexpr Vector2 RUNG_SIZE{LADDER_SIZE.x, 100.0f};
constexpr float RUNG_CLIP_LENGTH = 0.3f;
constexpr float RUNG_POP_SCALE = 1.08f;

Engine::Text* LabelAt(GameObject& parent, const std::string& name, const std::string& text,
                      Vector2 size, Vector2 point, Vector2 origin, int fontSize,
                      Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter) {
    Engine::Text* label =
        Kit::AddText(*At(parent, name, size, point, origin), text, fontSize, alignment);
    label->SetColor(HEADER_TEXT);
    return label;
}

// The image on the button's own object is its target graphic, and the label is a child stretched
// over it, so the text follows the button's size.
Engine::Button* ButtonAt(GameObject& parent, const std::string& name, const std::string& text,
                         Vector2 size, Vector2 point, Vector2 origin, Engine::Color color) {
    GameObject* go = At(parent, name, size, point, origin);
    auto* button = go->AddComponent<Engine::Button>();
    button->SetTargetGraphic(Kit::AddImage(*go, color));
    Kit::AddText(*Kit::Stretched(*go, "TXT_Label"), text, 40, Engine::TextAnchor::MiddleCenter);
    return button;
}

// Puts a rung back to its dark background. The static is built on the first call, and every rung
// made from the template shares that one clip.
std::shared_ptr<Engine::AnimationClip> FadeInClip() {
    static const auto clip = SwitchClip(Common::LevelSlot::FADE_IN, RUNG_CLIP_LENGTH,
                                        {{"LightBG", false}, {"DarkBG", true}});
    return clip;
}

// Lights the rung and removes its dim while it pops: scale 1 at 0 s, 1.08 at 0.15 s and 1 again at
// 0.3 s. Ending at exactly 1 leaves the rung at its normal size.
std::shared_ptr<Engine::AnimationClip> LevelUpClip() {
    static const auto clip = [] {
        auto made = SwitchClip(Common::LevelSlot::LEVEL_UP, RUNG_CLIP_LENGTH,
                               {{"Dim", false}, {"LightBG", true}, {"DarkBG", false}});
        // Added inside the initialiser, so the shared clip gets its curve once, not at each call.
        made->SetCurve("", Engine::AnimatedProperty::LocalScaleUniform,
                       Engine::AnimationCurve({{0.0f, 1.0f},
                                               {RUNG_CLIP_LENGTH / 2.0f, RUNG_POP_SCALE},
                                               {RUNG_CLIP_LENGTH, 1.0f}}));
        return made;
    }();
    return clip;
}

// One controller serves every description slot. Its two states only switch the child named Dim,
// and their names are the constants DescriptionSlot declares.
std::shared_ptr<const Engine::AnimatorController> DescriptionController() {
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>("Slot_Description");
        made->AddState(Common::DescriptionSlot::GRAY_SCALE_OFF,
                       SwitchClip(Common::DescriptionSlot::GRAY_SCALE_OFF, 0.1f, {{"Dim", false}}));
        made->AddState(Common::DescriptionSlot::GRAY_SCALE_ON,
                       SwitchClip(Common::DescriptionSlot::GRAY_SCALE_ON, 0.1f, {{"Dim", true}}));
        return made;
    }();
    return controller;
}

// The skill a character's next level brings: its icon, a lock, and a bubble that opens over
// the ladder.
Common::DescriptionSlot* BuildDescriptionSlot(GameObject& header) {
    GameObject* go = At(header, "Slot_Skill", {140, 140}, SKILL_SLOT, HEADER_ORIGIN);
    auto* button = go->AddComponent<Engine::Button>();
    button->SetTargetGraphic(Kit::AddImage(*go, CARD));
    auto* animator = go->AddComponent<Engine::Animator>(DescriptionController());
    Engine::Image* icon = Box(*go, "IMG_Icon", {110, 110}, {}, Engine::Color::White());
    icon->SetPreserveAspect(true);
    // Added after the icon and before the lock, so the dim covers the icon while the lock stays
    // readable on top.
    Box(*go, "Dim", {140, 140}, {}, DIM);
    Engine::Image* lock = Box(*go, "IMG_Lock", {56, 32}, {42, -54}, GREY);
    Kit::AddText(*Kit::Stretched(*lock->gameObject(), "TXT"), "Lock", 20,
                 Engine::TextAnchor::MiddleCenter);

    // From the slot's centre (860, 1160) this offset puts the bubble's centre at (530, 990), so it
    // spans y 890 to 1090 and hangs over the ladder's upper rungs.
    Engine::Image* bubble =
        Box(*go, "Bubble", {520, 200}, {-330, -170}, {0.08f, 0.09f, 0.12f, 0.96f});
    Engine::Text* name = Label(*bubble->gameObject(), "TXT_Name", "", {480, 50}, {0, 60}, 32);
    Engine::Text* desc = Label(*bubble->gameObject(), "TXT_Desc", "", {480, 110}, {0, -25}, 24);
    // Starts closed; its labels are already in place, since Setup takes pointers to them.
    bubble->gameObject()->SetActive(false);

    auto* slot = go->AddComponent<Common::DescriptionSlot>();
    // The parts are matched by position, so this order must follow the declaration of the slot's
    // parts.
    slot->Setup({button, icon, lock->gameObject(), bubble->gameObject(), name, desc, animator});
    return slot;
}

// The parts go on to Setup; the header is kept so that each popup can hang its own stats on it.
// Both are plain pointers into the tree under root and own nothing.
struct PopupFrame {
    LobbyGrowthPopupBase::BaseParts base;
    GameObject* header = nullptr;
};

// What both popups show: the card, its ladder and pieces, and the four buttons.
PopupFrame BuildFrame(GameObject& root) {
    PopupFrame frame;
    LobbyGrowthPopupBase::BaseParts& parts = frame.base;
    Kit::Stretch(root);
    // The dim takes every touch that misses the panel.
    Kit::AddImage(root, {0.0f, 0.0f, 0.0f, 0.6f});
    Kit::AddImage(*At(root, "Panel", PANEL_SIZE, PANEL_CENTRE, SCREEN_ORIGIN), PANEL);

    // Must be added before the header: later siblings are drawn on top, which is what hides the
    // rungs scrolled up past the window.
    GameObject* ladder = At(root, "Ladder", LADDER_SIZE, LADDER_CENTRE, SCREEN_ORIGIN);
    Kit::AddImage(*ladder, PAGE_BACKGROUND, false);
    // Anchored to the ladder's top edge with its pivot at the top, so it grows downwards as rungs
    // are added, and raising its y scrolls the ladder up.
    GameObject* rungs = Kit::Child(*ladder, "Content", {0.0f, 1.0f}, {1.0f, 1.0f}, {}, {});
    auto* rungsRect = rungs->GetComponent<Engine::RectTransform>();
    rungsRect->SetPivot({0.5f, 1.0f});
    auto* layout = rungs->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(LADDER_SPACING);
    layout->SetChildControlWidth(true);
    layout->SetFitHeightToContent(true);
    parts.levelLayout = rungsRect;
    // The popup must get the same spacing as the layout group, since the scroll is computed from
    // it: OpenLevel 5 gives (100 + 10) * (5 - 3) = 220, which puts that rung third in the window.
    parts.levelLayoutSpacing = LADDER_SPACING;

    // 960 by 1710 - 1005 = 705, so the header covers the panel from just above the ladder to its
    // top.
    const Vector2 headerSize{PANEL_SIZE.x, PANEL_TOP - HEADER_BOTTOM};
    GameObject* header =
        At(root, "Header", headerSize, HEADER_ORIGIN + headerSize / 2.0f, SCREEN_ORIGIN);
    Kit::AddImage(*header, PANEL, false);
    parts.gradeFrameImg =
        Kit::AddImage(*At(*header, "IMG_GradeFrame", {250, 250}, {230, 1500}, HEADER_ORIGIN),
                      Engine::Color::White(), false);
    // A child of the frame and 30 smaller, which leaves a 15 wide border for the grade's colour to
    // show.
    parts.profileImg = Box(*parts.gradeFrameImg->gameObject(), "IMG_Profile", {220, 220}, {},
                           Engine::Color::White());
    parts.profileImg->SetPreserveAspect(true);
    parts.nameText = LabelAt(*header, "TXT_Name", "", {520, 60}, {700, 1600}, HEADER_ORIGIN, 48);
    parts.gradeText = LabelAt(*header, "TXT_Grade", "", {520, 40}, {700, 1540}, HEADER_ORIGIN, 32);
    LabelAt(*header, "TXT_CostCaption", "Cost", {120, 40}, {620, 1480}, HEADER_ORIGIN, 30);
    parts.costText = LabelAt(*header, "TXT_Cost", "", {80, 40}, {720, 1480}, HEADER_ORIGIN, 34);
    parts.descText = LabelAt(*header, "TXT_Desc", "", {880, 100}, {540, 1330}, HEADER_ORIGIN, 28);
    parts.closeBtn =
        ButtonAt(*header, "BTN_Close", "X", {100, 100}, GROWTH_CLOSE_TAP, HEADER_ORIGIN, RED);
    frame.header = header;

    LabelAt(root, "TXT_PieceCaption", "Pieces", {200, 50}, {400, PIECES_Y}, SCREEN_ORIGIN, 32);
    parts.pieceText = LabelAt(root, "TXT_Piece", "", {300, 50}, {620, PIECES_Y}, SCREEN_ORIGIN, 36);
    parts.equipBtn =
        ButtonAt(root, "BTN_Equip", "Equip", BUTTON_SIZE, GROWTH_EQUIP_TAP, SCREEN_ORIGIN, BLUE);
    // The two upgrade buttons share place, size and text and differ only in colour, so one of them
    // must be hidden at a time; ShowButtonsAndPieces picks from the card's level and pieces.
    parts.upgradeCanBtn = ButtonAt(root, "BTN_Upgrade", "Level up", BUTTON_SIZE, GROWTH_UPGRADE_TAP,
                                   SCREEN_ORIGIN, GREEN);
    parts.upgradeCannotBtn = ButtonAt(root, "BTN_UpgradeCannot", "Level up", BUTTON_SIZE,
                                      GROWTH_UPGRADE_TAP, SCREEN_ORIGIN, GREY);
    return frame;
}

// A caption and its value in the stats block, at column `column` of row `row`.
Engine::Text* Stat(GameObject& header, const std::string& name, const char* caption, int column,
                   int row) {
    // Any index other than 0 means the second row or column.
    const float y = row == 0 ? STAT_ROW_Y.x : STAT_ROW_Y.y;
    const float captionX = column == 0 ? STAT_CAPTION_X.x : STAT_CAPTION_X.y;
    const float valueX = column == 0 ? STAT_VALUE_X.x : STAT_VALUE_X.y;
    LabelAt(header, "TXT_" + name + "Caption", caption, {140, 50}, {captionX, y}, HEADER_ORIGIN, 30,
            Engine::TextAnchor::MiddleLeft);
    // Only the value label is returned; the caption never changes after this.
    return LabelAt(header, "TXT_" + name, "", {140, 50}, {valueX, y}, HEADER_ORIGIN, 34,
                   Engine::TextAnchor::MiddleLeft);
}

}  // namespace

Engine::Result<void> RegisterLobbyCharGrowthPopupTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(
        std::string(LobbyCharGrowthPopup::UI_PROPERTY.addressableKey), [](GameObject& root) {
            PopupFrame frame = BuildFrame(root);
            LobbyCharGrowthPopup::Parts parts;
            parts.atkText = Stat(*frame.header, "Atk", "ATK", 0, 0);
            parts.hpMaxText = Stat(*frame.header, "HpMax", "HP", 0, 1);
            parts.atkSpeedText = Stat(*frame.header, "AtkSpeed", "SPD", 1, 0);
            parts.atkRangeText = Stat(*frame.header, "AtkRange", "RNG", 1, 1);
            parts.skillSlot = BuildDescriptionSlot(*frame.header);
            // The popup goes on the root once the tree stands, because Setup needs the finished
            // parts. It copies the pointers, so frame and parts may end with this builder.
            auto* popup = root.AddComponent<LobbyCharGrowthPopup>();
            popup->Setup(frame.base, parts);
            // The lesson's equip step waits on the popup itself.
            GameObject* equip = frame.base.equipBtn->gameObject();
            equip->AddComponent<System::TutorialFocusItem>()->Setup(
                std::string(System::TutorialFocusKeys::LOBBY_CHAR_GROWTH_EQUIP),
                equip->GetComponent<Engine::RectTransform>(), popup);
        });
}

Engine::Result<void> RegisterLobbySkillGrowthPopupTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(
        std::string(LobbySkillGrowthPopup::UI_PROPERTY.addressableKey), [](GameObject& root) {
            PopupFrame frame = BuildFrame(root);
            LobbySkillGrowthPopup::Parts parts;
            // Both stats sit in row 0, one per column; the second row and the place of the
            // character's skill slot stay empty.
            parts.sizeText = Stat(*frame.header, "Size", "Size", 0, 0);
            parts.systemText = Stat(*frame.header, "System", "Type", 1, 0);
            root.AddComponent<LobbySkillGrowthPopup>()->Setup(frame.base, parts);
        });
}

Engine::Result<void> RegisterLevelSlotTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(Common::LevelSlot::TEMPLATE_KEY, [](GameObject& root) {
        // Sets the rung's height, which the ladder's layout group is not told to control; the
        // width is taken over by the layout.
        Kit::AddRect(root, RUNG_SIZE);
        auto* animation = root.AddComponent<Engine::Animation>();
        animation->AddClip(FadeInClip());
        animation->AddClip(LevelUpClip());
        Common::LevelSlot::Parts parts;
        parts.animation = animation;
        // The backgrounds come first so that the labels are drawn over them, with the light one
        // above the dark one.
        parts.darkBG = Fill(root, "DarkBG", CARD)->gameObject();
        parts.lightBG = Fill(root, "LightBG", {0.55f, 0.45f, 0.18f, 1.0f})->gameObject();
        // Centred at -440 + 90 = -350, the level spans -420 to -280; the description spans -250 to
        // 430, so the two never overlap and both stay inside the 880 wide rung.
        parts.levelText = Label(root, "TXT_Level", "", {140, RUNG_SIZE.y},
                                {-RUNG_SIZE.x / 2.0f + 90.0f, 0.0f}, 34);
        parts.descText = Label(root, "TXT_Desc", "", {680, RUNG_SIZE.y}, {90.0f, 0.0f}, 28,
                               Engine::TextAnchor::MiddleLeft);
        // Added last so that it shades the backgrounds and both labels; LevelUpClip switches it
        // off.
        parts.dim = Fill(root, "Dim", DIM)->gameObject();
        root.AddComponent<Common::LevelSlot>()->Setup(parts);
    });
}

}  // namespace Quillmoor::Lobby
