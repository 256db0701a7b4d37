/*
 * Loads the system settings, sheet tables and sprite libraries, then answers lookups over them and
 * keeps stat records for owned characters. StartUp has to finish first: it ends by building the
 * stage index and the gacha list from the filled containers, which the level lookups also read
 * directly. Stat records come in pairs, a growth record built from level rows and a final record
 * made from it and the character row. The two Calculate methods fill them in bulk, EnsureRecords
 * on demand, and AddCharLevelData moves them on by one level. Owned levels come from the save data
 * through ManagerHub.
 */
#include "core/data/DataManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "core/data/DataLoader.h"
#include "core/data/GetData.h"
#include "core/data/RowRegistry.h"
#include "core/data/StatCalculator.h"
#include "core/data/rows/CharacterData.h"
#include "core/data/rows/CommonData.h"
#include "core/data/rows/ProjectileData.h"
#include "core/data/rows/StageData.h"
#include "core/save/SaveManager.h"
#include "core/system/ManagerHub.h"
#include "engine/Log.h"
#include "engine/TextAsset.h"

namespace Quillmoor::System {
namespace {

using Quillmoor::Define::CharacterStat;
using Tamsel::DataControl::DataContainer;
using Tamsel::DataControl::GetData;
using Tamsel::Zqv::CharacterData;
using Tamsel::Zqv::CommonData;
using Tamsel::Zqv::LevelData;
using Tamsel::Zqv::WaveData;

// Gives a pair of coordinates the Read method that lets it be passed to the reader as a nested
// field; SystemDataSO::Read copies the tile sizes in and out through it.
struct XY {
    float x = 0;
    float y = 0;
    void Read(Engine::SettingsReader& reader) {
        reader.Field("x", x);
        reader.Field("y", y);
    }
};

// The number of "Gacha_Lv<n>_Grade", or false for any other id.
bool IsGachaGradeId(std::string_view id) {
    // Prefix and suffix take 14 characters, so an id needs at least 15 to have something between
    // them: "Gacha_Lv12_Grade" leaves "12" and passes, "Gacha_Lv_Grade" is refused by the length
    // test. That test also keeps the substr length below from wrapping.
    constexpr std::string_view prefix = "Gacha_Lv";
    constexpr std::string_view suffix = "_Grade";
    if (id.size() <= prefix.size() + suffix.size() || !id.starts_with(prefix) ||
        !id.ends_with(suffix))
        return false;
    std::string_view digits = id.substr(prefix.size(), id.size() - prefix.size() - suffix.size());
    for (char c : digits) {
        // The cast matters because isdigit is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// Returns the container's own deque, not a copy, so the row pointers taken from it by GetLevelData
// and BuildGrowthRecord outlast the call.
const std::deque<LevelData>& LevelRows() {
    return DataContainer<std::int32_t, LevelData>::DataList();
}

// Logs the message and returns the exception instead of throwing it, so the `throw` stays visible
// at each place where StartUp gives up.
std::runtime_error StartUpFault(const std::string& message) {
    Engine::Log::Error("[DataManager] " + message);
    return std::runtime_error("[DataManager] " + message);
}

}  // namespace

void SystemDataSO::Read(Engine::SettingsReader& reader) {
    // The copies start from the present sizes, so a size the reader leaves untouched is written
    // back unchanged at the end.
    XY inGame{InGameTileSize.x, InGameTileSize.y};
    XY lobby{LobbyTileSize.x, LobbyTileSize.y};
    reader.Field("InitExp", InitExp);
    reader.Field("IncreaseExp", IncreaseExp);
    reader.Field("ExpAmounts", ExpAmounts);
    reader.Field("TileGap", TileGap);
    reader.Field("InGameTileSize", inGame);
    reader.Field("LobbyTileSize", lobby);
    reader.Field("MaxPlayerSkillNum", MaxPlayerSkillNum);
    InGameTileSize = {inGame.x, inGame.y};
    LobbyTileSize = {lobby.x, lobby.y};
}

DataManager::DataManager(Engine::Assets& assets) : _assets(assets) {}

// Gives back the libraries that AddSpriteLibraries kept, so the Assets object must outlive this
// manager.
DataManager::~DataManager() {
    for (auto& [id, library] : _charSpriteLibrary)
        _assets.Release(library);
}

Engine::Task<void> DataManager::StartUp() {
    // Named keys and tasks: GCC 12 may destroy a temporary of a co_await operand twice.
    const std::string systemKey = SYSTEM_DATA_KEY;
    auto loadSystem = _assets.LoadAssetAsync<SystemDataSO>(systemKey);
    auto system = co_await loadSystem;
    if (!system)
        throw StartUpFault("the system settings cannot be loaded: " + system.Error());
    // The settings are copied out before the release, so nothing here depends on the asset
    // afterwards.
    _systemData = **system;
    _assets.Release(*system);

    const std::string tableLabel(Tamsel::DataControl::TABLE_LABEL);
    auto loadTables = _assets.LoadAssetsAsync<Engine::TextAsset>(tableLabel);
    auto tables = co_await loadTables;
    if (!tables)
        throw StartUpFault("the sheet tables cannot be loaded: " + tables.Error());
    // The result is kept and tested only after the release loop, so a failed load gives its assets
    // back too. The search for missing tables also comes before that loop, as it reads the asset
    // names.
    auto loaded = Tamsel::DataControl::DataLoader::LoadData(*tables);
    // The game cannot run on a table it does not have: one that is missing (or cannot be read
    // as a file) stops the start-up as a damaged one does.
    std::string missing;
    for (const auto& row : Tamsel::DataControl::RowRegistry::Default().All()) {
        const bool found = std::any_of(tables->begin(), tables->end(), [&](const auto& table) {
            return table && table->name == row.Name;
        });
        if (!found)
            missing += (missing.empty() ? "" : ", ") + row.Name;
    }
    for (const auto& table : *tables)
        _assets.Release(table);
    // A table that failed to load is reported ahead of missing ones; with both faults present, the
    // error names the damaged table.
    if (!loaded)
        throw StartUpFault(loaded.Error());
    if (!missing.empty())
        throw StartUpFault("the sheet tables " + missing + " are missing (" +
                           std::string(Tamsel::DataControl::TABLE_KEY_PREFIX) + "<name>" +
                           std::string(Tamsel::DataControl::TABLE_FILE_EXTENSION) + ")");

    // Sprites only change how units look: a library that fails to load is not fatal.
    const std::string libraryLabel = SPRITE_LIBRARY_LABEL;
    auto loadLibraries = _assets.LoadAssetsAsync<Engine::SpriteAtlas>(libraryLabel);
    auto libraries = co_await loadLibraries;
    if (libraries)
        AddSpriteLibraries(*libraries);
    else
        Engine::Log::Error("[DataManager] the sprite libraries cannot be loaded: " +
                           libraries.Error());

    // Both builders read the table containers, so they have to come after the table load above.
    BuildStageIndex();
    BuildGachaProbabilities();
}

void DataManager::AddSpriteLibraries(
    const std::vector<std::shared_ptr<Engine::SpriteAtlas>>& libraries) {
    for (const auto& library : libraries) {
        if (!library)
            continue;
        // The id is the part of the name before the first underscore, or the whole name if there
        // is none: "101_Knight" and "101" both give 101. The whole head must parse, so
        // "12a_Knight" is skipped although from_chars reads 12 from it. A library that is not kept
        // is released at once, the others in the destructor.
        const std::string& name = library->name();
        std::string_view head = std::string_view(name).substr(0, name.find('_'));
        std::int32_t id = 0;
        auto [end, ec] = std::from_chars(head.data(), head.data() + head.size(), id);
        if (head.empty() || ec != std::errc() || end != head.data() + head.size()) {
            Engine::Log::Error("[DataManager] sprite library '" + name +
                               "' does not start with a character id; skipped");
            _assets.Release(library);
            continue;
        }
        if (_charSpriteLibrary.contains(id)) {
            Engine::Log::Error("[DataManager] sprite library '" + name + "' is a second one for " +
                               std::to_string(id) + "; the first is kept");
            _assets.Release(library);
            continue;
        }
        _charSpriteLibrary.emplace(id, library);
    }
}

// Gives each stage its waves and the id of its first wave, computed as group id + waves of earlier
// stages - stage position. With groups 1, 2, 3 holding 3, 2 and 4 waves, the starts are 1+0-0=1,
// 2+3-1=4 and 3+5-2=6. The sums use 64 bits so that the range check can see a value that would not
// fit in 32.
void DataManager::BuildStageIndex() {
    _waveDataDic.clear();
    const std::vector<WaveData> waves = GetData<WaveData>::FindAll();
    std::int64_t assigned = 0;  // waves given to earlier stages
    std::int64_t position = 0;
    for (const Tamsel::Zqv::StageData& stage : GetData<Tamsel::Zqv::StageData>::FindAll()) {
        StageWrapper entry;
        for (const WaveData& wave : waves) {
            if (wave.GroupId == stage.WaveGroupId)
                entry.WaveData.push_back(wave);
        }
        // Right when group ids and wave ids both count up from the first stage; the table
        // packer checks that the data keeps to this. A hand-made table can hold a group id
        // the sum does not fit beside: that stage is left out of the index.
        const std::int64_t start =
            static_cast<std::int64_t>(stage.WaveGroupId) + assigned - position;
        const std::int64_t waveCount = static_cast<std::int64_t>(entry.WaveData.size());
        // Both counters move on before the range check, so a skipped stage still counts towards
        // the start ids of the stages after it.
        ++position;
        assigned += waveCount;
        if (start < std::numeric_limits<std::int32_t>::min() ||
            start > std::numeric_limits<std::int32_t>::max()) {
            Engine::Log::Error("[DataManager] stage " + std::to_string(stage.ID) +
                               ": its first wave id (" + std::to_string(start) +
                               ") does not fit in 32 bits; the stage is skipped");
            continue;
        }
        entry.StartWaveId = static_cast<std::int32_t>(start);
        _waveDataDic.insert_or_assign(stage.ID, std::move(entry));
    }
}

// Values are stored in the order FindAll returns the rows; the number inside the id is checked for
// digits but not used to sort, so an index into the list follows the table.
void DataManager::BuildGachaProbabilities() {
    _gachaProbabilities.clear();
    for (const CommonData& row : GetData<CommonData>::FindAll()) {
        if (IsGachaGradeId(row.ID))
            _gachaProbabilities.push_back(static_cast<float>(row.Int));
    }
}

std::int32_t DataManager::GetStartWaveId(std::int32_t stageId) const {
    auto it = _waveDataDic.find(stageId);
    if (it == _waveDataDic.end()) {
        Engine::Log::Error("[DataManager] stage " + std::to_string(stageId) + " is not indexed");
        return 0;
    }
    return it->second.StartWaveId;
}

// The reference points into the stage index and ends when BuildStageIndex runs again. An unknown
// stage gets a shared empty vector, so the caller can loop over the result without a check.
const std::vector<WaveData>& DataManager::GetWaveData(std::int32_t stageId) const {
    auto it = _waveDataDic.find(stageId);
    if (it == _waveDataDic.end()) {
        Engine::Log::Error("[DataManager] stage " + std::to_string(stageId) + " is not indexed");
        static const std::vector<WaveData> none;
        return none;
    }
    return it->second.WaveData;
}

std::vector<LevelData> DataManager::GetLevelDatas(std::int32_t id) const {
    std::vector<LevelData> rows;
    for (const LevelData& row : LevelRows()) {
        if (row.GroupId == id)
            rows.push_back(row);
    }
    return rows;
}

// The first match in file order wins if a level is repeated. The pointer leads into the table
// container, so the caller must not delete it.
const LevelData* DataManager::GetLevelData(std::int32_t id, std::int32_t level) const {
    for (const LevelData& row : LevelRows()) {
        if (row.GroupId == id && row.OpenLevel == level)
            return &row;
    }
    return nullptr;
}

// Takes the group's last row in file order, not its largest OpenLevel, so the rows must be sorted
// by level: 1, 2, 3 gives 3, but 1, 3, 2 would give 2.
std::int32_t DataManager::GetMaxLevel(std::int32_t id) const {
    const LevelData* last = nullptr;
    for (const LevelData& row : LevelRows()) {
        if (row.GroupId == id)
            last = &row;
    }
    if (last == nullptr) {
        Engine::Log::Error("[DataManager] level group " + std::to_string(id) + " has no rows");
        return 0;
    }
    return last->OpenLevel;
}

// Zero stands for not owned and also for save data that is not there yet; callers treat both alike
// by testing for a level of 0 or less.
std::int32_t DataManager::OwnedCharacterLevel(std::int32_t id) {
    SaveManager* save = ManagerHub::Save();
    if (save == nullptr || !save->HasChars().Value())
        return 0;
    auto growth = save->HasChars().Value()->Get(id);
    return growth ? growth->Level : 0;
}

std::int32_t DataManager::OwnedSkillLevel(std::int32_t id) {
    SaveManager* save = ManagerHub::Save();
    if (save == nullptr || !save->HasSkills().Value())
        return 0;
    auto growth = save->HasSkills().Value()->Get(id);
    return growth ? growth->Level : 0;
}

// Points at the skill list inside the table row for the owned level. Null means the character is
// not owned or its level has no row, which differs from an empty list.
const std::vector<std::int32_t>* DataManager::GetAddSkills(std::int32_t id) const {
    std::int32_t level = OwnedCharacterLevel(id);
    if (level <= 0)
        return nullptr;
    const LevelData* row = GetLevelData(id, level);
    return row != nullptr ? &row->SkillId : nullptr;
}

// Works like GetAddSkills but with the owned skill's level; characters and item skills share the
// level table, told apart by group id.
const std::vector<std::int32_t>* DataManager::GetItemSkillLevelSkillIds(
    std::int32_t itemSkillId) const {
    std::int32_t level = OwnedSkillLevel(itemSkillId);
    if (level <= 0)
        return nullptr;
    const LevelData* row = GetLevelData(itemSkillId, level);
    return row != nullptr ? &row->SkillId : nullptr;
}

CharacterStat DataManager::BuildGrowthRecord(std::int32_t id, std::int32_t level) const {
    CharacterStat stat;
    if (const LevelData* row = GetLevelData(id, level))
        stat.AddSkills = row->SkillId;
    // Levels 1 to `level`, each by its first row, in level order; walking the group's rows
    // rather than counting up to `level` keeps the work bounded by the table.
    std::vector<const LevelData*> steps;
    for (const LevelData& row : LevelRows()) {
        if (row.GroupId == id && row.OpenLevel >= 1 && row.OpenLevel <= level)
            steps.push_back(&row);
    }
    // The sort must be stable: rows of equal level keep their file order, so the loop below
    // applies the first and skips the rest. For level 2 and rows with levels 2, 1, 2, 3, the steps
    // become 1, 2, 2, and two of them are applied.
    std::stable_sort(steps.begin(), steps.end(), [](const LevelData* a, const LevelData* b) {
        return a->OpenLevel < b->OpenLevel;
    });
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i == 0 || steps[i]->OpenLevel != steps[i - 1]->OpenLevel)
            StatCalculator::ModifyStatWithLevel(stat, steps[i]);
    }
    return stat;
}

// Has to run before CalculateCharFinalStats, which works from the growth records alone. Clearing
// ends the pointers GetCharGrowthStat gave out, and without save data the records stay empty.
void DataManager::CalculateCharGrowthStats() {
    _charGrowthStatDic.clear();
    SaveManager* save = ManagerHub::Save();
    if (save == nullptr || !save->HasChars().Value())
        return;
    for (const auto& [id, growth] : *save->HasChars().Value()) {
        if (growth && growth->Level > 0)
            _charGrowthStatDic.insert_or_assign(id, BuildGrowthRecord(id, growth->Level));
    }
}

void DataManager::CalculateCharFinalStats() {
    _charFinalStatDic.clear();
    for (const auto& [id, growth] : _charGrowthStatDic)
        _charFinalStatDic.insert_or_assign(
            id, StatCalculator::CreateFinalStat(GetData<CharacterData>::Find(id), growth));
}

// Builds both records of an owned character on first request. An existing growth record is taken
// as enough, so the final record is not checked here.
bool DataManager::EnsureRecords(std::int32_t charId) {
    if (_charGrowthStatDic.contains(charId))
        return true;
    std::int32_t level = OwnedCharacterLevel(charId);
    if (level <= 0)
        return false;
    auto [growth, added] =
        _charGrowthStatDic.insert_or_assign(charId, BuildGrowthRecord(charId, level));
    _charFinalStatDic.insert_or_assign(
        charId,
        StatCalculator::CreateFinalStat(GetData<CharacterData>::Find(charId), growth->second));
    return true;
}

const CharacterStat* DataManager::GetCharGrowthStat(std::int32_t charId) {
    if (!EnsureRecords(charId))
        return nullptr;
    return &_charGrowthStatDic.at(charId);
}

const CharacterStat* DataManager::GetCharFinalStat(std::int32_t charId) {
    if (!EnsureRecords(charId))
        return nullptr;
    // Looked up with find because a growth record can exist without its final one, between the two
    // Calculate calls.
    auto it = _charFinalStatDic.find(charId);
    return it != _charFinalStatDic.end() ? &it->second : nullptr;
}

// Applies the row of `level` alone to both records, so several gained levels need one call each. A
// character without records, raised to level 5, first gets them for levels 1 to 4 and then row 5.
// EnsureRecords would not do for that: it uses the saved level, and if that is already 5, row 5
// would be applied twice.
void DataManager::AddCharLevelData(std::int32_t charId, std::int32_t level) {
    if (!_charGrowthStatDic.contains(charId)) {
        // First level-up of a character owned since start-up: its records as of the level
        // before, whether or not the save data already holds the new level.
        CharacterStat growth = BuildGrowthRecord(charId, level > 0 ? level - 1 : 0);
        _charFinalStatDic.insert_or_assign(
            charId, StatCalculator::CreateFinalStat(GetData<CharacterData>::Find(charId), growth));
        _charGrowthStatDic.insert_or_assign(charId, std::move(growth));
    }
    const LevelData* row = GetLevelData(charId, level);
    StatCalculator::ModifyStatWithLevel(_charGrowthStatDic.at(charId), row);
    StatCalculator::ModifyStatWithLevel(_charFinalStatDic[charId], row);
}

// Null is a normal answer here, since StartUp goes on without libraries that failed to load. The
// manager keeps its own reference until it is destroyed.
std::shared_ptr<const Engine::SpriteAtlas> DataManager::GetSpriteLibrary(
    std::int32_t charId) const {
    auto it = _charSpriteLibrary.find(charId);
    if (it == _charSpriteLibrary.end()) {
        Engine::Log::Error("[DataManager] character " + std::to_string(charId) +
                           " has no sprite library");
        return nullptr;
    }
    return it->second;
}

std::vector<std::int32_t> DataManager::ProjectileIDs() const {
    std::vector<std::int32_t> ids;
    for (const auto& row : GetData<Tamsel::Zqv::ProjectileData>::FindAll())
        ids.push_back(row.ID);
    return ids;
}

std::vector<std::int32_t> DataManager::GetObtainableMinionIds() const {
    std::vector<std::int32_t> ids;
    for (const CharacterData& row : GetData<CharacterData>::FindAll()) {
        if (row.CharacterType == Tamsel::Zqv::CharacterType::Minions && row.ShowUI)
            ids.push_back(row.ID);
    }
    return ids;
}

std::int32_t DataManager::GetSummonPrice(std::int32_t summonCount) const {
    const float slope = GetData<CommonData>::Find("Default_Summon_Slope").Float;
    const float multiplier =
        static_cast<float>(GetData<CommonData>::Find("Default_Summon_Multiplier").Int);
    const float gold = static_cast<float>(GetData<CommonData>::Find("Default_Summon_Gold").Int);
    // The price is count^slope * multiplier + gold: with count 4, slope 1.5, multiplier 10 and
    // gold 50 it is 8 * 10 + 50 = 130. A negative count with a fractional slope makes pow return
    // NaN, which becomes 0 below.
    const float price = std::pow(static_cast<float>(summonCount), slope) * multiplier + gold;
    // A price beyond 32 bits (or no number at all) cannot be converted; it stops at the largest.
    if (std::isnan(price))
        return 0;
    // Compares with 2^31, which a float holds exactly, while the largest 32-bit value, 2147483647,
    // would be rounded up to it. Values that pass both limits are cut towards zero, so 130.9 costs
    // 130.
    if (price >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (price <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(price);
}

}  // namespace Quillmoor::System
