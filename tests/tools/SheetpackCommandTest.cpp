/*
 * Runs the sheetpack command inside the test process and checks its exit status, its messages and
 * the files it leaves. Most tests work on a temporary copy of the sample data, so they can break
 * or delete sheets freely; packed tables are then read back through the game's own loader or the
 * unpack command. The key set in the fixture and the key the command finds have to be the same, or
 * the loader could not read what was packed. The final tests look at the project's own sheets and
 * at the build tree instead of the sample.
 */
#include "tools/lib/SheetpackCommand.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/data/DataLoader.h"
#include "core/data/GetData.h"
#include "core/data/SheetRows.h"
#include "core/data/TableKey.h"
#include "engine/AtomicFile.h"
#include "tests/core/data/TableTestSupport.h"
#include "tests/engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace Tamsel::DataControl;
using namespace Tamsel::Zqv;

// The exit status is 0 for success, 1 when the work itself failed and 2 for a wrong command line,
// as the cases below expect.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome Sheetpack(std::vector<std::string> args) {
    // The views point into args, which is this function's own copy and therefore outlives the
    // call.
    std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = Quillmoor::Tools::RunSheetpack(views, out, err);
    return {status, out.str(), err.str()};
}

// A copy of the sample data folder (sheets and settings) in a temporary folder.
class SheetpackTest : public TablesTest::TableTest {
protected:
    EngineTest::TempFolder temp;
    fs::path data;
    fs::path sheets;
    // SetUp only names this folder and does not create it, so a test can tell from its existence
    // whether a pack got as far as writing.
    fs::path packed;

    void SetUp() override {
        TableTest::SetUp();
        data = temp / "data";
        sheets = data / "sheets";
        packed = temp / "build" / "sheets";
        fs::copy(fs::path(QUILLMOOR_SOURCE_DIR) / "tests/tools/sample", data,
                 fs::copy_options::recursive);
        // This is the file that pack picks up by default, because it lies in settings/ beside the
        // sheets folder. The ASSERT must come before the key is dereferenced.
        auto key = LoadTableKeyFile(data / "settings" / "TableKey.json");
        ASSERT_TRUE(key);
        BytesController::SetKeys(*key);
    }

    // A failed ASSERT returns from this helper only; the calling test carries on with the file
    // unwritten.
    void Write(const fs::path& path, const std::string& text) {
        ASSERT_TRUE(Engine::AtomicFile::Write(path, text));
    }

    std::vector<std::string> PackedNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(packed))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives no fixed order, so the names are sorted before they are
        // compared with a literal list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(SheetpackTest, PacksTablesThatTheGameLoads) {
    Write(sheets / "README.txt", "not a table");
    const Outcome run = Sheetpack({"pack", sheets.string(), packed.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Comparing the complete listing also proves that README.txt left nothing behind in the
    // output.
    EXPECT_EQ(PackedNames(), (std::vector<std::string>{"CommonData.bytes", "LocalizationData.bytes",
                                                       "StageData.bytes", "WaveData.bytes"}));
    Engine::Assets assets;
    ASSERT_TRUE(DataLoader::MountTables(assets, packed));
    // Mounting comes first, since LoadLabel gets its tables from the mounted assets. The lookups
    // after it sample an enumeration, Korean text, a text ID and an integer array.
    ASSERT_TRUE(DataLoader::LoadLabel(assets));
    EXPECT_EQ(GetData<StageData>::Find(2).StageBGKey, "Prefab/Stage_BG_02");
    EXPECT_EQ(GetData<WaveData>::Find(2).WaveType, WaveType::Boss);
    EXPECT_EQ(GetData<LocalizationData>::Find(1002).KO, "안개 낀 늪");
    EXPECT_EQ(GetData<CommonData>::Find("Default_Deck").IntArray,
              (std::vector<std::int32_t>{101, 102, 103}));
}

TEST_F(SheetpackTest, PackingAgainRewritesOnlyChangesAndDropsStaleTables) {
    ASSERT_EQ(Sheetpack({"pack", sheets.string(), packed.string()}).status, 0);
    fs::remove(sheets / "WaveData.json");
    Write(sheets / "StageData.json", R"([{"ID": 9}])");
    const Outcome run = Sheetpack({"pack", sheets.string(), packed.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The sample has four tables. WaveData is deleted and counts as stale, StageData has new text
    // and counts as changed, and CommonData and LocalizationData remain as the two unchanged ones.
    EXPECT_EQ(run.out, "packed 1 changed and 2 unchanged tables into " + packed.string() +
                           ", removed 1 stale\n");
    EXPECT_FALSE(fs::exists(packed / "WaveData.bytes"));
}

TEST_F(SheetpackTest, ABrokenTableStopsThePackAndIsNamed) {
    ASSERT_EQ(Sheetpack({"pack", sheets.string(), packed.string()}).status, 0);
    const auto before = Engine::AtomicFile::Read(packed / "StageData.bytes");
    // Holds two separate faults, a text in an integer column and a repeated ID, to show that the
    // command goes on after the first and counts both.
    Write(sheets / "StageData.json", R"([{"ID": 1, "WaveGroupId": "one"}, {"ID": 1}])");
    for (const std::string command : {"pack", "validate"}) {
        std::vector<std::string> args = {command, sheets.string()};
        if (command == "pack")
            args.push_back(packed.string());
        const Outcome run = Sheetpack(args);
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_NE(run.err.find("StageData.json: row 1 (ID 1), column 'WaveGroupId': expected an "
                               "integer, found a text"),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("StageData.json: row 2 (ID 1), column 'ID': duplicate ID 1"),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("2 problems found"), std::string::npos) << run.err;
    }
    // StageData.bytes still has the content of the first, good pack, so a failed run leaves the
    // earlier output usable.
    EXPECT_EQ(Engine::AtomicFile::Read(packed / "StageData.bytes").Value(), before.Value())
        << "nothing is written";
}

TEST_F(SheetpackTest, UnpackGivesBackTheAuthoredRows) {
    ASSERT_EQ(Sheetpack({"pack", sheets.string(), packed.string(), "--key-file",
                         (data / "settings/TableKey.json").string()})
                  .status,
              0);
    const fs::path unpacked = temp / "unpacked";
    const Outcome run = Sheetpack({"unpack", packed.string(), unpacked.string(), "--key-file",
                                   (data / "settings/TableKey.json").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* table : {"StageData", "WaveData", "LocalizationData", "CommonData"}) {
        const auto original = nlohmann::ordered_json::parse(
            Engine::AtomicFile::Read(sheets / (std::string(table) + ".json")).Value());
        const auto back = nlohmann::ordered_json::parse(
            Engine::AtomicFile::Read(unpacked / (std::string(table) + ".json")).Value());
        // Parsing first makes spacing irrelevant, but ordered_json keeps members in file order and
        // compares them in that order, so the columns have to come back in their authored sequence
        // too.
        EXPECT_EQ(back, original) << table;
    }
    EXPECT_EQ(Sheetpack({"validate", unpacked.string()}).status, 0);
}

TEST_F(SheetpackTest, UsageAndKeyProblems) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    // A missing argument, an unknown command, an option without its value, or a key file given to
    // validate is a usage error with status 2. A well-formed command that names an absent key file
    // or folder gives status 1, and its message has to point at the path.
    const std::vector<Case> cases = {
        {{}, 2, "usage: sheetpack"},
        {{"shrink", sheets.string()}, 2, "usage: sheetpack"},
        {{"pack", sheets.string()}, 2, "usage: sheetpack"},
        {{"validate", sheets.string(), "--key-file", "x"}, 2, "usage: sheetpack"},
        {{"pack", sheets.string(), packed.string(), "--key-file"}, 2, "usage: sheetpack"},
        {{"pack", sheets.string(), packed.string(), "--key-file", (temp / "none.json").string()},
         1,
         "none.json"},
        {{"validate", (temp / "absent").string()}, 1, "is not a folder"},
    };
    for (const Case& c : cases) {
        const Outcome run = Sheetpack(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
    // The default key file sits in settings/ beside the sheets folder.
    fs::remove(data / "settings" / "TableKey.json");
    const Outcome run = Sheetpack({"pack", sheets.string(), packed.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("TableKey.json"), std::string::npos) << run.err;
    // Covers the cases above as well: none of the runs that named this folder may have created it.
    EXPECT_FALSE(fs::exists(packed));
}

TEST(Sheetpack, TheProjectsOwnSheetsAreValid) {
    const fs::path sheets = fs::path(QUILLMOOR_SOURCE_DIR) / "data/sheets";
    // A checkout without sheets is reported as skipped rather than failed.
    if (!fs::is_directory(sheets))
        GTEST_SKIP() << "no sheets authored yet";
    const Outcome run = Sheetpack({"validate", sheets.string()});
    EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace

namespace {

class BuildTreeTest : public TablesTest::TableTest {};

// Inspects the output of the build, so the build has to have packed the sheets before this test
// runs.
TEST_F(BuildTreeTest, HoldsTheSettingsAndEveryTablePacked) {
    const fs::path built = fs::path(QUILLMOOR_BINARY_DIR) / "data";
    const fs::path authored = fs::path(QUILLMOOR_SOURCE_DIR) / "data";
    ASSERT_TRUE(fs::is_directory(built / "sheets")) << "the build packs the sheets";
    EXPECT_TRUE(fs::exists(built / "settings" / "TableKey.json"));
    auto key = LoadTableKeyFile(built / "settings" / "TableKey.json");
    ASSERT_TRUE(key) << key.Error();
    // The key has to be set before LoadLabel decodes the packed tables.
    BytesController::SetKeys(*key);

    // Stays 0 when no sheets are authored, and the build is then expected to hold no tables
    // either.
    std::size_t authoredTables = 0;
    if (fs::is_directory(authored / "sheets")) {
        for (const auto& entry : fs::directory_iterator(authored / "sheets")) {
            if (entry.path().extension() != ".json")
                continue;
            ++authoredTables;
            EXPECT_TRUE(fs::exists(built / "sheets" / (entry.path().stem().string() + ".bytes")))
                << entry.path().filename();
        }
    }
    Engine::Assets assets;
    auto mounted = DataLoader::MountTables(assets, built / "sheets");
    ASSERT_TRUE(mounted);
    // The loop above finds only missing tables. The equal count finds leftovers too: three sheets
    // beside four mounted tables would fail here.
    EXPECT_EQ(static_cast<std::size_t>(*mounted), authoredTables);
    EXPECT_TRUE(DataLoader::LoadLabel(assets));
}

}  // namespace
