/*
 * Draws one card from its save-data growth and its table row, and passes taps on. Initialize sets
 * what stays fixed for the card (row, sprites, click handler) and then calls Refresh, which can be
 * repeated whenever level or pieces change. Refresh leaves its result in Level, which the deck
 * page reads to pick the list, so Level is only as fresh as the last Refresh.
 */
#include "lobby/deck/SkillGrowthSlot.h"

#include <string>
#include <utility>

#include "core/atlas/AtlasManager.h"
#include "core/data/DataManager.h"
#include "engine/Log.h"
#include "lobby/deck/CardGrowthView.h"
#include "lobby/deck/DeckServices.h"
#include "lobby/tutorial/TutorialFocusItem.h"
#include "lobby/tutorial/TutorialFocusKeys.h"

namespace Quillmoor::Common {

void SkillGrowthSlot::Setup(const Parts& parts) {
    _slotBtn = parts.slotBtn;
    _animation = parts.animation;
    _jumpingArrow = parts.jumpingArrow;
    _check = parts.check;
    _maskImg = parts.maskImg;
    _dimImg = parts.dimImg;
    _frameImg = parts.frameImg;
    _iconImg = parts.iconImg;
    _costText = parts.costText;
    _levelText = parts.levelText;
    _amountText = parts.amountText;
    _amountSlider = parts.amountSlider;
}

// Setup must have run, or there is no button to connect and no image to fill. The row is looked up
// before Refresh because the cost text comes from it.
void SkillGrowthSlot::Initialize(std::int32_t id, std::function<void()> onClickCallback) {
    ID = id;
    _onClickCallback = std::move(onClickCallback);
    _itemSkillData = Lobby::DeckServices::FindItemSkill(id);
    if (System::AtlasManager* atlas = Lobby::DeckServices::Atlas(); atlas != nullptr) {
        if (_maskImg)
            _maskImg->SetSprite(atlas->GetMaskSprite(id));
        auto frame = atlas->GetItemFrameSpriteByID(id);
        if (_dimImg)
            _dimImg->SetSprite(frame);
        if (_frameImg)
            _frameImg->SetSprite(frame);
        if (_iconImg)
            _iconImg->SetSprite(atlas->GetItemSkillIconSprite(id));
    }
    if (_slotBtn) {
        _slotBtn->OnClick.DisconnectAll();
        _click = _slotBtn->OnClick.Connect([this] { OnClick(); });
    }
    // Done before the tutorial check, whose early return would otherwise leave the tutorial's card
    // undrawn.
    Refresh();
    // While the tutorial runs, a lesson may point only at its own card.
    if (!Lobby::DeckServices::IsClearTutorial() &&
        id == System::TutorialFocusKeys::TUTORIAL_CARD_ID)
        return;
    if (auto* focus = GetComponent<System::TutorialFocusItem>())
        Engine::Object::DestroyImmediate(focus);
}

void SkillGrowthSlot::Refresh() {
    const auto growth = Lobby::DeckServices::GrowthOf(ID);
    if (!growth)
        Engine::Log::Error("[ SkillGrowthSlot ] card " + std::to_string(ID) +
                           " has no growth entry in the save data; shown as not owned");
    // A missing entry counts as level 0 with 0 pieces, so the slot still draws.
    Level = growth ? growth->Level : 0;
    const std::int32_t piece = growth ? growth->Piece : 0;
    System::DataManager* data = Lobby::DeckServices::Data();
    const std::int32_t maxLevel = data != nullptr ? data->GetMaxLevel(ID) : 0;
    // At the last level there is no next row to ask for.
    const bool atMax = Level > 0 && Level >= maxLevel;
    // At level 3 of 5 the pieces for level 4 are asked for; at 5 of 5 the need is passed as 0
    // without a lookup. Level 0 is not treated as maximum even when maxLevel is 0.
    const CardGrowthView view =
        CardGrowthView::Of(Level, piece, maxLevel, atMax ? 0 : GetNeedPiece(ID, Level));
    view.ShowOn(_jumpingArrow.Get(), _levelText.Get(), _amountText.Get(), _amountSlider.Get());
    if (_costText)
        _costText->SetText(_itemSkillData != nullptr ? std::to_string(_itemSkillData->NeedMp) : "");
    if (_animation)
        _animation->Play(view.grayScale ? GRAY_SCALE_ON : GRAY_SCALE_OFF);
}

void SkillGrowthSlot::SetEquip(bool isEquip) {
    IsEquip = isEquip;
    if (_check)
        _check->SetActive(isEquip);
}

std::int32_t SkillGrowthSlot::GetNeedPiece(std::int32_t itemId, std::int32_t curLevel) {
    return CardGrowthView::NeedPiece("SkillGrowthSlot", itemId, curLevel);
}

// The callback is copied so that it survives being replaced by Initialize while it runs. The
// page's handler only starts the popup's task, so the tutorial signal may be raised before the
// popup is on screen.
void SkillGrowthSlot::OnClick() {
    const std::function<void()> callback = _onClickCallback;
    if (callback)
        callback();
    _onTutorialCompleteCallback.Raise();
}

}  // namespace Quillmoor::Common
