/*
 * Wraps the core managers for the deck and growth code. Each call fetches its manager from the hub
 * anew and turns a missing one into a null, an empty string, a default answer or no action, so
 * callers test the result and not the manager.
 */
#include "lobby/deck/DeckServices.h"

#include <algorithm>
#include <any>

#include "core/atlas/AtlasManager.h"
#include "core/data/DataManager.h"
#include "core/data/GetData.h"
#include "core/data/LocalizeManager.h"
#include "core/save/SaveManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/ManagerHub.h"
#include "lobby/notice/FloatingNotification.h"
#include "lobby/tutorial/TutorialManager.h"

namespace Quillmoor::Lobby::DeckServices {

namespace {

using Tamsel::DataControl::GetData;

// Turns the table's way of reporting a miss into a null pointer. The row must be bound by
// reference, since the address of a local copy would dangle after the return.
template <typename Row>
const Row* FindRow(std::int32_t id) {
    const Row& row = GetData<Row>::Find(id);
    // Find returns a row even on a miss; ID 0 marks it, so 0 cannot serve as a real id.
    return row.ID == 0 ? nullptr : &row;
}

}  // namespace

const Tamsel::Zqv::ItemSkillData* FindItemSkill(std::int32_t id) {
    return FindRow<Tamsel::Zqv::ItemSkillData>(id);
}

const Tamsel::Zqv::CharacterData* FindCharacter(std::int32_t id) {
    return FindRow<Tamsel::Zqv::CharacterData>(id);
}

const Tamsel::Zqv::GradeData* FindGrade(std::int32_t id) {
    return FindRow<Tamsel::Zqv::GradeData>(id);
}

System::DataManager* Data() {
    return System::ManagerHub::Data();
}

System::SaveManager* SaveData() {
    return System::ManagerHub::Save();
}

System::AtlasManager* Atlas() {
    return System::ManagerHub::Atlas();
}

std::shared_ptr<System::GrowthData> GrowthOf(std::int32_t id) {
    System::SaveManager* save = SaveData();
    return save != nullptr ? save->GetGrowthData(id) : nullptr;
}

std::shared_ptr<System::GrowthData> CharacterGrowthOf(std::int32_t id) {
    System::SaveManager* save = SaveData();
    // The character collection itself can be null, apart from the manager being missing.
    if (save == nullptr || !save->HasChars().Value())
        return nullptr;
    return save->HasChars().Value()->Get(id);
}

bool DeckContains(std::int32_t id) {
    System::SaveManager* save = SaveData();
    if (save == nullptr || !save->EquipDeckIds().Value())
        return false;
    const auto& deck = *save->EquipDeckIds().Value();
    // An id of 0 is not special here: it is found if a slot of the deck holds 0.
    return std::find(deck.begin(), deck.end(), id) != deck.end();
}

void Save() {
    if (System::SaveManager* save = SaveData()) {
        // A failed write is logged by the save manager; the progress stays in memory.
        (void)save->SaveUserData();
    }
}

std::shared_ptr<const Engine::Sprite> Sprite(std::string_view key) {
    System::AtlasManager* atlas = Atlas();
    return atlas != nullptr ? atlas->GetSprite(key) : nullptr;
}

std::string Localized(std::int32_t id) {
    System::LocalizeManager* local = System::ManagerHub::Local();
    return local != nullptr ? local->GetLocalizedString(id) : std::string();
}

void PlaySfx(System::SFX sfx) {
    if (System::SoundManager* sound = System::ManagerHub::Sound())
        sound->PlaySFX(sfx);
}

// Forget drops the task, so the caller goes on without waiting for the toast.
void Toast(std::int32_t textId, float seconds) {
    Common::FloatingNotification::CreateInstance(
        std::any(Common::FloatingNotification::NoticeData{textId, seconds}))
        .Forget();
}

bool IsClearTutorial() {
    System::TutorialManager* tutorial = System::ManagerHub::Tutorial();
    return tutorial == nullptr || tutorial->IsClearTutorial();
}

// Fills one marker at a time: "{0}/{1}" with 12 and 20 becomes "12/{1}", then "12/20". A marker
// without an argument stays in the text, and an argument that itself contains "{1}" would be
// filled in by the next pass.
std::string Format(std::string_view pattern, std::initializer_list<std::string> args) {
    std::string text(pattern);
    int index = 0;
    for (const std::string& arg : args) {
        const std::string marker = "{" + std::to_string(index++) + "}";
        // The search resumes behind the inserted text. Starting over would never end for an
        // argument that contains its own marker.
        for (std::size_t at = text.find(marker); at != std::string::npos;
             at = text.find(marker, at + arg.size()))
            text.replace(at, marker.size(), arg);
    }
    return text;
}

}  // namespace Quillmoor::Lobby::DeckServices
