/*
 * Shows one skill card's growth state and spends its pieces to raise its level. OnEnter stores the
 * item id and its row, then hands over to the base, whose ladder and stats work comes back through
 * CreateLevelSlots, RefreshStats and CurrentSlot here. Level and pieces are not cached: every read
 * looks the growth entry up again by _id, so a change made by Upgrade shows at the next read. The
 * price travels from RefreshStats to Upgrade in _needPiece, so a refresh has to come before each
 * upgrade.
 */
#include "lobby/growth/LobbySkillGrowthPopup.h"

#include <string>
#include <utility>
#include <vector>

#include "core/atlas/AtlasManager.h"
#include "core/data/DataManager.h"
#include "core/data/EnumInfo.h"
#include "core/save/SaveManager.h"
#include "core/util/StringUtil.h"
#include "engine/Log.h"
#include "lobby/deck/DeckServices.h"
#include "lobby/shell/ILobbyShell.h"

namespace Quillmoor::Lobby {

namespace {

void SetLabel(const Engine::Ref<Engine::Text>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

// Null when there is no save, no skill set in it, or no entry from Get; RefreshStats shows such a
// card as not owned. Upgrade writes the new level and pieces through the returned pointer.
std::shared_ptr<System::GrowthData> SkillGrowthOf(std::int32_t id) {
    System::SaveManager* save = DeckServices::SaveData();
    if (save == nullptr || !save->HasSkills().Value())
        return nullptr;
    return save->HasSkills().Value()->Get(id);
}

}  // namespace

void LobbySkillGrowthPopup::Setup(const BaseParts& base, const Parts& parts) {
    SetupBase(base);
    _sizeText = parts.sizeText;
    _systemText = parts.systemText;
}

void LobbySkillGrowthPopup::OnEnter(const std::any& data) {
    // Every opener passes an id; a show without one must not read a missing row.
    const auto* id = std::any_cast<std::int32_t>(&data);
    if (id == nullptr) {
        // The pointer form of any_cast gives null both for an empty any and for another type, such
        // as std::uint32_t. An empty one returns silently; a wrong type is logged.
        if (data.has_value())
            Engine::Log::Error(
                "[ LobbySkillGrowthPopup ] opened without an item id; nothing "
                "shown");
        return;
    }
    // Both fields must be set before the base call, which builds the ladder and refreshes the
    // stats from them.
    _id = *id;
    _itemSkillData = DeckServices::FindItemSkill(_id);
    LobbyGrowthPopupBase::OnEnter(data);
}

Common::LevelSlot* LobbySkillGrowthPopup::PrevSlot() const {
    const auto growth = SkillGrowthOf(_id);
    // At level 1 the index is -1, outside the ladder, so there is no previous rung.
    return growth ? SlotAt(growth->Level - 2) : nullptr;
}

Common::LevelSlot* LobbySkillGrowthPopup::CurrentSlot() const {
    const auto growth = SkillGrowthOf(_id);
    return growth ? SlotAt(growth->Level - 1) : nullptr;
}

void LobbySkillGrowthPopup::Initialize(std::function<void()> onCanUpgradeCallback) {
    LobbyGrowthPopupBase::Initialize([this, then = std::move(onCanUpgradeCallback)] {
        // Upgrade saves first, so the opener's callback already reads the new level and pieces.
        Upgrade();
        if (then)
            then();
    });
}

void LobbySkillGrowthPopup::Upgrade() {
    const auto growth = SkillGrowthOf(_id);
    if (!growth) {
        Engine::Log::Error("[ LobbySkillGrowthPopup ] card " + std::to_string(_id) +
                           " has no growth entry; nothing to upgrade");
        return;
    }
    // _needPiece still holds the price for the level being left. With level 3, 25 pieces and a
    // price of 20, the entry becomes level 4 with 5 pieces; the RefreshStats that follows sets the
    // next price.
    growth->Level += 1;
    growth->Piece -= _needPiece;
    DeckServices::Save();
}

void LobbySkillGrowthPopup::CreateLevelSlots() {
    BuildLadder("LobbySkillGrowthPopup");
}

void LobbySkillGrowthPopup::RefreshStats() {
    const auto growth = SkillGrowthOf(_id);
    if (!growth)
        Engine::Log::Error("[ LobbySkillGrowthPopup ] card " + std::to_string(_id) +
                           " has no growth entry; shown as not owned");
    const std::int32_t level = growth ? growth->Level : 0;
    const std::int32_t piece = growth ? growth->Piece : 0;
    System::DataManager* data = DeckServices::Data();
    const std::int32_t maxLevel = data != nullptr ? data->GetMaxLevel(_id) : 0;

    // The row describing the level held, or the card's first row.
    const Tamsel::Zqv::LevelData* described =
        data != nullptr ? data->GetLevelData(_id, level) : nullptr;
    // Declared outside the branch because described may point into it until the labels are set.
    std::vector<Tamsel::Zqv::LevelData> rows;
    if (described == nullptr && data != nullptr) {
        rows = data->GetLevelDatas(_id);
        if (!rows.empty())
            described = &rows.front();
    }

    const auto* item = _itemSkillData;
    SetLabel(_costText, item != nullptr ? std::to_string(item->NeedMp) : "");
    if (_profileImg) {
        System::AtlasManager* atlas = DeckServices::Atlas();
        _profileImg->SetSprite(
            item != nullptr && atlas != nullptr ? atlas->GetItemSkillIconSprite(_id) : nullptr);
    }
    SetLabel(_nameText, item != nullptr ? DeckServices::Localized(item->Name) : "");
    SetLabel(_descText,
             described != nullptr ? DeckServices::Localized(described->SkillDescription) : "");
    ShowGrade(item != nullptr ? item->Grade : 0);

    const auto* next = data != nullptr ? data->GetLevelData(_id, level + 1) : nullptr;
    // Level 0 looks up the row of level 1; at the last level there is no row, and the INT_MAX
    // price stays out of reach.
    _needPiece = next != nullptr ? next->piece : NO_NEXT_LEVEL;

    SetLabel(_sizeText, item != nullptr ? Common::StringUtil::ConvertToCompressed(item->Size) : "");
    SetLabel(_systemText,
             item != nullptr
                 ? std::string(
                       DescribeEnum(item->HitType).NameOf(static_cast<std::int32_t>(item->HitType)))
                 : "");

    // Runs before the cases below because they overwrite labels: level 1 shows the card's own
    // description instead of the level's, and level 0 and the last level replace the pieces text.
    // A card whose only level is 1 takes the first case and keeps the pieces text set here.
    ShowButtonsAndPieces(level, maxLevel, piece);
    if (level == 1) {
        SetLabel(_descText, item != nullptr ? DeckServices::Localized(item->Description) : "");
    } else if (level == 0) {
        SetLabel(_pieceText, NOT_OWNED_TEXT);
    } else if (level >= maxLevel) {
        // A saved level past the last row shows as the last level does.
        SetLabel(_pieceText, std::to_string(piece));
    }
}

void LobbySkillGrowthPopup::OnClickEquipBtn() {
    LobbyGrowthPopupBase::OnClickEquipBtn();
    if (ILobbyShell* lobby = ILobbyShell::Instance()) {
        lobby->SetActiveMenuSelector(false);
        if (IDeckPage* deck = lobby->lobbySkillPopup())
            deck->OpenSelector(_id);
        else
            Engine::Log::Error("[ LobbySkillGrowthPopup ] the lobby has no deck page to equip on");
    } else {
        Engine::Log::Error("[ LobbySkillGrowthPopup ] no lobby to equip the card on");
    }
}

}  // namespace Quillmoor::Lobby
