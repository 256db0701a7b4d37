// What the deck pages, card slots and growth popups take from the core, in one place and safe
// to call when a manager is missing (a test that boots only some of them, a screen shown
// before the hub is ready): rows looked up by id, sprites, texts, sounds and the toast.
//
//   const auto* row = DeckServices::FindItemSkill(id);       // null (logged) when missing
//   label->SetText(DeckServices::Format(CardSlotTexts::LEVEL, {std::to_string(level)}));
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "core/data/rows/CharacterData.h"
#include "core/data/rows/GradeData.h"
#include "core/data/rows/ItemSkillData.h"
#include "core/save/GrowthData.h"
#include "core/sound/SoundType.h"
#include "engine/Sprite.h"

namespace Quillmoor::System {
class AtlasManager;
class DataManager;
class SaveManager;
}  // namespace Quillmoor::System

namespace Quillmoor::Lobby::DeckServices {

/// The row of `id`, or null when the table has none (the table logs the miss).
const Tamsel::Zqv::ItemSkillData* FindItemSkill(std::int32_t id);
const Tamsel::Zqv::CharacterData* FindCharacter(std::int32_t id);
const Tamsel::Zqv::GradeData* FindGrade(std::int32_t id);

/// The growth entry of a card of either kind, or null (an unknown id, id 0, no save manager).
std::shared_ptr<System::GrowthData> GrowthOf(std::int32_t id);
/// The growth entry of a character card, or null.
std::shared_ptr<System::GrowthData> CharacterGrowthOf(std::int32_t id);
/// Whether the deck list holds `id` in any slot.
bool DeckContains(std::int32_t id);
/// Saves the user data (which writes the file once the tutorial is cleared); a failure is
/// logged by the save manager and the values in memory stay.
void Save();

/// The managers, or null (the hub logs the miss).
System::DataManager* Data();
System::SaveManager* SaveData();
System::AtlasManager* Atlas();

/// The sprite of a sprite key ("<atlas>;<sprite>"), or null.
std::shared_ptr<const Engine::Sprite> Sprite(std::string_view key);
/// The text of a localisation id in the current language; "" without one.
std::string Localized(std::int32_t id);
void PlaySfx(System::SFX sfx);
/// Shows the toast with the text `textId` for `seconds` of game time, not awaited.
void Toast(std::int32_t textId, float seconds = 1.0f);
/// Whether the tutorial is cleared; true without a tutorial manager (no lesson can run).
bool IsClearTutorial();

/// `pattern` with "{0}", "{1}", ... replaced by the arguments in order.
std::string Format(std::string_view pattern, std::initializer_list<std::string> args);

}  // namespace Quillmoor::Lobby::DeckServices
