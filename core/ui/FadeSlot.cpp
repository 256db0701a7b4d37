#include "core/ui/FadeSlot.h"

#include <utility>

#include "core/atlas/AtlasManager.h"
#include "core/data/GetData.h"
#include "core/data/rows/ItemData.h"
#include "core/data/rows/ItemSkillData.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "engine/GameObject.h"
#include "engine/anim/ClipEvaluation.h"

namespace Quillmoor::UI {

namespace {

using Tamsel::DataControl::GetData;
using Tamsel::Zqv::ItemData;
using Tamsel::Zqv::ItemSkillData;
using Tamsel::Zqv::ItemType;

constexpr const char* COMPLETE_CALL = "InvokeOnComplete";
constexpr int DEFAULT_GRADE = 1;

}  // namespace

int FadeSlot::FrameGrade(int itemId) {
    const ItemData& item = GetData<ItemData>::Find(itemId);
    if (item.ItemType != ItemType::Skill && item.ItemType != ItemType::Character)
        return DEFAULT_GRADE;
    const ItemSkillData& card = GetData<ItemSkillData>::Find(itemId);
    // A card row that is missing (logged by the look-up) still gets a frame.
    return card.ID == 0 ? DEFAULT_GRADE : card.Grade;
}

void FadeSlot::Initialize(int itemId, int amount, std::function<void()> onComplete) {
    // A missing item row is logged by the look-up; the slot still shows a frame and the amount.
    const ItemData& item = GetData<ItemData>::Find(itemId);
    const int grade = FrameGrade(itemId);
    System::AtlasManager* atlas = System::ManagerHub::Atlas();
    if (Engine::Image* frame = _frameImg.Get())
        frame->SetSprite(atlas != nullptr ? atlas->GetSlotFrameSprite(grade) : nullptr);
    if (Engine::Image* icon = _iconImg.Get())
        icon->SetSprite(atlas != nullptr && item.ID != 0 ? atlas->GetSprite(item.IconKey)
                                                         : nullptr);
    if (Engine::Text* text = _amountText.Get())
        text->SetText("x" + std::to_string(amount));

    _onComplete = std::move(onComplete);
    transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    CancelInvoke(COMPLETE_CALL);
    Invoke(COMPLETE_CALL, FADE_COMPLETE_TIME, [this] { InvokeOnComplete(); });
}

void FadeSlot::SetupAnimEnd() {
    Engine::Animator* animator = _animator.Get();
    if (animator == nullptr) {
        Debug::LogWarning("[FadeSlot] " + Name() + " has no animator");
        return;
    }
    animator->Play(FADE_STATE, 0, 1.0f);
    // Play takes effect at the next animator phase; pose the end now so the slot is already
    // full size in a frame drawn before that.
    const auto& controller = animator->Controller();
    const int state = controller ? controller->FindState(FADE_STATE) : -1;
    if (state < 0)
        return;
    const auto& clip = controller->States()[static_cast<size_t>(state)].clip;
    if (clip)
        Engine::SampleClip(*animator->gameObject(), *clip, clip->Length());
}

void FadeSlot::InvokeOnComplete() {
    if (_onComplete)
        _onComplete();
}

}  // namespace Quillmoor::UI
