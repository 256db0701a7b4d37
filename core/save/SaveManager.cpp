/*
 * Loads, repairs, holds and writes the player's progress. The file's content lives in _userData,
 * while the game works on observable properties wrapped around it; start-up fills both, and a save
 * copies the properties back before writing the JSON text. A file that cannot be read is moved or
 * copied aside before a new user takes its place, and when that fails, writing is switched off for
 * the run. Growth entries are shared by pointer, so a draw that changes one is seen by everyone
 * who holds it.
 */
#include "core/save/SaveManager.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/GetData.h"
#include "core/data/rows/CommonData.h"
#include "core/data/rows/LevelData.h"
#include "core/system/Debug.h"
#include "core/system/GameLifeManager.h"
#include "core/system/ManagerHub.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/PersistentData.h"

namespace Quillmoor::System {
namespace {

using Tamsel::DataControl::GetData;
using Tamsel::Zqv::CommonData;
using Tamsel::Zqv::ItemSkillData;
using Tamsel::Zqv::ItemSkillType;
using Tamsel::Zqv::ItemType;
using Tamsel::Zqv::LevelData;

// The _r functions fill the local tm instead of a shared static one. The result must fit in 64
// bytes with its terminator; the log format used below needs 20.
std::string FormatTime(const char* format, bool utc) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    if (utc)
        gmtime_r(&now, &parts);
    else
        localtime_r(&now, &parts);
    char text[64] = {};
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

std::string LocalTime() {
    return FormatTime("%Y-%m-%d %H:%M:%S", false);
}

// The id's row, or null for an empty slot or an id the table does not have.
const ItemSkillData* ItemSkillRow(std::int32_t id) {
    if (id == 0)
        return nullptr;
    // Find returns a reference even for an unknown id, so a row whose ID is 0 is taken as "not
    // found".
    const ItemSkillData& row = GetData<ItemSkillData>::Find(id);
    return row.ID == 0 ? nullptr : &row;
}

// T is taken by value, so a number is copied, but for the deck and the dictionaries only the
// pointer is copied and the content stays shared with the UserData.
template <typename T>
std::unique_ptr<ObservableProperty<T>> Make(T value) {
    return std::make_unique<ObservableProperty<T>>(std::move(value));
}

}  // namespace

// Wraps the default data so that the property pointers are set before StartUp has run; the
// accessors dereference them without a check.
SaveManager::SaveManager() {
    WrapUserData(_userData);
}

SaveManager::~SaveManager() = default;

// The order matters: the path comes first, then the load or the new user, then the stats that
// depend on the growth entries, and last the quit hook, which can therefore only save data that is
// already in place.
Engine::Task<void> SaveManager::StartUp() {
    auto folder = Engine::PersistentData::Path();
    if (folder) {
        _userDataPath = *folder / USER_DATA_FILE_NAME;
    } else {
        _userDataPath.clear();
        _writeBlocked = "the data folder is unusable: " + folder.Error();
        Engine::Log::Error("[SaveManager] " + _writeBlocked + "; progress stays in memory");
    }

    // A kill in the middle of a write leaves the writer's temporary file behind.
    if (!_userDataPath.empty())
        Engine::AtomicFile::RemoveStaleTemporaries(_userDataPath);
    _quitSaveFailed = false;

    // False covers a missing file as well as one that was unreadable and has been dealt with by
    // KeepAside; both lead to a new user.
    if (!LoadUserData()) {
        _userData = CreateUserData();
        WrapUserData(_userData);
        // A new user is written at once, whatever the tutorial state.
        if (_writeBlocked.empty()) {
            if (auto written = WriteFile(); !written)
                Engine::Log::Error("[SaveManager] the new user could not be written: " +
                                   written.Error());
        }
    }

    if (DataManager* data = ManagerHub::Data()) {
        data->CalculateCharGrowthStats();
        data->CalculateCharFinalStats();
    }

    // Without the life-events component nothing hears the quit, so make sure it exists.
    if (GameLifeManager::Instance() == nullptr)
        Engine::Log::Warning("[SaveManager] no application life events; the quit save is off");
    // Goes through SaveUserData, so quitting before the tutorial is cleared writes nothing and
    // does not count as a failure.
    _quitSave = GameLifeManager::OnQuitedCallback.Connect([this] {
        if (auto saved = SaveUserData(); !saved) {
            // Nothing runs after the quit: what was not written is lost, and the process says so.
            _quitSaveFailed = true;
            Engine::Log::Error("[SaveManager] the quit save failed; this run's progress is lost");
        }
    });
    co_return;
}

// Until the tutorial is cleared this reports success without writing, so a player who quits
// halfway finds the last written file again, normally the one StartUp made.
Engine::Result<void> SaveManager::SaveUserData() {
    if (!_isClearTutorial->Value())
        return Engine::Ok();
    // The current values are in the properties; without this step the file would get the numbers
    // from the last load or save.
    ReflectUserData(_userData);
    auto written = WriteFile();
    if (!written) {
        Engine::Log::Error("[SaveManager] saving failed, progress kept in memory: " +
                           written.Error());
        return written;
    }
    Debug::Log(LocalTime() + " | 유저 데이터 저장 성공");
    return written;
}

// Refuses while _writeBlocked holds a reason, which protects a file that could not be kept aside
// from being replaced by a new user's data.
Engine::Result<void> SaveManager::WriteFile() {
    if (!_writeBlocked.empty())
        return Engine::Result<void>::Fail("writing is off for this run: " + _writeBlocked);
    if (_userDataPath.empty())
        return Engine::Result<void>::Fail("the user-data path is not set yet");
    return Engine::AtomicFile::Write(_userDataPath, _userData.ToJsonText());
}

bool SaveManager::LoadUserData() {
    if (!FindUserData()) {
        Debug::Log("UserData 데이터 파일을 찾지 못했습니다. 새로운 유저 데이터를 생성합니다.");
        return false;
    }
    auto text = Engine::AtomicFile::Read(_userDataPath);
    if (!text) {
        KeepAside(text.Error());
        return false;
    }
    auto parsed = UserData::FromJsonText(*text, CreateUserData());
    if (!parsed) {
        KeepAside(parsed.Error());
        return false;
    }
    _userData = std::move(parsed).Value();
    // Ids are filled in first so that the range check covers them too, and both steps come before
    // the wrapping, because the properties copy numbers such as Gold and would miss a later
    // correction.
    AddMissingTableIds(_userData);
    KeepInTableRanges(_userData);
    WrapUserData(_userData);
    Debug::Log(LocalTime() + " | 유저 데이터 로드 성공");
    return true;
}

// Gets the unreadable file out of the way before StartUp writes a new user to the same path. The
// name carries a UTC stamp to the second; if it is taken, "-2" is tried, then "-3" and so on.
void SaveManager::KeepAside(const std::string& reason) {
    const std::string base =
        _userDataPath.string() + ".corrupt-" + FormatTime("%Y%m%dT%H%M%SZ", true);
    std::filesystem::path aside = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec) && n < 1000; ++n)
        aside = base + "-" + std::to_string(n);

    // A rename leaves the user-data path free. The copy used when it fails leaves the original in
    // place, to be replaced by the next write.
    std::filesystem::rename(_userDataPath, aside, ec);
    if (ec) {
        // A copy keeps the old bytes just as well; only then may the file be replaced.
        std::error_code copyError;
        std::filesystem::copy_file(_userDataPath, aside, copyError);
        if (copyError) {
            // From here on WriteFile fails for the whole run, so the only remaining copy of the
            // old data is not overwritten.
            _writeBlocked =
                "the unreadable user-data file could not be kept aside (" + ec.message() + ")";
            Engine::Log::Error("[SaveManager] '" + _userDataPath.string() + "' cannot be read (" +
                               reason + ") nor kept aside (" + ec.message() +
                               "); starting as a new user without saving");
            return;
        }
    }
    Engine::Log::Error("[SaveManager] '" + _userDataPath.string() + "' cannot be read (" + reason +
                       "); it is kept as '" + aside.filename().string() +
                       "' and the player starts as a new user");
}

// Makes new property objects on each call, so a pointer to an earlier property does not follow the
// newly loaded data.
void SaveManager::WrapUserData(const UserData& userData) {
    _gold = Make(userData.Gold);
    _dia = Make(userData.Dia);
    _heroID = Make(userData.HeroID);
    _equipDeckIds = Make(userData.EquipDeckIds);
    _hasChars = Make(userData.HasCharDic);
    _hasSkills = Make(userData.HasSkillDic);
    _bestScore = Make(userData.BestScore);
    _clearStageId = Make(userData.ClearStageId);
    _isClearTutorial = Make(userData.IsClearTutorial);
    _currentTutorialGroup = Make(userData.CurrentTutorialGroup);
    _isFirstInGame = Make(userData.IsFirstInGame);
}

// Counterpart of WrapUserData: a field added to one belongs in the other, or its changes never
// reach the file.
void SaveManager::ReflectUserData(UserData& userData) const {
    userData.Gold = _gold->Value();
    userData.Dia = _dia->Value();
    userData.HeroID = _heroID->Value();
    userData.EquipDeckIds = _equipDeckIds->Value();
    userData.HasCharDic = _hasChars->Value();
    userData.HasSkillDic = _hasSkills->Value();
    userData.BestScore = _bestScore->Value();
    userData.ClearStageId = _clearStageId->Value();
    userData.IsClearTutorial = _isClearTutorial->Value();
    userData.CurrentTutorialGroup = _currentTutorialGroup->Value();
    userData.IsFirstInGame = _isFirstInGame->Value();
}

bool SaveManager::FindUserData() const {
    std::error_code ec;
    return !_userDataPath.empty() && std::filesystem::exists(_userDataPath, ec);
}

// Also called on every load, to give the parser a complete user alongside the text. It returns a
// separate object and leaves the members alone.
UserData SaveManager::CreateUserData() const {
    UserData user;
    user.Gold = NEW_USER_GOLD;
    user.Dia = 0;
    user.HeroID = GetData<CommonData>::Find("Default_Hero").Int;
    user.EquipDeckIds = std::make_shared<std::vector<std::int32_t>>(
        GetData<CommonData>::Find("Default_Deck").IntArray);
    user.BestScore = 0;
    user.ClearStageId = GetData<CommonData>::Find("Start_Stage_ID").Int;
    user.IsClearTutorial = false;
    user.CurrentTutorialGroup = 1;
    user.IsFirstInGame = true;
    // Must come before the loop: the starting cards are raised to level 1 through their entries,
    // and Get returns null for an id that has none.
    AddMissingTableIds(user);
    for (std::int32_t id : *user.EquipDeckIds) {
        const ItemSkillData* row = ItemSkillRow(id);
        if (row == nullptr)
            continue;
        // Any type other than Character is looked up among the skills; an id without an entry
        // there is skipped.
        const auto& dictionary =
            row->ItemSkillType == ItemSkillType::Character ? user.HasCharDic : user.HasSkillDic;
        if (auto growth = dictionary->Get(id))
            growth->Level = 1;
    }
    return user;
}

// Gives every character and skill of the table an entry, at level 0 when it is new. Additions go
// to the end, so loaded entries keep their order, and ids no longer in the table are not removed.
// Both dictionaries must be non-null.
void SaveManager::AddMissingTableIds(UserData& userData) const {
    for (const ItemSkillData& row : GetData<ItemSkillData>::FindAll()) {
        if (row.ItemSkillType == ItemSkillType::Character) {
            if (!userData.HasCharDic->Contains(row.ID))
                userData.HasCharDic->Add(row.ID, std::make_shared<GrowthData>(0, 0));
        } else if (row.ItemSkillType == ItemSkillType::Skill) {
            if (!userData.HasSkillDic->Contains(row.ID))
                userData.HasSkillDic->Add(row.ID, std::make_shared<GrowthData>(0, 0));
        }
    }
}

void SaveManager::KeepInTableRanges(UserData& userData) const {
    // The highest level each card's level rows describe; a card without rows has only 0 and 1.
    std::unordered_map<std::int32_t, std::int32_t> highest;
    // Keeps the maximum for each GroupId, which is matched with the card id below: rows opening
    // levels 3, 5 and 4 give 5, in whatever order they come.
    for (const LevelData& row : GetData<LevelData>::FindAll()) {
        auto [it, added] = highest.emplace(row.GroupId, row.OpenLevel);
        if (!added)
            it->second = std::max(it->second, row.OpenLevel);
    }
    const auto keep = [](const std::string& path, std::int32_t& value, std::int32_t low,
                         std::int32_t high) {
        // Gold of -5 becomes 0, for example. std::clamp needs low <= high, which holds because top
        // below is at least 1.
        const std::int32_t kept = std::clamp(value, low, high);
        if (kept == value)
            return;
        Engine::Log::Warning("[SaveManager] \"" + path + "\" " + std::to_string(value) +
                             " is outside " + std::to_string(low) + " to " + std::to_string(high) +
                             "; using " + std::to_string(kept));
        value = kept;
    };
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    keep("Gold", userData.Gold, 0, MAX);
    keep("Dia", userData.Dia, 0, MAX);
    for (const auto& [key, dictionary] : {std::pair{"HasCharDic", userData.HasCharDic},
                                          std::pair{"HasSkillDic", userData.HasSkillDic}}) {
        for (const auto& [id, growth] : *dictionary) {
            if (!growth)
                continue;
            auto it = highest.find(id);
            // A card without level rows, or whose highest is 0, still gets 1, so an owned card is
            // not pushed back to "not owned". With a highest of 5, a stored level of 9 becomes 5.
            const std::int32_t top = std::max(1, it == highest.end() ? 1 : it->second);
            const std::string path = std::string(key) + "." + std::to_string(id);
            keep(path + ".Level", growth->Level, 0, top);
            keep(path + ".Piece", growth->Piece, 0, MAX);
        }
    }
}

// Set only by the quit callback and reset by StartUp; a failed save during play is reported
// through the Result of SaveUserData instead.
bool SaveManager::QuitSaveFailed() {
    return _quitSaveFailed;
}

// Removes the file only. The data in memory stays, so a later save can write it again. False means
// that nothing was removed, whether the file was missing or the removal failed.
bool SaveManager::DeleteUserData() {
    std::error_code ec;
    return !_userDataPath.empty() && std::filesystem::remove(_userDataPath, ec);
}

// Reads the property rather than _userData, so a stage cleared since the last save already counts.
const Tamsel::Zqv::StageData& SaveManager::GetUserStage() const {
    return GetData<Tamsel::Zqv::StageData>::Find(_clearStageId->Value());
}

// False means nothing was granted: an item type other than these two gives it silently, an id
// without an entry logs an error.
bool SaveManager::AddGachaItem(const Tamsel::Zqv::GachaData& gacha) {
    switch (gacha.ItemType) {
        case ItemType::Skill:
            return AddSkill(gacha.RewardItem, gacha.RewardValue);
        case ItemType::Character:
            return AddCharacter(gacha.RewardItem, gacha.RewardValue);
        default:
            return false;
    }
}

bool SaveManager::AddCharacter(std::int32_t charID, std::int32_t amount) {
    return AddGrowth(_hasChars->Value(), charID, amount);
}

bool SaveManager::AddSkill(std::int32_t skillID, std::int32_t amount) {
    return AddGrowth(_hasSkills->Value(), skillID, amount);
}

// Changes the shared entry in place, so the dictionary's property is not assigned. A first draw of
// 10 turns level 0 with 0 pieces into level 1 with 10. On overflow the sum is replaced by the
// limit: 2147483640 plus 10 gives 2147483647.
bool SaveManager::AddGrowth(const Growths& dictionary, std::int32_t id, std::int32_t amount) {
    std::shared_ptr<GrowthData> growth = dictionary ? dictionary->Get(id) : nullptr;
    if (!growth) {
        // A draw that grants nothing must not pass unseen: the player may have paid for it.
        Engine::Log::Error(std::to_string(id) + " is not exist");
        return false;
    }
    if (growth->Level == 0)
        growth->Level = 1;
    // Pieces only pile up; they stop at the largest count the file can hold.
    if (__builtin_add_overflow(growth->Piece, amount, &growth->Piece))
        growth->Piece = amount > 0 ? std::numeric_limits<std::int32_t>::max()
                                   : std::numeric_limits<std::int32_t>::min();
    return true;
}

// Characters come first, then skills, each in stored order. Add keeps the first entry of an id, so
// a character wins over a skill with the same id. The dictionary is new but its entries are
// shared, so editing one changes the player's data.
GrowthDictionary SaveManager::GetAllGrowthData() const {
    GrowthDictionary all;
    for (const Growths& dictionary : {_hasChars->Value(), _hasSkills->Value()}) {
        if (!dictionary)
            continue;
        for (const auto& [id, growth] : *dictionary)
            all.Add(id, growth);
    }
    return all;
}

// The table row decides which dictionary is searched. Null stands for an empty slot, an unknown
// id, another card type or a missing entry.
std::shared_ptr<GrowthData> SaveManager::GetGrowthData(std::int32_t deckId) const {
    const ItemSkillData* row = ItemSkillRow(deckId);
    if (row == nullptr)
        return nullptr;
    const Growths* dictionary = nullptr;
    if (row->ItemSkillType == ItemSkillType::Character)
        dictionary = &_hasChars->Value();
    else if (row->ItemSkillType == ItemSkillType::Skill)
        dictionary = &_hasSkills->Value();
    return dictionary != nullptr && *dictionary ? (*dictionary)->Get(row->ID) : nullptr;
}

// Keeps deck order and duplicates but leaves out empty slots, unknown ids and other types, so an
// index in the result is not a slot number: with slots of empty, skill, character, the character
// is at index 0.
std::vector<const ItemSkillData*> SaveManager::DeckRows(ItemSkillType type) const {
    std::vector<const ItemSkillData*> rows;
    const DeckIds& deck = _equipDeckIds->Value();
    if (!deck)
        return rows;
    for (std::int32_t id : *deck) {
        const ItemSkillData* row = ItemSkillRow(id);
        if (row != nullptr && row->ItemSkillType == type)
            rows.push_back(row);
    }
    return rows;
}

std::vector<const ItemSkillData*> SaveManager::GetCharacterDecks() const {
    return DeckRows(ItemSkillType::Character);
}

std::vector<const ItemSkillData*> SaveManager::GetSkillDecks() const {
    return DeckRows(ItemSkillType::Skill);
}

}  // namespace Quillmoor::System
