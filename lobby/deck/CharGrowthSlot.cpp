/*
 * Draws one character card from the table rows and the save data, and passes taps on to its owner.
 * Setup must hand over the widgets before Initialize, which sets the artwork and the click handler
 * once per character and ends in Refresh. Refresh can then be called alone whenever the save data
 * changes; the equip mark is separate and stays as SetEquip last left it.
 */
#include "lobby/deck/CharGrowthSlot.h"

#include <string>
#include <utility>

#include "core/atlas/AtlasManager.h"
#include "core/data/DataManager.h"
#include "engine/Log.h"
#include "lobby/deck/CardGrowthView.h"
#include "lobby/deck/DeckServices.h"

namespace Quillmoor::Common {

void CharGrowthSlot::Setup(const Parts& parts) {
    _slotBtn = parts.slotBtn;
    _animatior = parts.animatior;
    _costBox = parts.costBox;
    _jumpingArrow = parts.jumpingArrow;
    _check = parts.check;
    _frameImg = parts.frameImg;
    _iconImg = parts.iconImg;
    _costText = parts.costText;
    _levelText = parts.levelText;
    _amountText = parts.amountText;
    _amountSlider = parts.amountSlider;
}

void CharGrowthSlot::Initialize(std::int32_t id, std::function<void()> onClickCallback) {
    ID = id;
    _onClickCallback = std::move(onClickCallback);
    const auto* character = Lobby::DeckServices::FindCharacter(id);
    const auto* grade =
        character != nullptr ? Lobby::DeckServices::FindGrade(character->Grade) : nullptr;
    // A missing row sets a null sprite, so a slot initialized again does not keep the previous
    // character's frame.
    if (_frameImg)
        _frameImg->SetSprite(grade != nullptr ? Lobby::DeckServices::Sprite(grade->CharFrameKey)
                                              : nullptr);
    if (_iconImg) {
        System::AtlasManager* atlas = Lobby::DeckServices::Atlas();
        _iconImg->SetSprite(character != nullptr && atlas != nullptr
                                ? atlas->GetCharacterProfileSprite(id)
                                : nullptr);
    }
    if (_slotBtn) {
        // Without this, a second Initialize would leave two handlers and one tap would run the
        // callback twice.
        _slotBtn->OnClick.DisconnectAll();
        _click = _slotBtn->OnClick.Connect([this] { OnClick(); });
    }
    Refresh();
}

void CharGrowthSlot::Refresh() {
    const auto growth = Lobby::DeckServices::CharacterGrowthOf(ID);
    if (!growth)
        Engine::Log::Error("[ CharGrowthSlot ] character " + std::to_string(ID) +
                           " has no growth entry in the save data; shown as not owned");
    Level = growth ? growth->Level : 0;
    const std::int32_t piece = growth ? growth->Piece : 0;
    System::DataManager* data = Lobby::DeckServices::Data();
    const std::int32_t maxLevel = data != nullptr ? data->GetMaxLevel(ID) : 0;
    // At level 5 of 5 the lookup is skipped and 0 passed instead, so a normally finished card logs
    // no warning about a missing level 6. Of ignores the 0, because level >= maxLevel already
    // decides the case.
    const bool atMax = Level > 0 && Level >= maxLevel;
    const CardGrowthView view =
        CardGrowthView::Of(Level, piece, maxLevel, atMax ? 0 : GetNeedPiece(ID, Level));
    view.ShowOn(_jumpingArrow.Get(), _levelText.Get(), _amountText.Get(), _amountSlider.Get());
    if (_costBox)
        _costBox->SetActive(false);
    if (_animatior)
        _animatior->Play(view.grayScale ? GRAY_SCALE_ON : GRAY_SCALE_OFF, 0, 0.0f);
}

void CharGrowthSlot::SetEquip(bool isEquip) {
    IsEquip = isEquip;
    if (_check)
        _check->SetActive(isEquip);
}

std::int32_t CharGrowthSlot::GetNeedPiece(std::int32_t charId, std::int32_t curLevel) {
    return CardGrowthView::NeedPiece("CharGrowthSlot", charId, curLevel);
}

void CharGrowthSlot::OnClick() {
    // The copy keeps the function alive while it runs, even if it leads to an Initialize that
    // replaces the member.
    const std::function<void()> callback = _onClickCallback;
    if (callback)
        callback();
}

}  // namespace Quillmoor::Common
