/*
 * Builds in code the object trees for the level-up card choice: a single card, the popup that lays
 * cards out in a grid, and the bar of chosen cards. Register hands the assets one builder for each
 * of the two templates; a builder gets the root, adds children and components, and wires them into
 * the component's fields, for the card through its friend declaration. BuildPassiveCardInfo needs
 * no template and builds its bar at once under the given parent.
 */
#include "battle/passive/templates/PassiveCardTemplates.h"

#include <string>

#include "battle/passive/InGamePassiveCardInfo.h"
#include "battle/passive/InGamePassiveCardPopup.h"
#include "battle/passive/PassiveCardSlot.h"
#include "battle/ui/templates/HudTemplateKit.h"
#include "core/ui/StarSlot.h"
#include "core/ui/UIFadeEffect.h"
#include "core/ui/templates/TemplateKit.h"
#include "engine/GameObject.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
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

// Shared by the card's rect, its frame sprite, the popup's grid cells and the height of the slot
// row, so a new size carries through to each of them. The offsets of the icon, labels and stars
// are fixed numbers and must be adjusted by hand.
constexpr Vector2 CARD_SIZE{320.0f, 560.0f};
constexpr int STAR_COUNT = 3;
/// A star that does not flicker stays this faint.
constexpr float UNLIT_STAR_ALPHA = 0.25f;

// Makes a centred child first and puts the text on it; the returned label lets the caller store or
// colour it.
Engine::Text* AddLabel(Engine::GameObject& parent, const std::string& name, Vector2 size,
                       Vector2 position, const std::string& text, int fontSize,
                       TextAnchor alignment = TextAnchor::MiddleCenter) {
    return AddText(*Centred(parent, name, size, position), text, fontSize, alignment);
}

}  // namespace

// The card is registered before the popup, and a failure there returns at once, leaving the popup
// unregistered. The builders capture nothing, so they can run after this call has ended.
Engine::Result<void> PassiveCardTemplates::Register(Engine::Assets& assets) {
    auto slot =
        assets.RegisterTemplate(PassiveCardSlot::TEMPLATE_KEY, [](Engine::GameObject& root) {
            AddRect(root, CARD_SIZE);
            // Closed until its open clip plays.
            root.transform()->SetLocalScale(Engine::Vector3::Zero());
            root.AddComponent<Engine::CanvasGroup>();
            auto* card = root.AddComponent<PassiveCardSlot>();
            Engine::Image* frame = AddImage(*Stretched(root, "IMG_Frame"), Color::White(), true);
            frame->SetSprite(HudTemplateKit::Sprite("Frame_Passive", CARD_SIZE.x, CARD_SIZE.y));
            card->_frameImg = frame;
            // The button sits on the stretched frame object, not on the root, so the frame image
            // beside it serves as its target graphic.
            auto* button = frame->gameObject()->AddComponent<Engine::Button>();
            button->SetTargetGraphic(frame);
            card->_button = button;
            // The icon covers the card's middle, where a frame without art shows its name.
            card->_iconImg = AddImage(*Centred(root, "IMG_Icon", {190.0f, 190.0f}, {0.0f, 60.0f}),
                                      Color::White(), false);
            card->_nameText = AddLabel(root, "TXT_Name", {300.0f, 90.0f}, {0.0f, -95.0f}, "", 36);
            // On a card 560 high the lower edge is at y -280. The name spans -140 to -50 and this
            // text -275 to -155, so a taller box would leave the card.
            card->_descriptionText = AddLabel(root, "TXT_Description", {290.0f, 120.0f},
                                              {0.0f, -215.0f}, "", 28, TextAnchor::UpperCenter);
            Engine::GameObject* stars = Centred(root, "Stars", {200.0f, 50.0f}, {0.0f, 235.0f});
            for (int i = 0; i < STAR_COUNT; ++i) {
                // For i = 0, 1, 2 the x offsets are -60, 0 and 60, leaving gaps of 12 between
                // stars 48 wide. The (i - 1) centres the row for a count of three only.
                Engine::GameObject* star = Centred(*stars, "Star_" + std::to_string(i),
                                                   {48.0f, 48.0f}, {(i - 1) * 60.0f, 0.0f});
                AddImage(*star, {1.0f, 0.85f, 0.30f, 1.0f}, false)
                    ->SetSprite(HudTemplateKit::Sprite("UI_Star"));
                star->AddComponent<Engine::CanvasGroup>()->SetAlpha(UNLIT_STAR_ALPHA);
                auto* fade = star->AddComponent<UI::UIFadeEffect>();
                fade->Setup(0.55f, 1.0f, 0.6f);
                // Off from the start, so a new star keeps the faint alpha set above.
                fade->SetEnabled(false);
                star->AddComponent<UI::StarSlot>()->SetFadeEffect(fade);
            }
            card->_starContainer = stars;
            auto* animation = root.AddComponent<Engine::Animation>();
            // Keys are pairs of seconds and value. The scale overshoots to 1.08 at 0.18 s and
            // settles at 1, while the alpha is already full at 0.1 s.
            animation->AddClip(
                Clip(PassiveCardSlot::OPEN_CLIP, 0.25f, false,
                     {{"",
                       AnimatedProperty::LocalScaleUniform,
                       {{0.0f, 0.0f}, {0.18f, 1.08f}, {0.25f, 1.0f}}},
                      {"", AnimatedProperty::CanvasGroupAlpha, {{0.0f, 0.0f}, {0.1f, 1.0f}}}}));
            // Ends at 1.1 instead of returning to 1, so the picked card finishes larger than its
            // neighbours.
            animation->AddClip(Clip(PassiveCardSlot::SELECT_CLIP, 0.3f, false,
                                    {{"",
                                      AnimatedProperty::LocalScaleUniform,
                                      {{0.0f, 1.0f}, {0.15f, 1.15f}, {0.3f, 1.1f}}}}));
            // Starts from alpha 1 and scale 1, the values the open clip ends on; played earlier,
            // it would make the card jump to them.
            animation->AddClip(
                Clip(PassiveCardSlot::DIM_CLIP, 0.2f, false,
                     {{"", AnimatedProperty::CanvasGroupAlpha, {{0.0f, 1.0f}, {0.2f, 0.35f}}},
                      {"", AnimatedProperty::LocalScaleUniform, {{0.0f, 1.0f}, {0.2f, 0.92f}}}}));
            card->_animation = animation;
        });
    if (!slot)
        return slot;

    return assets.RegisterTemplate(
        std::string(InGamePassiveCardPopup::UI_PROPERTY.addressableKey),
        [](Engine::GameObject& root) {
            Stretch(root);
            AddImage(root, Color::Black().WithAlpha(0.8f));
            auto* popup = root.AddComponent<InGamePassiveCardPopup>();
            Engine::GameObject* title = Centred(root, "Title", {900.0f, 200.0f}, {0.0f, 560.0f});
            AddLabel(*title, "TXT_Title", {900.0f, 110.0f}, {0.0f, 30.0f}, "Level Up!", 88)
                ->SetColor({1.0f, 0.85f, 0.35f, 1.0f});
            AddLabel(*title, "TXT_Choose", {900.0f, 60.0f}, {0.0f, -60.0f}, "Choose a card", 40);
            // Deactivated once both labels hang under it, so the popup can reveal the whole
            // heading through this one object.
            title->SetActive(false);
            popup->_title = title;
            Engine::GameObject* slots =
                Centred(root, "Slots", {1040.0f, CARD_SIZE.y}, {0.0f, 0.0f});
            // Three cells of 320 and two gaps of 24 take 1008 of the 1040 width. A fourth card
            // would wrap to a second row, outside a container that is one card high.
            auto* layout = slots->AddComponent<Engine::GridLayoutGroup>();
            layout->SetCellSize(CARD_SIZE);
            layout->SetSpacing({24.0f, 24.0f});
            layout->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount, 3);
            layout->SetChildAlignment(TextAnchor::MiddleCenter);
            popup->_slotLayout = slots->transform();
        });
}

InGamePassiveCardInfo* PassiveCardTemplates::BuildPassiveCardInfo(Engine::GameObject& parent) {
    Engine::GameObject* bar = Child(parent, "PassiveCardInfo", {0.5f, 1.0f}, {0.5f, 1.0f},
                                    {960.0f, 90.0f}, {0.0f, -135.0f});
    auto* layout = bar->AddComponent<Engine::GridLayoutGroup>();
    layout->SetCellSize({84.0f, 84.0f});
    layout->SetSpacing({10.0f, 10.0f});
    // Ten cells of 84 with nine gaps of 10 take 930 of the bar's 960. An eleventh card would wrap
    // below a bar that is only 90 high.
    layout->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount, 10);
    layout->SetChildAlignment(TextAnchor::MiddleLeft);
    auto* info = bar->AddComponent<InGamePassiveCardInfo>();
    info->_slotParent = bar->transform();
    return info;
}

}  // namespace Quillmoor::InGame
