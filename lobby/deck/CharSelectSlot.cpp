#include "lobby/deck/CharSelectSlot.h"

#include <utility>

#include "core/atlas/AtlasManager.h"
#include "core/data/SheetEnums.h"
#include "engine/ui/RectTransform.h"
#include "lobby/deck/DeckServices.h"

namespace Quillmoor::Common {

void CharSelectSlot::Setup(const Parts& parts) {
    _selectBtn = parts.selectBtn;
    _iconImg = parts.iconImg;
    _jumpingArrow = parts.jumpingArrow;
}

void CharSelectSlot::Awake() {
    if (_selectBtn)
        _click = _selectBtn->OnClick.Connect([this] { OnClickSlot(); });
}

void CharSelectSlot::SetData(int slotIndex, std::int32_t slotCharId,
                             ClickCallback onClickCallback) {
    SlotIndex = slotIndex;
    SlotCharId = slotCharId;
    _onClickCallback = std::move(onClickCallback);
    if (!_iconImg)
        return;
    // The preview shows characters; a skill card in the deck's first slots, or an empty slot,
    // leaves it blank.
    const auto* item = slotCharId != 0 ? Lobby::DeckServices::FindItemSkill(slotCharId) : nullptr;
    System::AtlasManager* atlas = Lobby::DeckServices::Atlas();
    std::shared_ptr<const Engine::Sprite> sprite;
    if (item != nullptr && item->ItemSkillType == Tamsel::Zqv::ItemSkillType::Character &&
        atlas != nullptr)
        sprite = atlas->GetCharacterIdleSprite(slotCharId);
    _iconImg->SetSprite(sprite);
    _iconImg->gameObject()->SetActive(sprite != nullptr);
    if (!sprite)
        return;
    // The sprite's pivot is a fraction of its own rectangle already.
    if (Engine::RectTransform* rect = _iconImg->GetRectTransform())
        rect->SetPivot({sprite->pivotX, sprite->pivotY});
    _iconImg->SetNativeSize();
}

void CharSelectSlot::SetEnableBtn(bool isActive) {
    if (_selectBtn)
        _selectBtn->SetInteractable(isActive);
    if (_jumpingArrow)
        _jumpingArrow->SetActive(isActive);
}

void CharSelectSlot::OnClickSlot() {
    // A copy: the page's handler refreshes the preview, which gives this slot its callback anew.
    const ClickCallback callback = _onClickCallback;
    if (callback)
        callback(this);
}

}  // namespace Quillmoor::Common
