/*
 * Shows the card that will be dealt next and animates its change. SetData resolves an id to a
 * table row and redraws the pictures and the cost. During a refill the hand awaits FadeOutUp,
 * reads ItemSkillId for the played slot, then calls SetData and starts FadeInUp. Both fades work
 * from the rest position that Initialize records, so Initialize has to come first.
 */
#include "battle/card/InGameSkillNextSlot.h"

#include <string>

#include "battle/stage/InGameStageManager.h"
#include "core/atlas/AtlasManager.h"
#include "core/data/GetData.h"
#include "core/system/ManagerHub.h"
#include "engine/tween/Tweens.h"

namespace Quillmoor::InGame {

namespace {

constexpr Engine::Color COST_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color NO_COST_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void InGameSkillNextSlot::Initialize(int itemSkillId) {
    if (Engine::RectTransform* rect = _rectTransform.Get()) {
        const Engine::Vector2 rest = rect->AnchoredPosition();
        _initPos = {rest.x, rest.y, 0.0f};
    }
    SetData(itemSkillId);
    // Not awaited; its tweens die with the object.
    InGameStageManager::Instance().BattleScope().Run(FadeInUp(), "NextSlotFadeIn");
}

void InGameSkillNextSlot::SetData(int itemSkillId) {
    const auto& row = Tamsel::DataControl::GetData<Tamsel::Zqv::ItemSkillData>::Find(itemSkillId);
    // A lookup that yields a row with ID 0 counts as no card. The pointer is then null and
    // ItemSkillId returns 0, which is why the cost text below may read the row whenever id is not
    // 0.
    _itemSkillData = itemSkillId != 0 && row.ID != 0 ? &row : nullptr;
    const int id = ItemSkillId();
    System::AtlasManager* atlas = System::ManagerHub::Atlas();
    const bool shown = id != 0 && atlas != nullptr;
    if (Engine::Image* mask = _maskImg.Get())
        mask->SetSprite(shown ? atlas->GetMaskSprite(id) : nullptr);
    if (Engine::Image* frame = _frameImg.Get())
        frame->SetSprite(shown ? atlas->GetItemFrameSpriteByID(id) : nullptr);
    if (Engine::Image* icon = _iconImg.Get()) {
        icon->SetSprite(shown ? atlas->GetItemSkillIconSprite(id) : nullptr);
        icon->gameObject()->SetActive(id != 0);
    }
    if (Engine::Text* cost = _costText.Get())
        cost->SetText(id != 0 ? std::to_string(_itemSkillData->NeedMp) : std::string());
}

Engine::Task<void> InGameSkillNextSlot::FadeInUp() {
    Engine::RectTransform* rect = _rectTransform.Get();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (rect == nullptr || group == nullptr)
        co_return;
    // Starts FADE_HEIGHT below rest and ends at rest: with rest y 20 and height 50 it moves from
    // -30 to 20. Alpha runs to 1 from its current value.
    rect->SetAnchoredPosition({_initPos.x, _initPos.y - FADE_HEIGHT});
    Engine::Sequence fade = Engine::Tweens::CreateSequence();
    fade.Append(Engine::Tweens::Fade(group, 1.0f, FADE_UP_TIME));
    fade.Join(Engine::Tweens::AnchorPosY(rect, _initPos.y, FADE_UP_TIME));
    // Nothing of the slot is touched after the wait: it may be gone by then.
    co_await Engine::Tweens::WaitForCompletion(fade);
}

Engine::Task<void> InGameSkillNextSlot::FadeOutUp() {
    Engine::RectTransform* rect = _rectTransform.Get();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    // With either part absent the task finishes at once, and the refill carries on without a fade.
    if (rect == nullptr || group == nullptr)
        co_return;
    // Put back at rest first, in case a fade-in has not finished; with rest y 20 the card leaves
    // towards 70.
    rect->SetAnchoredPosition({_initPos.x, _initPos.y});
    Engine::Sequence fade = Engine::Tweens::CreateSequence();
    fade.Append(Engine::Tweens::Fade(group, 0.0f, FADE_UP_TIME));
    fade.Join(Engine::Tweens::AnchorPosY(rect, _initPos.y + FADE_HEIGHT, FADE_UP_TIME));
    co_await Engine::Tweens::WaitForCompletion(fade);
}

void InGameSkillNextSlot::RefreshMp(float cost) {
    if (_itemSkillData == nullptr)
        return;
    // An exact match is enough: with NeedMp 3, a cost of 3.0 gives white and 2.9 gives red.
    if (Engine::Text* text = _costText.Get())
        text->SetColor(cost >= static_cast<float>(_itemSkillData->NeedMp) ? COST_COLOR
                                                                          : NO_COST_COLOR);
}

int InGameSkillNextSlot::ItemSkillId() const {
    return _itemSkillData != nullptr ? _itemSkillData->ID : 0;
}

}  // namespace Quillmoor::InGame
