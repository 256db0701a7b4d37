/*
 * Draws one level row of a card and compares it with the level the player owns. Initialize stores
 * the row and card id, and Refresh reads the saved growth anew, so it has to be called again once
 * the level changes. ConvertToHistory and Unlock only play animations and leave the stored row
 * alone.
 */
#include "lobby/growth/LevelSlot.h"

#include <string>

#include "core/save/SaveManager.h"
#include "core/system/Debug.h"
#include "lobby/deck/DeckServices.h"

namespace Quillmoor::Common {

void LevelSlot::Setup(const Parts& parts) {
    _animation = parts.animation;
    _dim = parts.dim;
    _lightBG = parts.lightBG;
    _darkBG = parts.darkBG;
    _levelText = parts.levelText;
    _descText = parts.descText;
}

void LevelSlot::Initialize(const Tamsel::Zqv::LevelData& levelData, std::int32_t targetId) {
    _levelData = levelData;
    _targetId = targetId;
    _rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    Refresh();
}

// A card without a growth entry counts as level 0, so rungs from level 1 up are dimmed.
std::int32_t LevelSlot::GetLevel() const {
    std::shared_ptr<System::GrowthData> growth;
    switch (_levelData.LevelTargetType) {
        case Tamsel::Zqv::LevelTargetType::Character:
            growth = Lobby::DeckServices::CharacterGrowthOf(_targetId);
            break;
        case Tamsel::Zqv::LevelTargetType::Skill:
            if (System::SaveManager* save = Lobby::DeckServices::SaveData();
                save != nullptr && save->HasSkills().Value())
                growth = save->HasSkills().Value()->Get(_targetId);
            break;
        default:
            Debug::LogError("Level target type not supported");
            return -1;
    }
    return growth ? growth->Level : 0;
}

// With the card at level 3, rung 2 is dark and undimmed, rung 3 is light, and rung 4 is dark and
// dimmed.
void LevelSlot::Refresh() {
    const std::int32_t open = _levelData.OpenLevel;
    const std::int32_t level = GetLevel();
    if (_lightBG)
        _lightBG->SetActive(open == level);
    if (_darkBG)
        _darkBG->SetActive(open != level);
    if (_dim)
        _dim->SetActive(level < open);
    if (_levelText)
        _levelText->SetText(Lobby::DeckServices::Format(LEVEL_TEXT, {std::to_string(open)}));
    if (_descText)
        _descText->SetText(Lobby::DeckServices::Localized(_levelData.LvDescription));
}

void LevelSlot::ConvertToHistory() {
    if (_animation)
        _animation->Play(FADE_IN);
}

void LevelSlot::Unlock() {
    if (_animation)
        _animation->Play(LEVEL_UP);
}

// Stays 0 until Initialize has found the RectTransform; the scroll step is then the layout's
// spacing alone.
float LevelSlot::Height() const {
    return _rectTransform ? _rectTransform->GetRect().height : 0.0f;
}

}  // namespace Quillmoor::Common
