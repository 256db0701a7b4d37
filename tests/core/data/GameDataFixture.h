// Shared set-up of the data and save manager tests: a small authored game data set packed in
// the real table format into a temporary folder, mounted in an asset catalogue of the test's
// own, a persistent-data folder beside it, and a hub booted with the real managers.
#pragma once
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/DataLoader.h"
#include "core/data/DataManager.h"
#include "core/data/LocalizeManager.h"
#include "core/data/StatCalculator.h"
#include "core/data/TableKey.h"
#include "core/save/SaveManager.h"
#include "core/system/GameLifeManager.h"
#include "core/system/ManagerHub.h"
#include "engine/Assets.h"
#include "engine/AtomicFile.h"
#include "engine/Loop.h"
#include "engine/PersistentData.h"
#include "tests/core/data/TableTestSupport.h"
#include "tests/engine/TempFolder.h"

namespace GameDataTest {

// The default tables: two stages (3 and 2 waves), two character cards and three skill cards,
// level rows for the hero, and the common settings the managers read.
inline const std::map<std::string, std::string>& DefaultTables() {
    static const std::map<std::string, std::string> tables = {
        {"CommonData", R"([
            {"ID": "Default_Hero", "Int": 1001},
            {"ID": "Default_Deck", "IntArray": "{1001, 2001, 0, 2002}"},
            {"ID": "Start_Stage_ID", "Int": 1},
            {"ID": "Gacha_Lv2_Grade", "Int": 30},
            {"ID": "Gacha_Lv_Grade", "Int": 5},
            {"ID": "Gacha_Lv1_Grade", "Int": 70},
            {"ID": "Gacha_Lv10_Grade", "Int": 1},
            {"ID": "Atk_Min_Value", "Float": 1},
            {"ID": "HpMax_Min_Value", "Float": 10},
            {"ID": "AtkSpeed_Min_Value", "Float": 0.5},
            {"ID": "AtkSpeed_Max_Value", "Float": 5},
            {"ID": "Range_Min_Value", "Float": 0.25},
            {"ID": "MoveSpeed_Min_Value", "Float": 0},
            {"ID": "CriRate_Min_Value", "Float": 0},
            {"ID": "CriDamage_Min_Value", "Float": 1.5},
            {"ID": "Character_MovePower", "Int": 2}
        ])"},
        {"ItemSkillData", R"([
            {"ID": 1001, "ItemSkillType": 1, "Name": 11},
            {"ID": 2001, "ItemSkillType": 0, "Name": 21},
            {"ID": 1002, "ItemSkillType": 1, "Name": 12},
            {"ID": 2002, "ItemSkillType": 0, "Name": 22},
            {"ID": 2003, "ItemSkillType": "Skill", "Name": 23}
        ])"},
        {"StageData", R"([
            {"ID": 1, "StageNumber": 1, "WaveGroupId": 1},
            {"ID": 2, "StageNumber": 2, "WaveGroupId": 2}
        ])"},
        {"WaveData", R"([
            {"ID": 1, "GroupId": 1, "WaveNumber": 1},
            {"ID": 2, "GroupId": 1, "WaveNumber": 2},
            {"ID": 3, "GroupId": 1, "WaveNumber": 3},
            {"ID": 4, "GroupId": 2, "WaveNumber": 1},
            {"ID": 5, "GroupId": 2, "WaveNumber": 2}
        ])"},
        {"CharacterData", R"([
            {"ID": 1001, "CharacterType": 0, "Atk": 10, "HPMax": 100, "AtkSpeed": 1.5,
             "BaseAttackRange": 2, "MoveSpeed": 1.5, "CriRate": 0.1, "CriDamage": 1.5},
            {"ID": 1002, "CharacterType": 1, "Atk": 4, "HPMax": 40, "AtkSpeed": 1,
             "BaseAttackRange": 1, "MoveSpeed": 1, "CriRate": 0, "CriDamage": 1.5, "ShowUI": true},
            {"ID": 1003, "CharacterType": 1, "Atk": 4, "ShowUI": false},
            {"ID": 1004, "CharacterType": 4, "Atk": 40, "ShowUI": true}
        ])"},
        {"LevelData", R"([
            {"ID": 1, "GroupId": 1001, "OpenLevel": 1, "SkillId": "{9001}", "AddAbility": 0, "AbilityValue": 0.1},
            {"ID": 2, "GroupId": 1001, "OpenLevel": 2, "SkillId": "{9001, 9002}", "AddAbility": 1, "AbilityValue": 0.2},
            {"ID": 3, "GroupId": 1001, "OpenLevel": 3, "SkillId": "{9003}", "AddAbility": 3, "AbilityValue": 0.5},
            {"ID": 4, "GroupId": 1002, "OpenLevel": 1, "SkillId": "{9101}", "AddAbility": 2, "AbilityValue": 0.25},
            {"ID": 5, "GroupId": 1002, "OpenLevel": 2, "AddAbility": 4, "AbilityValue": 0.05},
            {"ID": 6, "GroupId": 2001, "OpenLevel": 1, "SkillId": "{8001}"},
            {"ID": 7, "GroupId": 2001, "OpenLevel": 2, "SkillId": "{8002}"},
            {"ID": 8, "GroupId": 3000, "OpenLevel": 12},
            {"ID": 9, "GroupId": 3000, "OpenLevel": 10}
        ])"},
        {"LocalizationData", R"([
            {"ID": 11, "KO": "기사", "EN": "Knight"},
            {"ID": 21, "KO": "불꽃 화살", "EN": "Fire Arrow"}
        ])"},
        {"ProjectileData", R"([{"ID": 7}, {"ID": 3}, {"ID": 5}])"},
    };
    return tables;
}

inline constexpr std::string_view SYSTEM_DATA = R"({
    "InitExp": 10, "IncreaseExp": 5, "ExpAmounts": [1, 3, 9], "TileGap": 0.1,
    "InGameTileSize": {"x": 1.0, "y": 0.75}, "LobbyTileSize": {"x": 2.0, "y": 1.5},
    "MaxPlayerSkillNum": 4
})";

class GameDataFixture : public TablesTest::TableTest {
protected:
    using Tables = std::map<std::string, std::string>;

    void SetUp() override {
        TablesTest::TableTest::SetUp();
        ResetGlobals();
        Engine::PersistentData::SetDataDir(PersistDir());
    }
    void TearDown() override {
        Engine::AtomicFile::SetFaultHookForTesting(nullptr);
        Engine::PersistentData::SetDataDir(std::nullopt);
        ResetGlobals();
        TablesTest::TableTest::TearDown();
    }

    static void ResetGlobals() {
        using namespace Quillmoor::System;
        ManagerHub::ResetRegistryForTesting();
        ManagerHub::ResetForTesting();
        GameLifeManager::ResetForTesting();
        Quillmoor::StatCalculator::ResetForTesting();
    }

    /// The game's own data folder in the source tree.
    static std::filesystem::path ShippedData() {
        return std::filesystem::path(QUILLMOOR_SOURCE_DIR) / "data";
    }

    // Packs data/sheets with the project's table key, as the build does, and mounts the packed
    // tables and data/settings (by bare keys) in the test's catalogue.
    void MountShippedData() {
        namespace fs = std::filesystem;
        auto key = Tamsel::Zqv::LoadTableKeyFile(ShippedData() / "settings" / "TableKey.json");
        ASSERT_TRUE(key) << key.Error();
        Tamsel::Zqv::BytesController::SetKeys(*key);
        const fs::path packed = folder.Path() / "packed";
        fs::create_directories(packed);
        for (const auto& entry : fs::directory_iterator(ShippedData() / "sheets")) {
            if (entry.path().extension() != ".json")
                continue;
            auto text = Engine::AtomicFile::Read(entry.path());
            ASSERT_TRUE(text) << text.Error();
            auto bytes = Tamsel::Zqv::BytesController::PackTable(*text);
            ASSERT_TRUE(bytes) << entry.path() << ": " << bytes.Error();
            ASSERT_TRUE(Engine::AtomicFile::Write(
                packed / (entry.path().stem().string() + ".bytes"),
                std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())));
        }
        auto tables = Tamsel::DataControl::DataLoader::MountTables(assets, packed);
        ASSERT_TRUE(tables) << tables.Error();
        ASSERT_EQ(*tables, 17) << "one packed table per row class";
        Engine::Assets::MountOptions options;
        options.withoutExtension = true;
        ASSERT_TRUE(assets.MountFolder(ShippedData() / "settings", options));
    }

    std::filesystem::path PersistDir() const { return folder.Path() / "persist"; }
    std::filesystem::path UserDataFile() const { return PersistDir() / "userdata.json"; }

    // Packs the tables (every other table of the game empty) into <temp>/game/sheets and the
    // settings into <temp>/game/settings, and mounts both in the test's catalogue (once per
    // test).
    void MountGameData(const Tables& tables = DefaultTables()) {
        const auto sheets = folder.Path() / "game" / "sheets";
        const auto settings = folder.Path() / "game" / "settings";
        std::filesystem::create_directories(sheets);
        std::filesystem::create_directories(settings);
        // The game ships every table; those a test does not give are there, empty.
        Tables all = tables;
        for (const auto& row : Tamsel::DataControl::RowRegistry::Default().All())
            all.emplace(row.Name, "[]");
        for (const auto& [name, json] : all) {
            const auto bytes = TablesTest::Pack(json);
            ASSERT_TRUE(Engine::AtomicFile::Write(
                sheets / (name + ".bytes"),
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
        }
        ASSERT_TRUE(Engine::AtomicFile::Write(settings / "SystemDataSO.json", SYSTEM_DATA));
        ASSERT_TRUE(Tamsel::DataControl::DataLoader::MountTables(assets, sheets));
        Engine::Assets::MountOptions options;
        options.withoutExtension = true;
        ASSERT_TRUE(assets.MountFolder(settings, options));
    }

    // Loads tables straight into the containers (no catalogue, no hub), replacing any loaded.
    static void LoadTables(const Tables& tables) {
        Tamsel::DataControl::RowRegistry::Default().ClearAll();
        std::vector<Engine::TextAsset> packed;
        for (const auto& [name, json] : tables)
            packed.push_back(TablesTest::Asset(name, json));
        auto loaded = Tamsel::DataControl::DataLoader::LoadData(packed);
        ASSERT_TRUE(loaded) << loaded.Error();
    }

    // The default tables with some replaced.
    static Tables With(std::initializer_list<std::pair<const std::string, std::string>> changes) {
        Tables tables = DefaultTables();
        for (const auto& [name, json] : changes)
            tables[name] = json;
        return tables;
    }

    // Lists the three core managers (data on the test's catalogue) and starts the hub.
    void Boot() {
        using namespace Quillmoor::System;
        ASSERT_TRUE(ManagerHub::RegisterManager<DataManager>(
            [this](Engine::GameObject& object) -> Manager* {
                return object.AddComponent<DataManager>(assets);
            }));
        ASSERT_TRUE(ManagerHub::RegisterManager<SaveManager>());
        ASSERT_TRUE(ManagerHub::RegisterManager<LocalizeManager>());
        ManagerHub* hub = ManagerHub::Instance();
        ASSERT_NE(hub, nullptr);
        Engine::Task<void> init = hub->Initialize();
        for (int i = 0; i < 120 && !init.IsDone(); ++i)
            loop.Tick();
        ASSERT_TRUE(init.IsDone());
        init.GetResult();
    }

    // A new run over the same files: the old hub and its managers are gone, the tables are
    // read again.
    void Restart() {
        if (auto* hub = Quillmoor::System::ManagerHub::Instance())
            Engine::Object::DestroyImmediate(hub->gameObject());
        ResetGlobals();
        Tamsel::DataControl::RowRegistry::Default().ClearAll();
        Boot();
    }

    void MountAndBoot(const Tables& tables = DefaultTables()) {
        MountGameData(tables);
        if (HasFatalFailure())
            return;
        Boot();
    }

    static Quillmoor::System::DataManager* Data() { return Quillmoor::System::ManagerHub::Data(); }
    static Quillmoor::System::SaveManager* Save() { return Quillmoor::System::ManagerHub::Save(); }

    // Declared first so it is removed last; the catalogue outlives the loop, whose objects
    // hand their assets back when they die.
    EngineTest::TempFolder folder;
    Engine::Assets assets;
    Engine::Loop loop;
};

}  // namespace GameDataTest
