/*
 * Builds the object trees of four popups in code and registers each under its popup's addressable
 * key. A builder adds the popup component, lays out its images and texts, and stores the parts the
 * popup works with in the popup's own fields. The boss and escape popups share BuildAnnounce and
 * the clips of AnnounceController, the end popup has a controller of its own, and the setting
 * popup has none. Clips reach their targets by object name, so the names given to objects and the
 * paths in the clips must change together.
 */
#include "battle/popup/templates/PopupTemplates.h"

#include <memory>
#include <string>

#include "battle/popup/InGameBossPopup.h"
#include "battle/popup/InGameEndPopup.h"
#include "battle/popup/InGameEscapePopup.h"
#include "battle/popup/InGameSettingPopup.h"
#include "battle/ui/templates/HudTemplateKit.h"
#include "battle/ui/templates/HudTemplates.h"
#include "core/ui/templates/TemplateKit.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"

namespace Quillmoor::InGame {

namespace {

using namespace UI::TemplateKit;
using Engine::AnimatedProperty;
using Engine::Color;
using Engine::TextAnchor;
using Engine::Vector2;
using HudTemplateKit::Clip;

const Color PANEL{0.12f, 0.13f, 0.18f, 0.97f};
const Color DARK_INK{0.10f, 0.10f, 0.12f, 1.0f};

Engine::Text* AddLabel(Engine::GameObject& parent, const std::string& name, Vector2 size,
                       Vector2 position, const std::string& text, int fontSize,
                       TextAnchor alignment = TextAnchor::MiddleCenter) {
    return AddText(*Centred(parent, name, size, position), text, fontSize, alignment);
}

Engine::Button* AddLabelledButton(Engine::GameObject& parent, const std::string& name, Vector2 size,
                                  Vector2 position, Color color, const std::string& label) {
    Engine::Button* button = AddButton(parent, name, size, position, color);
    // The end popup's builder looks this child up as "TXT_Label" to recolour it, so the name must
    // stay the same in both places.
    AddText(*Stretched(*button->gameObject(), "TXT_Label"), label, 52, TextAnchor::MiddleCenter);
    return button;
}

// Enter: the banner opens and holds; exit: the whole popup fades. The idle state is the
// default, so nothing moves before the popup is shown.
std::shared_ptr<const Engine::AnimatorController> AnnounceController(const std::string& name,
                                                                     float holdTime) {
    auto idle = Clip("UI_" + name + "_Idle", 1.0f, true, {});
    // Keys are pairs of time and value. The single alpha key at 1 undoes the 0 that the exit clip
    // leaves behind, or a second showing would stay invisible. The banner is open after 0.2 s and
    // holds for the rest: with a holdTime of 1.5 it stands for 1.3 s.
    auto enter = Clip("UI_" + name + "_Enter", holdTime, false,
                      {{"", AnimatedProperty::CanvasGroupAlpha, {{0.0f, 1.0f}}},
                       {"Banner", AnimatedProperty::LocalScaleY, {{0.0f, 0.0f}, {0.2f, 1.0f}}}});
    // The empty path means the root itself, whose CanvasGroup comes from BuildAnnounce. For the
    // boss popup, enter and exit clips add up to 1.5 + 0.3 = 1.8 s, for the escape popup to 1.0 +
    // 0.3 = 1.3 s.
    auto exit = Clip("UI_" + name + "_Exit", 0.3f, false,
                     {{"", AnimatedProperty::CanvasGroupAlpha, {{0.0f, 1.0f}, {0.3f, 0.0f}}}});
    return HudTemplateKit::Controller(name, {idle, enter, exit});
}

std::shared_ptr<const Engine::AnimatorController> BossController() {
    // Built on the first call and shared by all boss popups after that; it is const, so no popup
    // can change it for the others.
    static const auto controller = AnnounceController("BossPopup", 1.5f);
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> EscapeController() {
    static const auto controller = AnnounceController("EscapePopup", 1.0f);
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> EndController() {
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto idle = Clip("UI_EndPopup_Idle", 1.0f, true, {});
        auto enter =
            Clip("UI_EndPopup_Enter", 0.6f, false,
                 {{"Panel", AnimatedProperty::LocalScaleUniform, {{0.0f, 0.6f}, {0.25f, 1.0f}}}});
        // The gold slot comes once the panel stands.
        Engine::AnimationEvent slots;
        // The panel reaches full size at 0.25 s and the clip ends at 0.6 s, so the event falls
        // 0.15 s after the panel stands and 0.2 s before the end. A time beyond the clip's length
        // would not be played.
        slots.time = 0.4f;
        slots.functionName = InGameEndPopup::CREATE_SLOTS_EVENT;
        // The event is added before the controller is made, since the controller is handed out as
        // const.
        enter->AddEvent(slots);
        return HudTemplateKit::Controller("EndPopup", {idle, enter});
    }();
    return controller;
}

// A banner across the screen with the unit's portrait; no touches are taken, the battle goes
// on under it.
template <typename Popup>
Engine::GameObject* BuildAnnounce(Engine::GameObject& root, Popup& popup,
                                  std::shared_ptr<const Engine::AnimatorController> controller,
                                  Color bannerColor, const std::string& caption) {
    Stretch(root);
    AddImage(root, Color::Black().WithAlpha(0.3f), false);
    // One group serves two ends: it lets touches through for the whole tree, and its alpha is what
    // the enter and exit clips drive.
    root.AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
    // The name "Banner" is the path of the scale curve in AnnounceController.
    Engine::GameObject* banner = Centred(root, "Banner", {1080.0f, 380.0f}, {0.0f, 320.0f});
    AddImage(*banner, bannerColor, false);
    AddLabel(*banner, "TXT_Caption", {900.0f, 60.0f}, {0.0f, 150.0f}, caption, 44)
        ->SetColor({1.0f, 0.85f, 0.35f, 1.0f});
    auto* animator = root.AddComponent<Engine::Animator>(std::move(controller));
    popup.SetBaseAnimator(animator);
    // The banner goes back to the caller, which hangs the portrait and other texts of its own
    // popup on it.
    return banner;
}

}  // namespace

// Registers in a fixed order and returns at the first failure, so the templates after the failed
// one are not registered while those before it stay. The builders capture nothing and can run long
// after this call. The escape, end and setting popups name this struct a friend, which is why
// their private fields are filled in the lambdas here and not in the free helpers above.
Engine::Result<void> PopupTemplates::Register(Engine::Assets& assets) {
    auto boss = assets.RegisterTemplate(
        std::string(InGameBossPopup::UI_PROPERTY.addressableKey), [](Engine::GameObject& root) {
            auto* popup = root.AddComponent<InGameBossPopup>();
            Engine::GameObject* banner =
                BuildAnnounce(root, *popup, BossController(), {0.45f, 0.08f, 0.08f, 0.94f}, "BOSS");
            // The portrait spans x from -460 to -200 and the name box from -170 to 430, which
            // leaves a gap of 30. The name is aligned left so that it starts beside the portrait
            // whatever its length.
            popup->_profile =
                AddImage(*Centred(*banner, "IMG_Profile", {260.0f, 260.0f}, {-330.0f, -20.0f}),
                         Color::White(), false);
            popup->_profile->SetPreserveAspect(true);
            popup->_nameText = AddLabel(*banner, "TXT_Name", {600.0f, 140.0f}, {130.0f, -20.0f}, "",
                                        72, TextAnchor::MiddleLeft);
        });
    if (!boss)
        return boss;

    auto escape = assets.RegisterTemplate(
        std::string(InGameEscapePopup::UI_PROPERTY.addressableKey), [](Engine::GameObject& root) {
            auto* popup = root.AddComponent<InGameEscapePopup>();
            Engine::GameObject* banner = BuildAnnounce(root, *popup, EscapeController(),
                                                       {0.14f, 0.24f, 0.40f, 0.94f}, "ESCAPED");
            popup->_profile =
                AddImage(*Centred(*banner, "IMG_Profile", {260.0f, 260.0f}), Color::White(), false);
        });
    if (!escape)
        return escape;

    auto end = assets.RegisterTemplate(
        std::string(InGameEndPopup::UI_PROPERTY.addressableKey), [](Engine::GameObject& root) {
            Stretch(root);
            AddImage(root, Color::Black().WithAlpha(0.75f));
            auto* popup = root.AddComponent<InGameEndPopup>();
            // The light's top edge is at 380 + 520 = 900 and the panel's at -40 + 530 = 490, so
            // 410 units of it rise above the panel.
            Engine::GameObject* light = Centred(root, "Light", {1040.0f, 1040.0f}, {0.0f, 380.0f});
            Engine::Image* glow = AddImage(*light, {1.0f, 0.88f, 0.45f, 0.30f}, false);
            glow->SetSprite(HudTemplateKit::Sprite("UI_Result_Light"));
            popup->_light = light;

            // The enter clip scales the object named "Panel"; the light and the dim are outside it
            // and keep their size.
            Engine::GameObject* panel = Centred(root, "Panel", {920.0f, 1060.0f}, {0.0f, -40.0f});
            AddImage(*panel, PANEL);
            // The win and defeat panels have the same size and place, so the popup has to show one
            // and hide the other.
            Engine::GameObject* win = Centred(*panel, "WinPanel", {760.0f, 170.0f}, {0.0f, 430.0f});
            AddImage(*win, {0.86f, 0.64f, 0.20f, 1.0f}, false);
            AddText(*Stretched(*win, "TXT_Win"), "Victory", 84, TextAnchor::MiddleCenter)
                ->SetColor(DARK_INK);
            popup->_winPanel = win;
            Engine::GameObject* defeat =
                Centred(*panel, "DefeatPanel", {760.0f, 170.0f}, {0.0f, 430.0f});
            AddImage(*defeat, {0.34f, 0.35f, 0.42f, 1.0f}, false);
            AddText(*Stretched(*defeat, "TXT_Defeat"), "Defeat", 84, TextAnchor::MiddleCenter);
            popup->_defeatPanel = defeat;

            popup->_clearCnt =
                AddLabel(*panel, "TXT_ClearCnt", {820.0f, 150.0f}, {0.0f, 230.0f}, "0", 110);
            popup->_clearDesc =
                AddLabel(*panel, "TXT_ClearDesc", {820.0f, 64.0f}, {0.0f, 110.0f}, "", 44);
            Engine::GameObject* grid = Centred(*panel, "Grid", {800.0f, 200.0f}, {0.0f, -110.0f});
            auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
            // Four cells fit in a row of the 800 wide grid: 4 * 160 + 3 * 20 = 700, while five
            // would need 880.
            layout->SetCellSize({160.0f, 160.0f});
            layout->SetSpacing({20.0f, 20.0f});
            layout->SetChildAlignment(TextAnchor::MiddleCenter);
            popup->_gridLayout = grid->transform();

            // A plain image: its colour fades in to white, under a dark label.
            Engine::Button* exit = AddLabelledButton(*panel, "BTN_Exit", {440.0f, 130.0f},
                                                     {0.0f, -380.0f}, Color::White(), "Lobby");
            exit->gameObject()
                ->FindChild("TXT_Label")
                ->GetComponent<Engine::Text>()
                ->SetColor(DARK_INK);
            popup->_exitButton = exit;

            auto* animator = root.AddComponent<Engine::Animator>(EndController());
            popup->SetBaseAnimator(animator);
        });
    if (!end)
        return end;

    return assets.RegisterTemplate(
        std::string(InGameSettingPopup::UI_PROPERTY.addressableKey), [](Engine::GameObject& root) {
            // No animator: engine time stands still while the popup is open.
            Stretch(root);
            AddImage(root, Color::Black().WithAlpha(0.7f));
            auto* popup = root.AddComponent<InGameSettingPopup>();
            Engine::GameObject* panel = Centred(root, "Panel", {860.0f, 1120.0f});
            AddImage(*panel, PANEL);
            AddLabel(*panel, "TXT_Title", {760.0f, 100.0f}, {0.0f, 470.0f}, "Paused", 72);
            AddLabel(*panel, "TXT_Cards", {760.0f, 50.0f}, {0.0f, 370.0f}, "Passive cards", 36);
            Engine::GameObject* grid = Centred(*panel, "Grid", {760.0f, 250.0f}, {0.0f, 210.0f});
            auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
            // Six columns take 6 * 110 + 5 * 16 = 740 of the 760 width, and two rows take 2 * 110
            // + 16 = 236 of the 250 height, so the grid has room for 12 cards. Change the cell
            // size, the spacing and the column count together.
            layout->SetCellSize({110.0f, 110.0f});
            layout->SetSpacing({16.0f, 16.0f});
            layout->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount, 6);
            layout->SetChildAlignment(TextAnchor::UpperCenter);
            popup->_gridTr = grid->transform();
            // Just the key is stored here. The popup makes its slots from it on entering, so the
            // slot's template must be registered by then.
            popup->_slotPrefab = HudTemplates::DEFAULT_SLOT_KEY;
            // The three buttons are 160 apart and 130 high, which leaves 30 between them.
            popup->_continueBtn =
                AddLabelledButton(*panel, "BTN_Continue", {560.0f, 130.0f}, {0.0f, -90.0f},
                                  {0.24f, 0.58f, 0.34f, 1.0f}, "Continue");
            popup->_soundBtn =
                AddLabelledButton(*panel, "BTN_Sound", {560.0f, 130.0f}, {0.0f, -250.0f},
                                  {0.22f, 0.42f, 0.70f, 1.0f}, "Sound");
            popup->_homeBtn =
                AddLabelledButton(*panel, "BTN_Home", {560.0f, 130.0f}, {0.0f, -410.0f},
                                  {0.70f, 0.24f, 0.22f, 1.0f}, "Give up");
        });
}

}  // namespace Quillmoor::InGame
