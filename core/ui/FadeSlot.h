// A reward slot that pops in: the item's frame by grade, its icon and "x<amount>". The slot
// starts at scale zero and its animator's "UI_Slot_Fade" state brings it up; a quarter second
// of engine time after Initialize it reports completion (the end popup then shows its exit
// button). The report is a delayed call of the slot itself, so a slot destroyed first never
// reports.
//
//   auto* slot = AddressableUtil::Instantiate<FadeSlot>("UI/Slot_Fade", grid);
//   slot->Initialize(41001, gold, [this] { ShowExitButton(); });
#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmoor::UI {

class FadeSlot final : public Engine::Component {
public:
    /// Seconds of engine time from Initialize to the completion callback.
    static constexpr float FADE_COMPLETE_TIME = 0.25f;
    /// The animator state that pops the slot in.
    static constexpr const char* FADE_STATE = "UI_Slot_Fade";

    /// The template's parts.
    void Setup(Engine::Image* frameImg, Engine::Image* iconImg, Engine::Text* amountText,
               Engine::Animator* animator) {
        _frameImg = frameImg;
        _iconImg = iconImg;
        _amountText = amountText;
        _animator = animator;
    }

    /// Shows item `itemId` (an ItemData id) with "x<amount>" and calls `onComplete` (may be
    /// empty) after FADE_COMPLETE_TIME. A second Initialize replaces the pending call.
    void Initialize(int itemId, int amount, std::function<void()> onComplete);
    /// Jumps the pop-in to its end: the slot shows at full size at once. The completion
    /// callback keeps its time.
    void SetupAnimEnd();
    /// Calls the stored completion callback, when there is one.
    void InvokeOnComplete();

    /// The grade whose slot frame an item shows: its card's grade for a skill or character
    /// item, else 1.
    static int FrameGrade(int itemId);

    Engine::Image* FrameImg() const { return _frameImg.Get(); }
    Engine::Image* IconImg() const { return _iconImg.Get(); }
    Engine::Text* AmountText() const { return _amountText.Get(); }

private:
    Engine::Ref<Engine::Image> _frameImg;
    Engine::Ref<Engine::Image> _iconImg;
    Engine::Ref<Engine::Text> _amountText;
    Engine::Ref<Engine::Animator> _animator;
    std::function<void()> _onComplete;
};

}  // namespace Quillmoor::UI
