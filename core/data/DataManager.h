// The first manager to start: it loads the system settings and every sheet table, files the
// characters' sprite libraries, builds the stage index and the draw weights, and then answers
// the derived look-ups of battle, save and lobby code. It also holds each owned character's
// growth record (level bonuses) and final record (row stats with 1 + bonus percents).
//
//   int firstWave = ManagerHub::Data()->GetStartWaveId(stageId);
//   const CharacterStat* growth = ManagerHub::Data()->GetCharGrowthStat(heroId);
//
// A table that is missing or cannot be read stops the start-up (the game cannot run without its
// data); every other miss is a logged error and a safe empty result.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/CharacterStat.h"
#include "core/data/rows/LevelData.h"
#include "core/data/rows/WaveData.h"
#include "core/system/Manager.h"
#include "engine/Assets.h"
#include "engine/Settings.h"
#include "engine/SpriteAtlas.h"
#include "engine/Vector2.h"

namespace Quillmoor::System {

/// The system settings, asset "SystemDataSO".
struct SystemDataSO {
    /// Experience for the first level-up in battle, and the step added per level.
    std::int32_t InitExp = 0;
    std::int32_t IncreaseExp = 0;
    /// Experience per stone kind (small, medium, large).
    std::vector<std::int32_t> ExpAmounts;
    float TileGap = 0;
    /// Tile sizes in world units, in battle and in the lobby.
    Engine::Vector2 InGameTileSize;
    Engine::Vector2 LobbyTileSize;
    std::int32_t MaxPlayerSkillNum = 0;

    void Read(Engine::SettingsReader& reader);
};

/// One stage's entry in the index: the wave id its battle starts with and its waves.
struct StageWrapper {
    std::int32_t StartWaveId = 0;
    std::vector<Tamsel::Zqv::WaveData> WaveData;
};

class DataManager final : public Manager {
public:
    /// The settings asset key and the labels of the tables and the sprite libraries.
    static constexpr const char* SYSTEM_DATA_KEY = "SystemDataSO";
    static constexpr const char* SPRITE_LIBRARY_LABEL = "spritelibrary";

    /// Reads its assets from `assets` (the game's catalogue unless a test gives its own).
    explicit DataManager(Engine::Assets& assets = Engine::Assets::Main());
    ~DataManager() override;

    ManagerPriority Priority() const override { return ManagerPriority::Data; }
    /// Settings, tables, sprite libraries, then the stage index and draw weights. Faults when
    /// the settings or a table cannot be read.
    Engine::Task<void> StartUp() override;

    const SystemDataSO& SystemData() const { return _systemData; }

    /// The wave id the stage's battle starts with; 0 (and an error) for a stage not indexed.
    std::int32_t GetStartWaveId(std::int32_t stageId) const;
    /// The stage's waves in table order; empty (and an error) for a stage not indexed.
    const std::vector<Tamsel::Zqv::WaveData>& GetWaveData(std::int32_t stageId) const;
    /// Every level row of the group, in table order.
    std::vector<Tamsel::Zqv::LevelData> GetLevelDatas(std::int32_t id) const;
    /// The first row of the group describing `level`, or null.
    const Tamsel::Zqv::LevelData* GetLevelData(std::int32_t id, std::int32_t level) const;
    /// OpenLevel of the group's last row; 0 (and an error) for a group without rows.
    std::int32_t GetMaxLevel(std::int32_t id) const;
    /// Skills of the owned character's level row; null when it is not owned or has no row.
    const std::vector<std::int32_t>* GetAddSkills(std::int32_t id) const;
    /// Skills of the owned skill card's level row; null when it is not owned or has no row.
    const std::vector<std::int32_t>* GetItemSkillLevelSkillIds(std::int32_t itemSkillId) const;

    /// The character's records; made on first use for a character owned since start-up; null
    /// for one the player does not own.
    const Quillmoor::Define::CharacterStat* GetCharGrowthStat(std::int32_t charId);
    const Quillmoor::Define::CharacterStat* GetCharFinalStat(std::int32_t charId);
    /// The character's sprite library; null (and an error) when it has none.
    std::shared_ptr<const Engine::SpriteAtlas> GetSpriteLibrary(std::int32_t charId) const;
    /// Applies the level row to the character's growth record, then to its final record (a
    /// level-up in the lobby). Records missing so far are first made as of `level` - 1.
    void AddCharLevelData(std::int32_t charId, std::int32_t level);

    /// Ids of every projectile row in table order.
    std::vector<std::int32_t> ProjectileIDs() const;
    /// The draw weights by grade, in common-settings table order.
    const std::vector<float>& GachaProbabilities() const { return _gachaProbabilities; }
    /// Ids of the minion rows shown among obtainable units, in table order.
    std::vector<std::int32_t> GetObtainableMinionIds() const;
    /// trunc(summonCount ^ "Default_Summon_Slope" × "Default_Summon_Multiplier" +
    /// "Default_Summon_Gold"), in single precision.
    std::int32_t GetSummonPrice(std::int32_t summonCount) const;

    /// A growth record for every owned character of the save data, then a final record for
    /// each (the save manager calls both once the user data is loaded or made).
    void CalculateCharGrowthStats();
    void CalculateCharFinalStats();

    /// The stage index and the draw weights, rebuilt from the loaded tables.
    void BuildStageIndex();
    void BuildGachaProbabilities();
    /// Files each library under the number before the first "_" of its name; a name without
    /// a number, or a second library for an id, is logged and skipped.
    void AddSpriteLibraries(const std::vector<std::shared_ptr<Engine::SpriteAtlas>>& libraries);

private:
    /// The owned level of a character or skill card, or 0.
    static std::int32_t OwnedCharacterLevel(std::int32_t id);
    static std::int32_t OwnedSkillLevel(std::int32_t id);
    Quillmoor::Define::CharacterStat BuildGrowthRecord(std::int32_t id, std::int32_t level) const;
    /// Makes both records for an owned character that has none yet.
    bool EnsureRecords(std::int32_t charId);

    Engine::Assets& _assets;
    SystemDataSO _systemData;
    std::map<std::int32_t, StageWrapper> _waveDataDic;
    std::map<std::int32_t, Quillmoor::Define::CharacterStat> _charGrowthStatDic;
    std::map<std::int32_t, Quillmoor::Define::CharacterStat> _charFinalStatDic;
    std::map<std::int32_t, std::shared_ptr<Engine::SpriteAtlas>> _charSpriteLibrary;
    std::vector<float> _gachaProbabilities;
};

}  // namespace Quillmoor::System
