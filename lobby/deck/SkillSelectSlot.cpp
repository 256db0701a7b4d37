/*
 * Shows one deck entry and reports taps on it. The button is connected once in Awake to
 * OnClickSlot, while SetData swaps the card and the callback behind it, so the slot can be
 * refilled any number of times without touching the button. Setup has to come before Awake for
 * that connection to be made.
 */
#include "lobby/deck/SkillSelectSlot.h"

#include <string>
#include <utility>

#include "core/atlas/AtlasManager.h"
#include "core/system/Debug.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "lobby/deck/CardSlotTexts.h"
#include "lobby/deck/DeckServices.h"

namespace Quillmoor::Common {

namespace {

// Sets the sprite even when hiding, so a slot that is emptied does not keep the previous card's
// picture.
void ShowImage(const Engine::Ref<Engine::Image>& image,
               std::shared_ptr<const Engine::Sprite> sprite, bool shown) {
    if (!image)
        return;
    image->SetSprite(std::move(sprite));
    image->gameObject()->SetActive(shown);
}

void SetLabel(const Engine::Ref<Engine::Text>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

}  // namespace

void SkillSelectSlot::Setup(const Parts& parts) {
    _selectBtn = parts.selectBtn;
    _maskImg = parts.maskImg;
    _frameImg = parts.frameImg;
    _iconImg = parts.iconImg;
    _costText = parts.costText;
    _levelText = parts.levelText;
    _animation = parts.animation;
}

void SkillSelectSlot::Awake() {
    if (_selectBtn)
        _click = _selectBtn->OnClick.Connect([this] { OnClickSlot(); });
}

// Index, id and callback are stored before the row is checked, so an empty slot still knows its
// position and can receive a card by tap.
void SkillSelectSlot::SetData(int slotIndex, std::int32_t deckId, ClickCallback onClickCallback) {
    SlotIndex = slotIndex;
    SlotDeckId = deckId;
    _onClickCallback = std::move(onClickCallback);
    _itemSkillData = deckId != 0 ? Lobby::DeckServices::FindItemSkill(deckId) : nullptr;
    // Every image and text is reset, because the slot may have shown another card before. An id
    // without a row keeps its value in SlotDeckId although nothing is drawn.
    if (_itemSkillData == nullptr) {
        // An empty slot (0) or a card the tables do not know: nothing to show.
        if (deckId == 0)
            Debug::LogWarning("[ SkillSelectSlot ] deck slot " + std::to_string(slotIndex) +
                              " is empty");
        ShowImage(_maskImg, nullptr, false);
        ShowImage(_frameImg, nullptr, false);
        ShowImage(_iconImg, nullptr, false);
        SetLabel(_costText, "");
        SetLabel(_levelText, "");
        return;
    }
    System::AtlasManager* atlas = Lobby::DeckServices::Atlas();
    ShowImage(_maskImg, atlas != nullptr ? atlas->GetMaskSprite(deckId) : nullptr, true);
    ShowImage(_frameImg, atlas != nullptr ? atlas->GetItemFrameSpriteByID(deckId) : nullptr, true);
    ShowImage(_iconImg, atlas != nullptr ? atlas->GetItemSkillIconSprite(deckId) : nullptr, true);
    SetLabel(_costText, std::to_string(_itemSkillData->NeedMp));
    const auto growth = Lobby::DeckServices::GrowthOf(deckId);
    // The card itself is known, so its images and cost stay; only the level text is blanked.
    if (!growth) {
        Engine::Log::Error("[ SkillSelectSlot ] card " + std::to_string(deckId) +
                           " has no growth entry in the save data");
        SetLabel(_levelText, "");
        return;
    }
    SetLabel(_levelText,
             Lobby::DeckServices::Format(CardSlotTexts::LEVEL, {std::to_string(growth->Level)}));
}

void SkillSelectSlot::PlayAnimation() {
    if (_animation)
        _animation->Play(SHAKE_START);
}

// Stopping means playing the idle clip in place of the shake.
void SkillSelectSlot::StopAnimation() {
    if (_animation)
        _animation->Play(SHAKE_IDLE);
}

void SkillSelectSlot::SetEnableBtn(bool isActive) {
    if (_selectBtn)
        _selectBtn->SetInteractable(isActive);
}

void SkillSelectSlot::OnClickSlot() {
    // A copy: the page's handler refreshes the deck slots, which gives this slot its callback
    // anew while it runs.
    const ClickCallback callback = _onClickCallback;
    if (callback)
        callback(this);
    // Raised after the callback, so SwapSkill has finished by then. It is raised for a refused
    // swap or an empty callback as well.
    _onTutorialCompleteCallback.Raise();
}

}  // namespace Quillmoor::Common
