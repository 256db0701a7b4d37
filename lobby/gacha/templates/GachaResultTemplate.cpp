/*
 * Builds the popup's object tree in code and registers the builder under the popup's addressable
 * key. The root carries the dim image, the animator and the popup component; the panel with title
 * and grid and the button hang below it. The shared controller's enter clip fades the dim, scales
 * the panel and fires the event by which the popup starts its reveal. Clip paths and the event
 * name are plain strings, so they must stay in step with the object names here and with the
 * popup's constants.
 */
#include "lobby/gacha/templates/GachaResultTemplate.h"

#include <memory>
#include <string>

#include "core/ui/templates/TemplateKit.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/gacha/LobbyGachaResultPopup.h"
#include "lobby/shell/templates/LobbyLayout.h"
#include "lobby/tutorial/TutorialFocusItem.h"
#include "lobby/tutorial/TutorialFocusKeys.h"

namespace Quillmoor::Lobby {
namespace {

using namespace UI::TemplateKit;

// The popup fills the main canvas; positions are relative to the screen's middle.
constexpr Engine::Vector2 SCREEN_MIDDLE{LobbyLayout::SCREEN.x / 2.0f, LobbyLayout::SCREEN.y / 2.0f};
// Centred 100 above the middle, the panel reaches from 280 below the screen's middle to 480 above
// it.
constexpr Engine::Vector2 PANEL_SIZE{1000.0f, 760.0f};
constexpr Engine::Vector2 PANEL_POSITION{0.0f, 100.0f};
// Wide enough for the slot centres of a full row: five columns 190 apart sit at x -380 to 380. Two
// rows 210 apart sit at y 105 and -105.
constexpr Engine::Vector2 GRID_SIZE{960.0f, 440.0f};
constexpr Engine::Vector2 GRID_POSITION{0.0f, -30.0f};
constexpr Engine::Vector2 BUTTON_SIZE{520.0f, 140.0f};
constexpr float DIM_ALPHA = 0.8f;
// The panel pops up from this scale over the first part of the enter animation.
constexpr float PANEL_START_SCALE = 0.6f;
// Ends before GACHA_RESULT_CREATE_SLOTS_TIME (0.25 against 0.3), so the first slot appears on a
// panel already at full size. Keep that order when changing either.
constexpr float PANEL_POP_SECONDS = 0.25f;
constexpr const char* IDLE_STATE = "UI_Gacha_Result_Popup_Idle";

const Engine::Color PANEL_COLOR{0.13f, 0.14f, 0.20f, 1.0f};
const Engine::Color BUTTON_COLOR{0.62f, 0.36f, 0.12f, 1.0f};

// One controller for every popup: clips are shared assets.
std::shared_ptr<const Engine::AnimatorController> PopupController() {
    // Built on the first call and shared from then on; the clips are finished inside the lambda,
    // since callers get the controller as const.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto idle = std::make_shared<Engine::AnimationClip>(IDLE_STATE, 1.0f, true);
        auto enter = std::make_shared<Engine::AnimationClip>(LobbyGachaResultPopup::ENTER_STATE,
                                                             GACHA_RESULT_ENTER_LENGTH);
        // The empty path means the animator's own object, the root with the dim image. The fade
        // ends at the alpha the image is built with, so nothing jumps when the clip stops:
        // halfway, at 0.125 s, the alpha is 0.4 and the panel's scale 0.8.
        enter->SetCurve("", Engine::AnimatedProperty::ColorAlpha,
                        Engine::AnimationCurve::Linear(0.0f, 0.0f, PANEL_POP_SECONDS, DIM_ALPHA));
        enter->SetCurve(
            "Panel", Engine::AnimatedProperty::LocalScaleUniform,
            Engine::AnimationCurve::Linear(0.0f, PANEL_START_SCALE, PANEL_POP_SECONDS, 1.0f));
        Engine::AnimationEvent reveal;
        reveal.time = GACHA_RESULT_CREATE_SLOTS_TIME;
        reveal.functionName = LobbyGachaResultPopup::CREATE_SLOTS_EVENT;
        enter->AddEvent(reveal);
        auto made = std::make_shared<Engine::AnimatorController>("GachaResultPopup");
        made->AddState(IDLE_STATE, idle);  // the default: nothing moves until the popup shows
        made->AddState(LobbyGachaResultPopup::ENTER_STATE, enter);
        return made;
    }();
    return controller;
}

}  // namespace

// The builder lambda captures nothing, so it can run long after this function has returned. A
// failed registration is passed to the caller.
Engine::Result<void> RegisterLobbyGachaResultPopupTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(
        std::string(LobbyGachaResultPopup::UI_PROPERTY.addressableKey),
        [](Engine::GameObject& root) {
            // The dim takes every touch that misses the button.
            Stretch(root);
            AddImage(root, Engine::Color::Black().WithAlpha(DIM_ALPHA));

            Engine::GameObject* panel = Centred(root, "Panel", PANEL_SIZE, PANEL_POSITION);
            AddImage(*panel, PANEL_COLOR);
            // The title's centre lies 300 above the panel's middle (760 / 2 - 80), which leaves
            // its lower edge at 255, clear of the grid's top at 190.
            AddText(*Centred(*panel, "TXT_Title", {PANEL_SIZE.x - 60.0f, 90.0f},
                             {0.0f, PANEL_SIZE.y / 2.0f - 80.0f}),
                    "Results", 60, Engine::TextAnchor::MiddleCenter);
            Engine::GameObject* grid = Centred(*panel, "Content", GRID_SIZE, GRID_POSITION);

            // The button sits on the root, so the panel's pop-in never moves the tap point.
            const Engine::Vector2 buttonPosition{
                GACHA_RESULT_SKIP_AND_CLOSE_TAP.x - SCREEN_MIDDLE.x,
                GACHA_RESULT_SKIP_AND_CLOSE_TAP.y - SCREEN_MIDDLE.y};
            // The tap point counts from the bottom-left corner but children are placed from the
            // middle, hence the subtraction of half the screen above.
            Engine::Button* button =
                AddButton(root, "BTN_SkipAndClose", BUTTON_SIZE, buttonPosition, BUTTON_COLOR);
            AddText(*Stretched(*button->gameObject(), "TXT_Label"), "OK", 52,
                    Engine::TextAnchor::MiddleCenter);

            auto* animator = root.AddComponent<Engine::Animator>(PopupController());
            auto* popup = root.AddComponent<LobbyGachaResultPopup>();
            popup->SetBaseAnimator(animator);
            popup->Setup(button, grid->transform());

            // The lesson waits on the popup: the closing press raises it.
            auto* focus = button->gameObject()->AddComponent<System::TutorialFocusItem>();
            // The popup goes in as the tutorial condition, so it must already exist when the focus
            // item is set up.
            focus->Setup(std::string(System::TutorialFocusKeys::LOBBY_GACHA_RESULT),
                         button->gameObject()->GetComponent<Engine::RectTransform>(), popup);
        });
}

}  // namespace Quillmoor::Lobby
