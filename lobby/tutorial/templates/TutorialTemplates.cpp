/*
 * Builds the object trees behind the tutorial popup, its skill hint and its portraits, and
 * registers them with the assets under their keys. The popup's builder makes one dialog handler
 * and two focusing handlers as children of a stretched root, gives each the controls it drives
 * through Setup, and lastly hands all three to TutorialPopup. Each handler's object is left
 * inactive, since the popup activates the one a step needs. Registration passes on the error of a
 * key that is refused.
 */
#include "lobby/tutorial/templates/TutorialTemplates.h"

#include <string>

#include "core/ui/templates/TemplateKit.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/tutorial/DialogTutorialHandler.h"
#include "lobby/tutorial/ExecuteTutorialHandler.h"
#include "lobby/tutorial/Execute_ItemSkill_43203.h"
#include "lobby/tutorial/FocusTutorialHandler.h"
#include "lobby/tutorial/TutorialFocusKeys.h"
#include "lobby/tutorial/TutorialMaskMaterial.h"
#include "lobby/tutorial/TutorialPopup.h"
#include "lobby/tutorial/templates/TutorialLayout.h"

namespace Quillmoor::System {
namespace {

using namespace UI::TemplateKit;
namespace Layout = TutorialLayout;

constexpr Engine::Vector2 BOTTOM_LEFT{0.0f, 0.0f};
constexpr float DIALOG_DIM_ALPHA = 0.45f;
constexpr float FOCUS_DIM_ALPHA = 0.7f;
constexpr Engine::Vector2 PORTRAIT_SIZE{240.0f, 240.0f};
// Distance of the portrait's centre from the box's centre: 960 / 2 - 240 / 2 - 30 = 330. The
// portrait then covers 210 to 450 on its side, 30 short of the box's edge at 480.
constexpr float PORTRAIT_X = Layout::DIALOG_SIZE.x / 2.0f - PORTRAIT_SIZE.x / 2.0f - 30.0f;
constexpr Engine::Vector2 DIALOG_TEXT_SIZE{620.0f, 250.0f};
// 240 / 2 + 15 = 135, towards the side away from the portrait. With the portrait on the left the
// text covers -175 to 445: 35 clear of the portrait's edge at -210 and 35 short of the box's edge.
constexpr float DIALOG_TEXT_X = PORTRAIT_SIZE.x / 2.0f + 15.0f;
constexpr Engine::Vector2 ARROW_SIZE{36.0f, 36.0f};
constexpr int DIALOG_FONT_SIZE = 40;
constexpr int INFO_FONT_SIZE = 44;
constexpr Engine::Vector2 PORTRAIT_ART_SIZE{256.0f, 256.0f};

const Engine::Color BOX_COLOR{0.12f, 0.11f, 0.16f, 0.96f};
const Engine::Color PORTRAIT_FRAME_COLOR{0.30f, 0.26f, 0.20f, 1.0f};
const Engine::Color ARROW_COLOR{0.98f, 0.80f, 0.30f, 1.0f};
const Engine::Color INFO_COLOR{0.20f, 0.16f, 0.08f, 0.95f};

// A child placed by its centre, measured from the parent's bottom-left corner: the popup fills
// the screen, so these are the layout's screen points.
Engine::GameObject* Placed(Engine::GameObject& parent, const std::string& name,
                           Engine::Vector2 size, Engine::Vector2 centre) {
    // Both corners are the bottom-left one, so the centre is an offset from there. The left speech
    // box at (540, 760), sized 960 x 320, covers x 60 to 1020 and y 600 to 920.
    return Child(parent, name, BOTTOM_LEFT, BOTTOM_LEFT, size, centre);
}

// The parts of one box that the dialog handler needs later; the objects themselves belong to the
// tree under the parent.
struct SpeechBox {
    Engine::GameObject* box = nullptr;
    Engine::Image* profile = nullptr;
    Engine::Text* text = nullptr;
    Engine::GameObject* arrow = nullptr;
};

// A speech box: the portrait on the speaker's side, the text beside it, the arrow in the corner
// away from the portrait. Nothing in it takes a touch: a touch anywhere reaches the dim.
SpeechBox BuildSpeechBox(Engine::GameObject& parent, const std::string& name,
                         Engine::Vector2 centre, bool portraitLeft) {
    SpeechBox out;
    out.box = Placed(parent, name, Layout::DIALOG_SIZE, centre);
    AddImage(*out.box, BOX_COLOR, false);
    // Mirrors the box: -1 puts the portrait at x = -330 and, through the negated sign below, the
    // text at +135 and the arrow at +440; +1 swaps the sides.
    const float side = portraitLeft ? -1.0f : 1.0f;
    Engine::GameObject* frame =
        Centred(*out.box, "IMG_PortraitFrame", PORTRAIT_SIZE, {side * PORTRAIT_X, 0.0f});
    AddImage(*frame, PORTRAIT_FRAME_COLOR, false);
    // The picture fills the frame but keeps its own proportions, so art that is not square leaves
    // some of the frame's colour showing.
    out.profile = AddImage(*Stretched(*frame, "IMG_Profile"), Engine::Color::White(), false);
    out.profile->SetPreserveAspect(true);
    Engine::GameObject* label =
        Centred(*out.box, "TXT_Dialog", DIALOG_TEXT_SIZE, {-side * DIALOG_TEXT_X, 0.0f});
    out.text = AddText(*label, "", DIALOG_FONT_SIZE, Engine::TextAnchor::UpperLeft);
    // The arrow's centre lies 40 in from the side edge and 36 up from the bottom edge: (440, -124)
    // from the box's centre when the portrait is on the left.
    out.arrow = Centred(
        *out.box, "IMG_Arrow", ARROW_SIZE,
        {-side * (Layout::DIALOG_SIZE.x / 2.0f - 40.0f), -Layout::DIALOG_SIZE.y / 2.0f + 36.0f});
    AddImage(*out.arrow, ARROW_COLOR, false);
    // Arrow and box both start hidden, so a box that is activated still shows no arrow until that
    // is activated too.
    out.arrow->SetActive(false);
    out.box->SetActive(false);
    return out;
}

DialogTutorialHandler* BuildDialogHandler(Engine::GameObject& root) {
    Engine::GameObject* object = Stretched(root, "DialogTutorialHandler");
    // The dim is the whole screen's button: every touch of a dialog step lands on it.
    Engine::GameObject* dimGo = Stretched(*object, "BTN_Dim");
    // The touch argument stays at its default here, while the boxes pass false. An image that took
    // touches above the dim would keep them from the button.
    Engine::Image* dim = AddImage(*dimGo, Engine::Color::Black().WithAlpha(DIALOG_DIM_ALPHA));
    Engine::Button* dimBtn = dimGo->AddComponent<Engine::Button>();
    dimBtn->SetTargetGraphic(dim);
    const SpeechBox left = BuildSpeechBox(*object, "LeftDialog", Layout::LEFT_DIALOG_CENTER, true);
    const SpeechBox right =
        BuildSpeechBox(*object, "RightDialog", Layout::RIGHT_DIALOG_CENTER, false);
    auto* handler = object->AddComponent<DialogTutorialHandler>();
    // Right and left parts have the same types, so a swapped assignment would compile and put a
    // speaker's lines in the wrong box.
    DialogTutorialHandler::Parts parts;
    parts.dimBtn = dimBtn;
    parts.rightDialog = right.box;
    parts.rightProfile = right.profile;
    parts.rightText = right.text;
    parts.rightArrow = right.arrow;
    parts.leftDialog = left.box;
    parts.leftProfile = left.profile;
    parts.leftText = left.text;
    parts.leftArrow = left.arrow;
    handler->Setup(parts);
    object->SetActive(false);
    return handler;
}

// What a focusing handler's Setup needs, with the object its component is added to. The focus and
// the execute handler share this layout and differ only in that component.
struct FocusParts {
    Engine::GameObject* object = nullptr;
    Engine::Image* dim = nullptr;
    Engine::Text* info = nullptr;
};

// A focusing handler's object: the full-screen dim (it takes the touches, through the
// handler's filter; its four bars draw the darkness around the hole) and the information
// panel above it.
FocusParts BuildFocusParts(Engine::GameObject& root, const std::string& name) {
    FocusParts out;
    out.object = Stretched(root, name);
    Engine::GameObject* dimGo = Stretched(*out.object, "IMG_Dim");
    // Fully transparent: this image is there for the touches, and the visible darkness comes from
    // the bars.
    out.dim = AddImage(*dimGo, Engine::Color::Clear());
    Engine::Image* bars[4] = {};
    const char* names[4] = {"Top", "Bottom", "Left", "Right"};
    // The bars start with no size, so they darken nothing until the mask material lays them out.
    // They pass false for touches, which leaves those to the dim.
    for (int i = 0; i < 4; ++i)
        bars[i] = AddImage(*Centred(*dimGo, std::string("IMG_Dim") + names[i], {0.0f, 0.0f}),
                           Engine::Color::Black(), false);
    // The bars go in as top, bottom, left, right, the order of the names above; a change to one
    // order must be made in the other. The 0.7 alpha is given here, not in the bars' own colour.
    dimGo->AddComponent<TutorialMaskMaterial>()->Setup(
        bars[0], bars[1], bars[2], bars[3], Engine::Color::Black().WithAlpha(FOCUS_DIM_ALPHA));
    Engine::GameObject* panel =
        Placed(*out.object, "InfoPanel", Layout::INFO_PANEL_SIZE, Layout::INFO_PANEL_CENTER);
    AddImage(*panel, INFO_COLOR, false);
    // 30 of margin at each side and 15 above and below: a label of 840 x 170 in the panel of 900 x
    // 200.
    Engine::GameObject* label = Centred(
        *panel, "TXT_Info", {Layout::INFO_PANEL_SIZE.x - 60.0f, Layout::INFO_PANEL_SIZE.y - 30.0f});
    out.info = AddText(*label, "", INFO_FONT_SIZE, Engine::TextAnchor::MiddleCenter);
    out.object->SetActive(false);
    return out;
}

}  // namespace

Engine::Result<void> RegisterTutorialPopupTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(
        std::string(TutorialPopup::UI_PROPERTY.addressableKey), [](Engine::GameObject& root) {
            Stretch(root);
            DialogTutorialHandler* dialog = BuildDialogHandler(root);
            const FocusParts focusParts = BuildFocusParts(root, "FocusTutorialHandler");
            // The component is added by the caller because the two handlers have different
            // classes. The object is already inactive by then.
            auto* focus = focusParts.object->AddComponent<FocusTutorialHandler>();
            focus->Setup(focusParts.dim, focusParts.info);
            const FocusParts executeParts = BuildFocusParts(root, "ExecuteTutorialHandler");
            auto* execute = executeParts.object->AddComponent<ExecuteTutorialHandler>();
            execute->Setup(executeParts.dim, executeParts.info);
            // Last, because the popup's Setup takes the three handlers built above.
            root.AddComponent<TutorialPopup>()->Setup(dialog, focus, execute);
        });
}

Engine::Result<void> RegisterTutorialHintTemplates(Engine::Assets& assets) {
    // The skill lesson's hint is the battle's own card tooltip, lifted above the dim so the
    // player reads what the aimed card does.
    return assets.RegisterTemplate(std::string(TutorialFocusKeys::IN_GAME_SKILL_SLOT_1),
                                   [](Engine::GameObject& root) {
                                       Stretch(root);
                                       root.AddComponent<Execute_ItemSkill_43203>();
                                   });
}

Engine::Result<void> RegisterTutorialPortraits(Engine::Assets& assets) {
    // Stops at the first key that is refused; the portraits registered before it stay.
    for (std::string_view key : TutorialFocusKeys::PORTRAIT_KEYS) {
        Engine::Sprite sprite;
        // Only a name and a size are set. At 256 x 256 the sprite is square like its 240 x 240
        // frame, so it fills the frame when drawn.
        sprite.name = std::string(key);
        sprite.width = PORTRAIT_ART_SIZE.x;
        sprite.height = PORTRAIT_ART_SIZE.y;
        if (auto registered = assets.RegisterAsset<Engine::Sprite>(std::string(key), sprite);
            !registered)
            return registered;
    }
    return Engine::Ok();
}

}  // namespace Quillmoor::System
