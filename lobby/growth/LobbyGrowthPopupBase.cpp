/*
 * Runs what the growth popups share: the button wiring, the ladder of level rungs, scrolling to a
 * rung, and the display of pieces and grade. On entry it calls the derived popup's
 * CreateLevelSlots and RefreshStats, then scrolls to the rung that CurrentSlot returns. An upgrade
 * press plays the effects, runs the stored callback and refreshes. The derived class must set _id
 * before OnEnter and _needPiece before ShowButtonsAndPieces.
 */
#include "lobby/growth/LobbyGrowthPopupBase.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/data/DataManager.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "core/util/AddressableUtil.h"
#include "core/util/ColorUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "lobby/deck/CardSlotTexts.h"
#include "lobby/deck/DeckServices.h"
#include "lobby/growth/UpgradeEffect.h"

namespace Quillmoor::Lobby {

namespace {

void Show(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (button)
        button->gameObject()->SetActive(shown);
}

}  // namespace

void LobbyGrowthPopupBase::SetupBase(const BaseParts& parts) {
    _closeBtn = parts.closeBtn;
    _equipBtn = parts.equipBtn;
    _upgradeCanBtn = parts.upgradeCanBtn;
    _upgradeCannotBtn = parts.upgradeCannotBtn;
    _profileImg = parts.profileImg;
    _gradeFrameImg = parts.gradeFrameImg;
    _nameText = parts.nameText;
    _descText = parts.descText;
    _costText = parts.costText;
    _gradeText = parts.gradeText;
    _levelLayout = parts.levelLayout;
    _levelLayoutSpacing = parts.levelLayoutSpacing;
    _pieceText = parts.pieceText;
}

// SetupBase has to come first: a button that is still null here gets no handler, and nothing
// connects it later.
void LobbyGrowthPopupBase::Awake() {
    UIBase::Awake();
    // Through the virtual operations, so a popup's own equip is the one that runs.
    if (_closeBtn)
        _closeClick = _closeBtn->OnClick.Connect([this] { OnClickCloseBtn(); });
    if (_equipBtn)
        _equipClick = _equipBtn->OnClick.Connect([this] { OnClickEquipBtn(); });
    if (_upgradeCanBtn)
        _upgradeCanClick = _upgradeCanBtn->OnClick.Connect([this] { OnClickUpgradeCanBtn(); });
    if (_upgradeCannotBtn)
        _upgradeCannotClick =
            _upgradeCannotBtn->OnClick.Connect([this] { OnClickUpgradeCannotBtn(); });
}

void LobbyGrowthPopupBase::OnEnter(const std::any& data) {
    UIBase::OnEnter(data);
    // Set before the ladder is built, since BuildLadder returns early without this handle and
    // FocusOnSlot does nothing.
    _levelLayoutTr = _levelLayout;
    CreateLevelSlots();
    for (const auto& slot : _levelSlots) {
        if (slot)
            slot->Refresh();
    }
    RefreshStats();
    // The rungs have their final heights before the ladder is scrolled to the next one.
    Engine::Canvas::UpdateAllCanvases();
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_levelLayoutTr.Get());
    FocusOnSlot(CurrentSlot());
}

void LobbyGrowthPopupBase::OnExit() {
    UIBase::OnExit();
    for (const auto& slot : _levelSlots) {
        if (slot)
            Common::AddressableUtil::Release(slot->gameObject());
    }
    // BuildLadder only appends, so handles left here would put the next card's rungs behind old
    // ones and shift the indices SlotAt uses.
    _levelSlots.clear();
}

void LobbyGrowthPopupBase::Initialize(std::function<void()> onCanUpgradeCallback) {
    _onCanUpgradeCallback = std::move(onCanUpgradeCallback);
}

void LobbyGrowthPopupBase::OnClickCloseBtn() {
    DeckServices::PlaySfx(System::SFX::SFX_Button_Big);
    if (System::UIManager* ui = System::ManagerHub::UI())
        ui->HideUI(this);
}

void LobbyGrowthPopupBase::OnClickEquipBtn() {
    DeckServices::PlaySfx(System::SFX::SFX_Button_Big);
    if (System::UIManager* ui = System::ManagerHub::UI())
        ui->HideUI(this);
}

// The callback is where level and pieces change; this method itself only plays effects before it
// and refreshes after it. With no callback set, the press changes no data.
void LobbyGrowthPopupBase::OnClickUpgradeCanBtn() {
    DeckServices::PlaySfx(System::SFX::SFX_OutGame_LevelUp);
    if (_profileImg) {
        Engine::Transform* at = _profileImg->transform();
        UpgradeEffect::Play(UPGRADE_EFFECT_KEY, at, at->Position());
    }
    // The rungs read the level before it changes: the one being left, the one being reached.
    if (Common::LevelSlot* previous = PrevSlot())
        previous->ConvertToHistory();
    Common::LevelSlot* current = CurrentSlot();
    if (current != nullptr)
        current->Unlock();
    FocusOnSlot(current);
    // A copy, so an Initialize during the call cannot pull it from under itself.
    const std::function<void()> upgrade = _onCanUpgradeCallback;
    if (upgrade)
        upgrade();
    // Shows the new level and loads the next price, so a second press pays the right amount. If
    // the remaining pieces no longer suffice, the other upgrade button takes this one's place.
    RefreshStats();
}

void LobbyGrowthPopupBase::OnClickUpgradeCannotBtn() {
    DeckServices::PlaySfx(System::SFX::SFX_OutGame_Fail);
    DeckServices::Toast(NOT_ENOUGH_TEXT_ID);
}

void LobbyGrowthPopupBase::FocusOnSlot(Common::LevelSlot* slot) {
    if (slot == nullptr || !_levelLayoutTr)
        return;
    const float step = slot->Height() + _levelLayoutSpacing;
    // Levels 1 to 3 need no scrolling. With rungs 100 high and a spacing of 10, level 5 gives 110
    // * 2 = 220, while level 2 gives -110 and is clamped to 0.
    const float y = step * static_cast<float>(slot->TargetLevel() - 3);
    const float height = _levelLayoutTr->GetRect().height;
    // The inner max keeps the upper bound from falling below the lower one, for which std::clamp
    // has undefined behaviour.
    _levelLayoutTr->SetAnchoredPosition({0.0f, std::clamp(y, 0.0f, std::max(0.0f, height))});
}

// Callers may pass level arithmetic unchecked: an unowned card at level 0 asks for index -1 and
// gets null, as does an index past the last rung.
Common::LevelSlot* LobbyGrowthPopupBase::SlotAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_levelSlots.size()))
        return nullptr;
    return _levelSlots[static_cast<std::size_t>(index)].Get();
}

// Expects an empty _levelSlots, as OnExit leaves it. Rungs are added in row order, and the level
// lookups by index depend on that order. The popup name is used only in the log text.
void LobbyGrowthPopupBase::BuildLadder(const char* popupName) {
    System::DataManager* data = DeckServices::Data();
    if (data == nullptr || !_levelLayoutTr)
        return;
    const std::vector<Tamsel::Zqv::LevelData> rows = data->GetLevelDatas(_id);
    if (rows.empty())
        Engine::Log::Error(std::string("[ ") + popupName + " ] card " + std::to_string(_id) +
                           " has no level rows; the ladder stays empty");
    for (const Tamsel::Zqv::LevelData& row : rows) {
        auto* slot = Common::AddressableUtil::Instantiate<Common::LevelSlot>(
            Common::LevelSlot::TEMPLATE_KEY, _levelLayoutTr.Get());
        if (slot == nullptr)
            continue;
        // Fills the rung and refreshes it at once, so it needs the card id to read the owned
        // level.
        slot->Initialize(row, _id);
        // Wired: the UI pool renews the popup's handles before its exit releases the rungs.
        _levelSlots.push_back(Engine::Ref<Common::LevelSlot>::Wired(slot));
    }
}

// At most one upgrade button shows. At level 3 of 10 with a price of 20, 12 pieces show the
// "cannot" button and 20 the "can" button. At the last level both are hidden, and at level 0 the
// equip button is hidden too.
void LobbyGrowthPopupBase::ShowButtonsAndPieces(std::int32_t level, std::int32_t maxLevel,
                                                std::int32_t piece) {
    const bool owned = level > 0;
    const bool belowMax = level < maxLevel;
    // A card already in the deck offers no equip button.
    Show(_equipBtn, owned && !DeckServices::DeckContains(_id));
    Show(_upgradeCanBtn, piece >= _needPiece && owned && belowMax);
    Show(_upgradeCannotBtn, owned && belowMax && piece < _needPiece);
    if (_pieceText)
        _pieceText->SetText(DeckServices::Format(
            Common::CardSlotTexts::PIECES, {std::to_string(piece), std::to_string(_needPiece)}));
}

// An unknown grade id, such as the 0 passed for a missing character row, gives a white frame and
// an empty label, so no earlier card's grade remains.
void LobbyGrowthPopupBase::ShowGrade(std::int32_t gradeId) {
    const auto* grade = DeckServices::FindGrade(gradeId);
    if (_gradeFrameImg)
        _gradeFrameImg->SetColor(grade != nullptr ? Common::ColorUtil::HexToColor(grade->ColorCode)
                                                  : Engine::Color::White());
    if (_gradeText)
        _gradeText->SetText(grade != nullptr ? DeckServices::Localized(grade->Name) : "");
}

}  // namespace Quillmoor::Lobby
