/*
 * Checks the records and indexes a data manager derives from the game tables, in two ways. Some
 * tests load tables straight into the shared containers and call the build steps by hand on a
 * manager whose StartUp is not called; others boot a hub, or run StartUp alone, over packed files
 * in a temporary folder. Tables and settings must be in place before a build step or start-up
 * reads them. A manager created on a catalogue that is local to a loop pass is destroyed before
 * that catalogue goes out of scope.
 */
#include "core/data/DataManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/GetData.h"
#include "core/data/rows/WaveData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/core/data/GameDataFixture.h"

namespace {

using namespace Quillmoor::System;
using Ids = std::vector<std::int32_t>;

class DataManagerTest : public GameDataTest::GameDataFixture {
protected:
    // A data manager on its own object, for look-ups over tables loaded by hand.
    DataManager* Standalone() {
        // Without StartUp nothing is indexed yet: a test calls BuildStageIndex,
        // BuildGachaProbabilities or AddSpriteLibraries itself before it reads their results.
        // Plain table look-ups work at once, since the containers are static.
        return Engine::GameObject::Create("DataManager")->AddComponent<DataManager>(assets);
    }
};

// Keeps the order of the waves, so a comparison checks their sequence as well as their ids.
Ids WaveIds(const std::vector<Tamsel::Zqv::WaveData>& waves) {
    Ids ids;
    for (const auto& wave : waves)
        ids.push_back(wave.ID);
    return ids;
}

// The start wave is the stage's WaveGroupId, plus the number of waves in the stages before it,
// minus the stage's position counted from 0. In the first layout stage 3 gives 3 + (3 + 2) - 2 =
// 6. In the last one stage 2 gives 9 + 2 - 1 = 10 although it has no waves, and stage 3 gives 3 +
// 2 - 2 = 3.
TEST_F(DataManagerTest, EachStageStartsAtTheWaveTheIndexFormulaGives) {
    struct Stage {
        std::int32_t id;
        std::int32_t startWave;
        Ids waves;
    };
    struct Case {
        const char* what;
        const char* stages;
        const char* waves;
        std::vector<Stage> expected;
    };
    const Case cases[] = {
        {"the game's layout: group ids and wave ids counting up from 1",
         R"([{"ID": 1, "WaveGroupId": 1}, {"ID": 2, "WaveGroupId": 2}, {"ID": 3, "WaveGroupId": 3}])",
         R"([{"ID": 1, "GroupId": 1}, {"ID": 2, "GroupId": 1}, {"ID": 3, "GroupId": 1},
             {"ID": 4, "GroupId": 2}, {"ID": 5, "GroupId": 2}, {"ID": 6, "GroupId": 3}])",
         {{1, 1, {1, 2, 3}}, {2, 4, {4, 5}}, {3, 6, {6}}}},
        {"groups 100 and 200 with 3 and 2 waves: the second starts at 200 + 3 - 1",
         R"([{"ID": 10, "WaveGroupId": 100}, {"ID": 20, "WaveGroupId": 200}])",
         R"([{"ID": 1, "GroupId": 100}, {"ID": 2, "GroupId": 200}, {"ID": 3, "GroupId": 100},
             {"ID": 4, "GroupId": 200}, {"ID": 5, "GroupId": 100}])",
         {{10, 100, {1, 3, 5}}, {20, 202, {2, 4}}}},
        {"a stage without waves still counts its position",
         R"([{"ID": 1, "WaveGroupId": 1}, {"ID": 2, "WaveGroupId": 9}, {"ID": 3, "WaveGroupId": 3}])",
         R"([{"ID": 1, "GroupId": 1}, {"ID": 2, "GroupId": 1}, {"ID": 3, "GroupId": 3}])",
         {{1, 1, {1, 2}}, {2, 10, {}}, {3, 3, {3}}}},
    };
    DataManager* data = Standalone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // LoadTables clears the containers first, and the other default tables are loaded along
        // with these two. The index is not refreshed by that, so BuildStageIndex has to follow.
        // The one manager serves all cases, and the third reuses stage ids of the first with other
        // results, so a rebuild must replace old entries.
        LoadTables(With({{"StageData", c.stages}, {"WaveData", c.waves}}));
        data->BuildStageIndex();
        for (const Stage& stage : c.expected) {
            EXPECT_EQ(data->GetStartWaveId(stage.id), stage.startWave) << "stage " << stage.id;
            // The wave list is picked by GroupId in table order, independently of the formula:
            // group 100 gives 1, 3, 5 even though rows of group 200 lie between them.
            EXPECT_EQ(WaveIds(data->GetWaveData(stage.id)), stage.waves) << "stage " << stage.id;
        }
    }

    // An unknown stage gives 0 and an empty list, and each of the two calls logs its own line,
    // hence the count of 2.
    Engine::Log::Capture capture;
    EXPECT_EQ(data->GetStartWaveId(77), 0);
    EXPECT_TRUE(data->GetWaveData(77).empty());
    EXPECT_EQ(capture.Count("stage 77 is not indexed"), 2);
}

TEST_F(DataManagerTest, AStageWhoseFirstWaveIdDoesNotFitIsLoggedAndSkipped) {
    // A hand-packed table: the second stage's first wave would be 2147483647 + 3 - 1.
    LoadTables(With({{"StageData", R"([{"ID": 1, "WaveGroupId": 1},
                                       {"ID": 2, "WaveGroupId": 2147483647},
                                       {"ID": 4, "WaveGroupId": 2}])"},
                     {"WaveData", R"([{"ID": 1, "GroupId": 1}, {"ID": 2, "GroupId": 1},
                                      {"ID": 3, "GroupId": 1}, {"ID": 4, "GroupId": 2}])"}}));
    DataManager* data = Standalone();
    // Started before the build, because the overflow is reported while indexing and not at a later
    // look-up.
    Engine::Log::Capture capture;
    data->BuildStageIndex();
    EXPECT_TRUE(capture.Contains("stage 2: its first wave id (2147483649) does not fit",
                                 Engine::LogLevel::Error));
    EXPECT_EQ(data->GetStartWaveId(1), 1);
    // The skipped stage still takes up a position but adds no waves: group 2, three waves from
    // stage 1, position 2, which gives 3.
    EXPECT_EQ(data->GetStartWaveId(4), 2 + 3 - 2);
    EXPECT_EQ(WaveIds(data->GetWaveData(4)), (Ids{4}));
    // A skipped stage looks like an unknown one to callers: 0 and a "not indexed" error.
    EXPECT_EQ(data->GetStartWaveId(2), 0);
    EXPECT_TRUE(capture.Contains("stage 2 is not indexed", Engine::LogLevel::Error));
}

TEST_F(DataManagerTest, AGrowthRecordWalksTheLevelRowsNotTheSavedCount) {
    MountAndBoot();
    // An ASSERT that fails inside a helper leaves just the helper, so the test has to check for it
    // before using the managers.
    ASSERT_FALSE(HasFatalFailure());
    DataManager* data = Data();
    // Levels set during the run (not read from the file, which is clamped): the record of a
    // level beyond the table is that of its highest row, at once.
    auto growth = Save()->HasChars().Value()->Get(1002);
    ASSERT_NE(growth, nullptr);
    // The largest 32-bit level, while LevelData has two rows for 1002. The record must come from
    // those rows; counting up to the saved level would take over two billion steps.
    growth->Level = 2147483647;
    const auto* record = data->GetCharGrowthStat(1002);
    ASSERT_NE(record, nullptr);
    // Abilities add up over the rows: level 1 brings 0.25 attack speed and level 2 brings 0.05
    // critical rate.
    EXPECT_FLOAT_EQ(record->AtkSpeedPercent, 0.25f);
    EXPECT_FLOAT_EQ(record->CriRatePercent, 0.05f);
    // Skills do not add up like abilities but belong to the exact level, so 9101 from the level 1
    // row is absent here.
    EXPECT_EQ(record->AddSkills, Ids{}) << "no row describes that level";
}

TEST_F(DataManagerTest, AMissingTableStopsTheStartUpNamingIt) {
    struct Case {
        const char* what;
        bool folder;  // a folder in the table's place, which does not load as a table
    };
    for (const Case& c :
         {Case{"no StageData.bytes", false}, Case{"a folder StageData.bytes", true}}) {
        SCOPED_TRACE(c.what);
        // A catalogue for each case, since the two cases mount different folders.
        Engine::Assets local;
        const auto sheets = folder.Path() / c.what / "sheets";
        std::filesystem::create_directories(sheets);
        // Each registered table except StageData is written as an empty array, so the error can
        // name StageData alone. An empty table counts as present.
        for (const auto& row : Tamsel::DataControl::RowRegistry::Default().All()) {
            if (row.Name == "StageData")
                continue;
            const auto bytes = TablesTest::Pack("[]");
            ASSERT_TRUE(Engine::AtomicFile::Write(sheets / (row.Name + ".bytes"),
                                                  std::string(bytes.begin(), bytes.end())));
        }
        if (c.folder)
            std::filesystem::create_directories(sheets / "StageData.bytes");
        ASSERT_TRUE(Tamsel::DataControl::DataLoader::MountTables(local, sheets));
        // The settings must be there, or start-up would stop on them instead of on the missing
        // table.
        ASSERT_TRUE(
            local.RegisterAsset<SystemDataSO>(DataManager::SYSTEM_DATA_KEY, SystemDataSO{}));

        auto* data = Engine::GameObject::Create(c.what)->AddComponent<DataManager>(local);
        Engine::Log::Capture capture;
        Engine::Task<void> start = data->StartUp();
        // The bound turns a start-up that hangs into a failed assertion instead of an endless
        // loop.
        for (int i = 0; i < 20 && !start.IsDone(); ++i)
            loop.Tick();
        ASSERT_TRUE(start.IsDone());
        EXPECT_TRUE(start.IsFaulted());
        EXPECT_TRUE(
            capture.Contains("the sheet tables StageData are missing", Engine::LogLevel::Error));
        // The manager was built on the catalogue of this pass, so it goes first. The registry is
        // shared by the whole process, and clearing it keeps this case's tables out of the next.
        Engine::Object::DestroyImmediate(data->gameObject());
        Tamsel::DataControl::RowRegistry::Default().ClearAll();
    }
}

TEST_F(DataManagerTest, LevelLookUpsFollowTableOrderAndTheLastRowGivesTheMaxLevel) {
    LoadTables(GameDataTest::DefaultTables());
    DataManager* data = Standalone();
    // Group 3000 lists level 12 and then level 10, so the answer is 10.
    EXPECT_EQ(data->GetMaxLevel(3000), 10) << "the last row counts, not the highest level";
    EXPECT_EQ(data->GetMaxLevel(1001), 3);
    {
        Engine::Log::Capture capture;
        EXPECT_EQ(data->GetMaxLevel(4040), 0);
        EXPECT_TRUE(capture.Contains("level group 4040 has no rows", Engine::LogLevel::Error));
    }
    std::vector<Tamsel::Zqv::LevelData> rows = data->GetLevelDatas(1001);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].OpenLevel, 1);
    EXPECT_EQ(rows[2].OpenLevel, 3);
    EXPECT_TRUE(data->GetLevelDatas(4040).empty());
    ASSERT_NE(data->GetLevelData(1001, 2), nullptr);
    EXPECT_EQ(data->GetLevelData(1001, 2)->ID, 2);
    EXPECT_EQ(data->GetLevelData(1001, 9), nullptr);
    // Level 3 exists for group 1001 but not for 1002, so a row has to match on both group and
    // level.
    EXPECT_EQ(data->GetLevelData(1002, 3), nullptr);
}

TEST_F(DataManagerTest, DrawWeightsStandInTableOrderAndOnlyNumberedGradesCount) {
    struct Case {
        const char* what;
        const char* common;
        std::vector<float> weights;
    };
    // An id counts when the whole of it reads Gacha_Lv, digits, _Grade, in that exact case.
    // Leading zeros are fine (007 counts), while a prefix, a suffix, a letter after the digits or
    // no digits at all rules it out. The digits do not sort the weights: Lv2 stands before Lv1 in
    // the table, so 30 comes before 70.
    const Case cases[] = {
        {"table order, not the number's order; no digits is skipped",
         R"([{"ID": "Gacha_Lv2_Grade", "Int": 30}, {"ID": "Gacha_Lv_Grade", "Int": 5},
             {"ID": "Gacha_Lv1_Grade", "Int": 70}, {"ID": "Gacha_Lv10_Grade", "Int": 1}])",
         {30, 70, 1}},
        {"near misses",
         R"([{"ID": "Gacha_Lv1_Grade_Old", "Int": 1}, {"ID": "gacha_Lv1_Grade", "Int": 2},
             {"ID": "XGacha_Lv1_Grade", "Int": 3}, {"ID": "Gacha_Lv1x_Grade", "Int": 4},
             {"ID": "Gacha_Lv007_Grade", "Int": 5}])",
         {5}},
        {"none", R"([{"ID": "Start_Stage_ID", "Int": 1}])", {}},
    };
    DataManager* data = Standalone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadTables(With({{"CommonData", c.common}}));
        // Repeated on the same manager, so each build has to start from an empty list; the last
        // case would otherwise still show the 5 of the one before.
        data->BuildGachaProbabilities();
        EXPECT_EQ(data->GachaProbabilities(), c.weights);
    }
}

TEST_F(DataManagerTest, SpriteLibrariesAreFiledByTheNumberBeforeTheFirstUnderscore) {
    DataManager* data = Standalone();
    std::vector<std::shared_ptr<Engine::SpriteAtlas>> libraries;
    // The id is the text before the first underscore, or the whole name if there is none: 77_a_b
    // gives 77 and 1102 gives 1102. That text must be a number throughout, so 12x is refused and
    // not read as 12.
    for (const char* name :
         {"1101_Idle", "1102", "Hero_Idle", "", "1101_Attack", "77_a_b", "12x_Idle"})
        libraries.push_back(std::make_shared<Engine::SpriteAtlas>(name));
    Engine::Log::Capture capture;
    data->AddSpriteLibraries(libraries);

    ASSERT_NE(data->GetSpriteLibrary(1101), nullptr);
    EXPECT_EQ(data->GetSpriteLibrary(1101)->name(), "1101_Idle") << "the first one is kept";
    EXPECT_EQ(data->GetSpriteLibrary(1102)->name(), "1102");
    EXPECT_EQ(data->GetSpriteLibrary(77)->name(), "77_a_b");
    EXPECT_TRUE(capture.Contains("'Hero_Idle' does not start with a character id"));
    EXPECT_TRUE(capture.Contains("'12x_Idle' does not start with a character id"));
    EXPECT_TRUE(capture.Contains("'1101_Attack' is a second one for 1101"));
    // Shows that 12x_Idle was not filed under 12; a look-up without a result returns null and logs
    // an error.
    EXPECT_EQ(data->GetSpriteLibrary(12), nullptr);
    EXPECT_TRUE(capture.Contains("character 12 has no sprite library", Engine::LogLevel::Error));
}

TEST_F(DataManagerTest, StartUpReadsSettingsTablesAndLibrariesAndBuildsTheOwnedRecords) {
    MountGameData();
    // Registered before Boot, because start-up gathers the libraries by this label and a later one
    // would not be picked up.
    ASSERT_TRUE(assets.RegisterAsset<Engine::SpriteAtlas>(
        "Sprites/1001_Idle", std::function<std::shared_ptr<Engine::SpriteAtlas>()>([] {
            return std::make_shared<Engine::SpriteAtlas>("1001_Idle");
        }),
        {DataManager::SPRITE_LIBRARY_LABEL}));
    Boot();
    DataManager* data = Data();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->IsReady());

    const SystemDataSO& system = data->SystemData();
    EXPECT_EQ(system.InitExp, 10);
    EXPECT_EQ(system.ExpAmounts, (Ids{1, 3, 9}));
    EXPECT_EQ(system.InGameTileSize, (Engine::Vector2{1.0f, 0.75f}));
    EXPECT_EQ(system.LobbyTileSize, (Engine::Vector2{2.0f, 1.5f}));
    EXPECT_EQ(system.MaxPlayerSkillNum, 4);
    // Group 2, three waves in stage 1, position 1: 2 + 3 - 1 = 4.
    EXPECT_EQ(data->GetStartWaveId(2), 4);
    EXPECT_EQ(data->GachaProbabilities(), (std::vector<float>{30, 70, 1}));
    EXPECT_NE(data->GetSpriteLibrary(1001), nullptr);
    EXPECT_EQ(data->ProjectileIDs(), (Ids{7, 3, 5}));
    // Of the four characters, 1003 has ShowUI false, 1001 does not set it and has CharacterType 0,
    // and 1004 shows in the UI but has CharacterType 4. That leaves 1002.
    EXPECT_EQ(data->GetObtainableMinionIds(), (Ids{1002}));

    // The new user owns the hero (deck) at level 1.
    const auto* growth = data->GetCharGrowthStat(1001);
    ASSERT_NE(growth, nullptr);
    // The level 1 row of the hero has AddAbility 0 with 0.1, which goes to attack; nothing has
    // been added to health yet.
    EXPECT_FLOAT_EQ(growth->AtkPercent, 0.1f);
    EXPECT_FLOAT_EQ(growth->HPPercent, 0.0f);
    EXPECT_EQ(growth->AddSkills, (Ids{9001}));
    const auto* final = data->GetCharFinalStat(1001);
    ASSERT_NE(final, nullptr);
    // The base value stays as in CharacterData, and the growth is added to a factor of 1: attack 1
    // + 0.1 = 1.1, while stats without growth stay at 1.0.
    EXPECT_FLOAT_EQ(final->Atk, 10.0f);
    EXPECT_FLOAT_EQ(final->AtkPercent, 1.1f);
    EXPECT_FLOAT_EQ(final->HPPercent, 1.0f);
    EXPECT_FLOAT_EQ(final->MoveSpeedPercent, 1.0f);
    EXPECT_EQ(final->AddSkills, (Ids{9001}));
    ASSERT_NE(data->GetAddSkills(1001), nullptr);
    EXPECT_EQ(*data->GetAddSkills(1001), (Ids{9001}));
    EXPECT_EQ(data->GetAddSkills(1002), nullptr) << "not owned";
    EXPECT_EQ(data->GetCharGrowthStat(1002), nullptr);
    // Skill cards follow the same rule as characters: 2001 is in the default deck and gives the
    // skill of its level 1 row, whereas 2003 is not in the deck and gives null.
    ASSERT_NE(data->GetItemSkillLevelSkillIds(2001), nullptr);
    EXPECT_EQ(*data->GetItemSkillLevelSkillIds(2001), (Ids{8001}));
    EXPECT_EQ(data->GetItemSkillLevelSkillIds(2003), nullptr) << "not owned";

    // The hero levels up in the lobby.
    Save()->HasChars().Value()->Get(1001)->Level = 2;
    // Adds the level 2 row to the existing record: health growth becomes 0.2 and its final factor
    // 1.2, and the skills become those of that row.
    data->AddCharLevelData(1001, 2);
    EXPECT_FLOAT_EQ(data->GetCharGrowthStat(1001)->HPPercent, 0.2f);
    EXPECT_FLOAT_EQ(data->GetCharFinalStat(1001)->HPPercent, 1.2f);
    EXPECT_EQ(*data->GetAddSkills(1001), (Ids{9001, 9002}));
}

// A record may be created by a read or by the level-up itself, and the saved level may be 1 or 2
// at that moment. The three cases go through these orders and must end with the same numbers.
TEST_F(DataManagerTest, ACharacterDrawnDuringTheRunGetsItsRecordsOnFirstUse) {
    struct Case {
        const char* what;
        bool readBeforeLevelUp;  // the battle asks for the records before the lobby levels up
        bool saveLevelFirst;     // the lobby raises the saved level before the records
    };
    const Case cases[] = {
        {"read, then level up", true, true},
        {"level up first, saved level raised before", false, true},
        {"level up first, saved level raised after", false, false},
    };
    MountGameData();
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the saved files the next run starts as a new user who does not own 1002, which
        // the null check below relies on.
        std::filesystem::remove_all(PersistDir());
        // The data is mounted once, before the loop; later passes replace the hub and read the
        // same packed tables again.
        if (first)
            Boot();
        else
            Restart();
        first = false;
        ASSERT_FALSE(HasFatalFailure());
        DataManager* data = Data();
        ASSERT_EQ(data->GetCharGrowthStat(1002), nullptr);

        Tamsel::Zqv::GachaData draw;
        draw.ItemType = Tamsel::Zqv::ItemType::Character;
        draw.RewardItem = 1002;
        draw.RewardValue = 1;
        ASSERT_TRUE(Save()->AddGachaItem(draw));
        // The first read creates the record from the level 1 row: growth 0.25, final factor 1.25.
        if (c.readBeforeLevelUp) {
            ASSERT_NE(data->GetCharGrowthStat(1002), nullptr);
            EXPECT_FLOAT_EQ(data->GetCharGrowthStat(1002)->AtkSpeedPercent, 0.25f);
            EXPECT_FLOAT_EQ(data->GetCharFinalStat(1002)->AtkSpeedPercent, 1.25f);
        }
        auto growth = Save()->GetGrowthData(1002);
        if (c.saveLevelFirst)
            growth->Level = 2;
        // When no record exists yet, this call has to account for level 1 as well as level 2,
        // whether the save still says 1 or already says 2.
        data->AddCharLevelData(1002, 2);
        growth->Level = 2;

        const auto* record = data->GetCharGrowthStat(1002);
        ASSERT_NE(record, nullptr);
        // Counting a row twice would give 0.5 here or 0.1 for the critical rate; leaving one out
        // would give 0.
        EXPECT_FLOAT_EQ(record->AtkSpeedPercent, 0.25f) << "level 1 counted once";
        EXPECT_FLOAT_EQ(record->CriRatePercent, 0.05f) << "level 2 counted once";
        EXPECT_FLOAT_EQ(data->GetCharFinalStat(1002)->CriRatePercent, 1.05f);
        EXPECT_FLOAT_EQ(data->GetCharFinalStat(1002)->Atk, 4.0f);
    }
}

TEST_F(DataManagerTest, StartUpStopsWithANamedErrorWhenItsDataCannotBeRead) {
    struct Case {
        const char* what;
        bool systemData;
        bool brokenTable;
        const char* message;
    };
    // Nearly all tables are absent in both cases, yet the message must name the settings in the
    // first and the unreadable table in the second, so these problems are reported ahead of
    // missing tables.
    const Case cases[] = {
        {"no system settings", false, false, "the system settings cannot be loaded"},
        {"a table that does not decrypt", true, true, "'StageData'에서 데이터 파싱 문제 발생"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Assets local;
        const auto sheets = folder.Path() / c.what / "sheets";
        std::filesystem::create_directories(sheets);
        const auto bytes = TablesTest::Pack(R"([{"ID": 1}])");
        std::string packed(bytes.begin(), bytes.end());
        ASSERT_TRUE(Engine::AtomicFile::Write(sheets / "LevelData.bytes", packed));
        if (c.brokenTable) {
            ASSERT_TRUE(Engine::AtomicFile::Write(sheets / "StageData.bytes", "not a table"));
        }
        ASSERT_TRUE(Tamsel::DataControl::DataLoader::MountTables(local, sheets));
        if (c.systemData) {
            ASSERT_TRUE(
                local.RegisterAsset<SystemDataSO>(DataManager::SYSTEM_DATA_KEY, SystemDataSO{}));
        }

        auto* data = Engine::GameObject::Create(c.what)->AddComponent<DataManager>(local);
        Engine::Log::Capture capture;
        Engine::Task<void> start = data->StartUp();
        for (int i = 0; i < 20 && !start.IsDone(); ++i)
            loop.Tick();
        ASSERT_TRUE(start.IsDone());
        EXPECT_TRUE(start.IsFaulted());
        try {
            // Taking the result of a faulted task rethrows its exception, whose text must carry
            // the same message as the log.
            start.GetResult();
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_TRUE(capture.Contains(c.message, Engine::LogLevel::Error));
        Engine::Object::DestroyImmediate(data->gameObject());
        Tamsel::DataControl::RowRegistry::Default().ClearAll();
    }
}

TEST_F(DataManagerTest, SummonPriceFollowsTheCommonSettings) {
    LoadTables(With({{"CommonData", R"([{"ID": "Default_Summon_Slope", "Float": 2},
                                        {"ID": "Default_Summon_Multiplier", "Int": 10},
                                        {"ID": "Default_Summon_Gold", "Int": 100}])"}}));
    DataManager* data = Standalone();
    EXPECT_EQ(data->GetSummonPrice(0), 100);
    // The price is Gold + Multiplier * count ^ Slope: 100 + 10 * 3^2 = 190. With a count of 0 the
    // second part vanishes and 100 is left.
    EXPECT_EQ(data->GetSummonPrice(3), 190);

    // A price beyond 32 bits stops at the largest instead of wrapping.
    LoadTables(With({{"CommonData", R"([{"ID": "Default_Summon_Slope", "Float": 30},
                                        {"ID": "Default_Summon_Multiplier", "Int": 1000},
                                        {"ID": "Default_Summon_Gold", "Int": 100}])"}}));
    // 1000 * 10^30 is far beyond 32 bits, while a count of 1 gives 100 + 1000 * 1 = 1100. No build
    // step is called after the reload, so the price follows the settings loaded at the time of the
    // call.
    EXPECT_EQ(data->GetSummonPrice(10), 2147483647);
    EXPECT_EQ(data->GetSummonPrice(1), 1100);
}

}  // namespace
