/*
 * Fills the shared growth popup with a character's stats, next skill and upgrade. OnEnter looks up
 * the card's rows and then lets the base build the ladder and call RefreshStats. RefreshStats also
 * stores the next level's price in _needPiece, which Upgrade later subtracts, so a refresh has to
 * come before each upgrade. Growth is fetched from the save on each use and not kept here, so the
 * labels follow the saved level and pieces.
 */
#include "lobby/growth/LobbyCharGrowthPopup.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/atlas/AtlasManager.h"
#include "core/data/DataManager.h"
#include "core/data/StatCalculator.h"
#include "core/util/StringUtil.h"
#include "engine/Log.h"
#include "lobby/deck/DeckServices.h"
#include "lobby/shell/ILobbyShell.h"

namespace Quillmoor::Lobby {

namespace {

// What a stat shows when the character has no final stats.
constexpr const char* ABSENT = "-";

void SetLabel(const Engine::Ref<Engine::Text>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

}  // namespace

void LobbyCharGrowthPopup::Setup(const BaseParts& base, const Parts& parts) {
    SetupBase(base);
    _atkText = parts.atkText;
    _hpMaxText = parts.hpMaxText;
    _atkSpeedText = parts.atkSpeedText;
    _atkRangeText = parts.atkRangeText;
    _skillSlot = parts.skillSlot;
}

void LobbyCharGrowthPopup::OnEnter(const std::any& data) {
    // The tutorial shows it once without data, only to have it loaded.
    if (!data.has_value())
        return;
    // The pointer form of any_cast gives null for another type instead of throwing. The match is
    // exact: an id passed as a 64-bit integer is refused.
    const auto* id = std::any_cast<std::int32_t>(&data);
    if (id == nullptr) {
        Engine::Log::Error("[ LobbyCharGrowthPopup ] opened without an item id; nothing shown");
        return;
    }
    _id = *id;
    _charData = DeckServices::FindCharacter(_id);
    _itemSkillData = DeckServices::FindItemSkill(_id);
    // The base comes last because it calls CreateLevelSlots and RefreshStats, which read the id
    // and the rows set above.
    LobbyGrowthPopupBase::OnEnter(data);
}

// Rungs are indexed from 0 and levels from 1. At level 3 this is index 1; at level 1 the index is
// -1, for which SlotAt returns null.
Common::LevelSlot* LobbyCharGrowthPopup::PrevSlot() const {
    const auto growth = DeckServices::CharacterGrowthOf(_id);
    return growth ? SlotAt(growth->Level - 2) : nullptr;
}

Common::LevelSlot* LobbyCharGrowthPopup::CurrentSlot() const {
    const auto growth = DeckServices::CharacterGrowthOf(_id);
    return growth ? SlotAt(growth->Level - 1) : nullptr;
}

void LobbyCharGrowthPopup::Initialize(std::function<void()> onCanUpgradeCallback) {
    // Upgrade runs first so that the page's callback sees the new level and the reduced pieces.
    // The callback may be empty.
    LobbyGrowthPopupBase::Initialize([this, then = std::move(onCanUpgradeCallback)] {
        Upgrade();
        if (then)
            then();
    });
}

// Checks neither the price nor the last level; it relies on the upgrade button being shown only
// when both allow it. With 25 pieces and a price of 20, a level 3 card becomes level 4 with 5
// pieces left.
void LobbyCharGrowthPopup::Upgrade() {
    const auto growth = DeckServices::CharacterGrowthOf(_id);
    if (!growth) {
        Engine::Log::Error("[ LobbyCharGrowthPopup ] character " + std::to_string(_id) +
                           " has no growth entry; nothing to upgrade");
        return;
    }
    growth->Level += 1;
    growth->Piece -= _needPiece;
    DeckServices::Save();
    // The level has already been raised, so this adds the row of the level just reached. The
    // refresh that follows the upgrade reads the final stats, so it has to come after this.
    if (System::DataManager* data = DeckServices::Data())
        data->AddCharLevelData(_id, growth->Level);
}

void LobbyCharGrowthPopup::CreateLevelSlots() {
    BuildLadder("LobbyCharGrowthPopup");
}

void LobbyCharGrowthPopup::RefreshStats() {
    const auto growth = DeckServices::CharacterGrowthOf(_id);
    if (!growth)
        Engine::Log::Error("[ LobbyCharGrowthPopup ] character " + std::to_string(_id) +
                           " has no growth entry; shown as not owned");
    const std::int32_t level = growth ? growth->Level : 0;
    const std::int32_t piece = growth ? growth->Piece : 0;
    System::DataManager* data = DeckServices::Data();
    // Without a data manager the maximum is 0, which hides both upgrade buttons.
    const std::int32_t maxLevel = data != nullptr ? data->GetMaxLevel(_id) : 0;

    // The card.
    SetLabel(_costText, _itemSkillData != nullptr ? std::to_string(_itemSkillData->NeedMp) : "");
    // A missing row or atlas clears the picture, so the portrait of an earlier card does not stay.
    if (_profileImg) {
        System::AtlasManager* atlas = DeckServices::Atlas();
        _profileImg->SetSprite(_charData != nullptr && atlas != nullptr
                                   ? atlas->GetCharacterIdleSprite(_id)
                                   : nullptr);
    }
    SetLabel(_nameText, _charData != nullptr ? DeckServices::Localized(_charData->Name) : "");
    SetLabel(_descText,
             _charData != nullptr ? DeckServices::Localized(_charData->Description) : "");
    ShowGrade(_charData != nullptr ? _charData->Grade : 0);

    // The four stats, by the battle's own stat rules.
    const Define::CharacterStat* stat = data != nullptr ? data->GetCharFinalStat(_id) : nullptr;
    if (stat == nullptr) {
        Engine::Log::Warning("[ LobbyCharGrowthPopup ] character " + std::to_string(_id) +
                             " has no final stats; they are shown as absent");
        // Goes over pointers because a braced list of the handles themselves would copy each one.
        for (const auto* label : {&_atkText, &_hpMaxText, &_atkSpeedText, &_atkRangeText})
            SetLabel(*label, ABSENT);
    } else {
        using Common::StringUtil;
        SetLabel(_atkText, StringUtil::ConvertToCompressed(
                               StatCalculator::CalculateAtk(stat->Atk, stat->AtkPercent)));
        SetLabel(_hpMaxText, StringUtil::ConvertToCompressed(
                                 StatCalculator::CalculateHPMax(stat->HPMax, stat->HPPercent)));
        SetLabel(_atkSpeedText,
                 StringUtil::ConvertToFloatingValue(
                     StatCalculator::CalculateAtkSpeed(stat->AtkSpeed, stat->AtkSpeedPercent)));
        SetLabel(_atkRangeText,
                 StringUtil::ConvertToFloatingValue(StatCalculator::CalculateBaseAttackRange(
                     stat->BaseAttackRange, stat->BaseAttackRangePercent)));
    }

    // The next level's row names the pieces and the skill it brings; past the last one, the
    // skill slot shows the first row (not owned yet) or the last.
    std::optional<Tamsel::Zqv::LevelData> next;
    // The row of the level above the current one holds the price: a level 3 card reads row 4, and
    // an unowned card reads row 1. The row is copied into next, as the fallback below does too.
    if (const auto* row = data != nullptr ? data->GetLevelData(_id, level + 1) : nullptr) {
        _needPiece = row->piece;
        next = *row;
    } else {
        _needPiece = NO_NEXT_LEVEL;
        const std::vector<Tamsel::Zqv::LevelData> rows =
            data != nullptr ? data->GetLevelDatas(_id) : std::vector<Tamsel::Zqv::LevelData>{};
        // A card at level 0 shows what its first level brings; a card at or past the last level
        // keeps showing the last row.
        if (!rows.empty())
            next = level < maxLevel ? rows.front() : rows.back();
    }

    if (_skillSlot) {
        _skillSlot->gameObject()->SetActive(next.has_value());
        if (next) {
            std::int32_t skillId = 0;
            if (next->SkillId.empty())
                Engine::Log::Warning("[ LobbyCharGrowthPopup ] level row " +
                                     std::to_string(next->ID) + " names no skill id");
            else
                skillId = next->SkillId.front();
            // An unowned card is locked whatever its row says. An owned one is locked when the row
            // names no skill but has a real icon key; with key "0" it stays unlocked, so its
            // bubble can still open.
            const bool locked = level == 0 || (skillId == 0 && next->IconKey != "0");
            _skillSlot->Initialize(locked, next->IconKey, next->SkillName, next->SkillDescription);
        }
    }

    // Needs _needPiece from above, and writes the pieces against the price into the label. The
    // special cases below replace that text, so they must follow it.
    ShowButtonsAndPieces(level, maxLevel, piece);
    if (_pieceText) {
        // A saved level past the last row shows as the last level does.
        if (level > 0 && level >= maxLevel)
            _pieceText->SetText(std::to_string(piece));
        if (level == 0)
            _pieceText->SetText(NOT_OWNED_TEXT);
    }
}

void LobbyCharGrowthPopup::OnClickEquipBtn() {
    // Plays the sound and hides the popup first; _id is still needed afterwards to tell the deck
    // page which card to equip.
    LobbyGrowthPopupBase::OnClickEquipBtn();
    if (ILobbyShell* lobby = ILobbyShell::Instance()) {
        lobby->SetActiveMenuSelector(false);
        if (IDeckPage* deck = lobby->lobbySkillPopup())
            deck->OpenSelector(_id);
        else
            Engine::Log::Error("[ LobbyCharGrowthPopup ] the lobby has no deck page to equip on");
    } else {
        Engine::Log::Error("[ LobbyCharGrowthPopup ] no lobby to equip the card on");
    }
    // Raised on the error paths as well, so a missing lobby or deck page does not hold back
    // whoever waits for this press.
    _onTutorialCompleteCallback.Raise();
}

}  // namespace Quillmoor::Lobby
