/*
 * Registers a builder that gives a root object the slot's rectangle, images and text, then hands
 * those parts to a FadeSlot on the same root. The animator it adds plays from one controller
 * shared by all slots.
 */
#include "core/ui/templates/FadeSlotTemplate.h"

#include <memory>
#include <string>

#include "core/ui/FadeSlot.h"
#include "core/ui/templates/TemplateKit.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/RectTransform.h"

namespace Quillmoor::UI {
namespace {

constexpr Engine::Vector2 SLOT_SIZE{160.0f, 160.0f};
constexpr Engine::Vector2 ICON_SIZE{120.0f, 120.0f};
// The text's centre is placed at (40 - 160) * 0.5 = -60, so it spans -80 to -40 and its lower edge
// meets the frame's.
constexpr Engine::Vector2 AMOUNT_SIZE{160.0f, 40.0f};
constexpr int AMOUNT_FONT_SIZE = 28;

// One controller for every slot: clips are shared assets.
std::shared_ptr<const Engine::AnimatorController> FadeController() {
    // Made once, on the first call, and handed out as const because a change would show in every
    // slot.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto clip =
            std::make_shared<Engine::AnimationClip>(FadeSlot::FADE_STATE, FADE_SLOT_CLIP_LENGTH);
        // The scale grows evenly with time: halfway through the 0.25 s clip, at 0.125 s, the slot
        // is at half size.
        clip->SetCurve("", Engine::AnimatedProperty::LocalScaleUniform,
                       Engine::AnimationCurve::Linear(0.0f, 0.0f, FADE_SLOT_CLIP_LENGTH, 1.0f));
        auto made = std::make_shared<Engine::AnimatorController>("Slot_Fade");
        made->AddState(FadeSlot::FADE_STATE, clip);
        return made;
    }();
    return controller;
}

}  // namespace

Engine::Result<void> RegisterFadeSlotTemplate(Engine::Assets& assets) {
    return assets.RegisterTemplate(FADE_SLOT_TEMPLATE_KEY, [](Engine::GameObject& root) {
        using namespace TemplateKit;
        AddRect(root, SLOT_SIZE);

        // The frame and the icon let touches through, as AddText's label does, so the slot does
        // not block what lies behind it.
        auto* frame =
            AddImage(*Centred(root, "IMG_Frame", SLOT_SIZE), Engine::Color::White(), false);
        auto* icon = AddImage(*Centred(root, "IMG_Icon", ICON_SIZE), Engine::Color::White(), false);
        icon->SetPreserveAspect(true);

        // The amount sits along the bottom edge of the frame.
        auto* amountGo =
            Centred(root, "TXT_Amount", AMOUNT_SIZE, {0.0f, (AMOUNT_SIZE.y - SLOT_SIZE.y) * 0.5f});
        auto* amount = AddText(*amountGo, "", AMOUNT_FONT_SIZE, Engine::TextAnchor::MiddleRight);

        auto* animator = root.AddComponent<Engine::Animator>(FadeController());
        // Comes last because Setup needs the parts and the animator made above.
        root.AddComponent<FadeSlot>()->Setup(frame, icon, amount, animator);
    });
}

}  // namespace Quillmoor::UI
