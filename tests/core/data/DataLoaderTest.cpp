/*
 * Feeds small JSON tables through the loader as packed assets and checks what the look-ups return
 * and what gets logged. Rows land in static containers, one for each row type, so the loading
 * tests share a fixture and load their own tables before reading. Whether ids repeat decides if a
 * table answers Find or FindGroup, and the wrong one of the two logs an error and returns an empty
 * result. The last test takes the longer path: files in a temporary folder are mounted in a
 * catalogue and loaded by label.
 */
#include "core/data/DataLoader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/GetData.h"
#include "core/data/SheetRows.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "tests/core/data/TableTestSupport.h"
#include "tests/engine/TempFolder.h"

namespace {

using namespace Tamsel::DataControl;
using Tamsel::Zqv::CommonData;
using Tamsel::Zqv::StageData;
using Tamsel::Zqv::WaveData;

using StageTable = DataContainer<std::int32_t, StageData>;

class DataLoaderTest : public TablesTest::TableTest {};

// One repeated id moves the whole table to group mode: id 1 occurs twice, so even id 2, which
// occurs once, has to be read through FindGroup.
TEST_F(DataLoaderTest, RepeatedIdsSwitchTheTableToGroups) {
    ASSERT_TRUE(Load({TablesTest::Asset(
        "StageData",
        R"([{"ID":1,"StageNumber":10},{"ID":2,"StageNumber":20},{"ID":1,"StageNumber":11}])")}));
    EXPECT_TRUE(StageTable::IsDataMultMap());
    EXPECT_TRUE(StageTable::DataMap().Empty());
    EXPECT_EQ(StageTable::DataList().size(), 3u);

    // Started after loading, so the count below covers the look-ups alone.
    Engine::Log::Capture capture;
    const auto& one = GetData<StageData>::FindGroup(1);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].StageNumber, 10);
    EXPECT_EQ(one[1].StageNumber, 11);
    EXPECT_EQ(GetData<StageData>::FindGroup(2).size(), 1u);
    EXPECT_EQ(&GetData<StageData>::FindGroup(1), &one) << "the container's own list";
    EXPECT_EQ(capture.Count("use"), 0) << "group look-ups in group mode log nothing";

    // Id 2 exists, yet a single-row look-up in group mode returns a default row and logs two
    // errors, one about the mode and one about the miss.
    EXPECT_EQ(GetData<StageData>::Find(2).ID, 0);
    EXPECT_TRUE(
        capture.Contains("This type has Multiple IDs. use FindGroup", Engine::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("No data found for 2 of type StageData", Engine::LogLevel::Error));

    // Find has already logged the same mode message; without clearing, the count after FindAll
    // would be 2 instead of 1.
    capture.Clear();
    EXPECT_TRUE(GetData<StageData>::FindAll().empty());
    EXPECT_EQ(capture.Count("This type has Multiple IDs. use FindGroup"), 1);
    // Three rows make two groups: id 1 with two rows and id 2 with one.
    EXPECT_EQ(GetData<StageData>::FindIntIDGroupAll().Size(), 2u);
}

// The ids 3, 1, 2 are deliberately not ascending, so a result sorted by id would fail here.
TEST_F(DataLoaderTest, DistinctIdsKeepFileOrderAndFindAllCopies) {
    ASSERT_TRUE(Load({TablesTest::Asset("StageData", R"([{"ID":3},{"ID":1},{"ID":2}])")}));
    EXPECT_FALSE(StageTable::IsDataMultMap());
    auto all = GetData<StageData>::FindAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].ID, 3);
    EXPECT_EQ(all[1].ID, 1);
    EXPECT_EQ(all[2].ID, 2);
    // Changing and shortening the returned vector must leave the table untouched: it still holds
    // three rows, and row 3 keeps StageNumber 0, the default for a column its JSON omits.
    all[0].StageNumber = 99;
    all.pop_back();
    EXPECT_EQ(GetData<StageData>::FindAll().size(), 3u);
    EXPECT_EQ(GetData<StageData>::Find(3).StageNumber, 0);

    Engine::Log::Capture capture;
    EXPECT_TRUE(GetData<StageData>::FindGroup(3).empty());
    EXPECT_TRUE(GetData<StageData>::FindIntIDGroupAll().Empty());
    // One message comes from FindGroup and one from FindIntIDGroupAll.
    EXPECT_EQ(capture.Count("This type has not Multiple IDs. use Find"), 2);
}

TEST_F(DataLoaderTest, MissesGiveDefaultRows) {
    ASSERT_TRUE(Load({TablesTest::Asset("StageData", R"([{"ID":1,"StageNumber":5}])"),
                      TablesTest::Asset("CommonData", R"([{"ID":"Start_Stage_ID","Int":1}])")}));
    Engine::Log::Capture capture;
    const StageData& missing = GetData<StageData>::Find(7);
    EXPECT_EQ(missing.ID, 0);
    EXPECT_EQ(missing.StageNumber, 0);
    EXPECT_TRUE(missing.StageBGKey.empty());
    EXPECT_TRUE(capture.Contains("No data found for 7 of type StageData", Engine::LogLevel::Error));

    // The miss on 7 logged an error, which would spoil the check for an empty log below.
    capture.Clear();
    EXPECT_EQ(GetData<CommonData>::Find("X").ID, "");
    EXPECT_EQ(GetData<CommonData>::Find("Start_Stage_ID").Int, 1);
    EXPECT_TRUE(capture.Entries().empty()) << "a string-id miss is silent";

    // A table that was never loaded answers every look-up the same way.
    EXPECT_EQ(GetData<WaveData>::Find(1).ID, 0);
    EXPECT_TRUE(GetData<WaveData>::FindAll().empty());
}

// The unknown asset stands first, so finding id 4 shows that loading went on past it and that the
// load as a whole still counts as a success.
TEST_F(DataLoaderTest, AssetsWithoutRowClassAreSkipped) {
    Engine::Log::Capture capture;
    ASSERT_TRUE(
        Load({TablesTest::Asset("Foo", "[]"), TablesTest::Asset("StageData", R"([{"ID":4}])")}));
    EXPECT_TRUE(capture.Contains("No matching datatable found for Foo", Engine::LogLevel::Error));
    EXPECT_EQ(GetData<StageData>::Find(4).ID, 4);
}

TEST_F(DataLoaderTest, NullRowsAreSkippedWithALogLine) {
    Engine::Log::Capture capture;
    ASSERT_TRUE(
        Load({TablesTest::Asset("StageData", R"([{"ID":1},null,{"ID":1,"StageNumber":2}])")}));
    // Rows are numbered from 1 and a null takes up a number: it is the second element, hence row
    // 2.
    EXPECT_TRUE(capture.Contains("'StageData' row 2 is null; skipped"));
    EXPECT_EQ(StageTable::DataList().size(), 2u);
    // The two rows left share id 1, so the table is still grouped after the null is dropped.
    EXPECT_EQ(GetData<StageData>::FindGroup(1).size(), 2u);
}

TEST_F(DataLoaderTest, AParseProblemStopsLoadingAndNamesTheTable) {
    struct Case {
        const char* json;
        const char* detail;
    };
    // Oversized numbers fail at different points. 3000000000 is above 2147483647, the largest
    // 32-bit integer. 1e39 fits a double but not a float (about 3.4e38), so the error can name its
    // column; 1e400 does not fit a double either, so the JSON itself is reported as invalid.
    const std::vector<Case> cases = {
        {R"([{"ID":1},{"ID":2,"StageNumber":"many"}])",
         "row 2, column 'StageNumber': expected an integer, got the text \"many\""},
        {R"([{"ID":1,"MonsterHP":[1]}])",
         "row 1, column 'MonsterHP': expected a plain value, got an array"},
        {R"([{"ID":3000000000}])",
         "row 1, column 'ID': the number does not fit in a 32-bit integer"},
        {R"({"ID":1})", "the table is not a JSON array"},
        {R"([{"ID":1},)", "invalid JSON"},
        {R"([7])", "row 1: expected a row object, got an integer"},
        {R"([{"ID":1,"MonsterHP":1e39}])",
         "row 1, column 'MonsterHP': the number 1e39 is out of the range of a float"},
        {R"([{"ID":1,"MonsterHP":"-4e38"}])", "column 'MonsterHP': expected a number"},
        {R"([{"ID":1,"MonsterHP":1e400}])", "invalid JSON"},
    };
    for (const Case& c : cases) {
        // The framework runs SetUp once per test, not per case, so it is repeated here before each
        // load.
        SetUp();
        Engine::Log::Capture capture;
        // StageData has to come first: the check on CommonData at the end of the loop shows that a
        // valid table behind the broken one is not loaded.
        auto loaded = Load({TablesTest::Asset("StageData", c.json),
                            TablesTest::Asset("CommonData", R"([{"ID":"A"}])")});
        ASSERT_FALSE(loaded) << c.json;
        EXPECT_NE(loaded.Error().find("'StageData'에서 데이터 파싱 문제 발생"), std::string::npos)
            << loaded.Error();
        EXPECT_NE(loaded.Error().find(c.detail), std::string::npos) << loaded.Error();
        EXPECT_TRUE(
            capture.Contains("'StageData'에서 데이터 파싱 문제 발생", Engine::LogLevel::Error));
        EXPECT_EQ(GetData<CommonData>::Find("A").ID, "") << "loading stops at the failed table";
    }
}

TEST_F(DataLoaderTest, UndecodableAssetsAreParseProblemsOfTheirTable) {
    const Tamsel::Zqv::BytesController::Key otherKey = {1, 2,  3,  4,  5,  6,  7,  8,
                                                        9, 10, 11, 12, 13, 14, 15, 16};
    auto wrongKey = Tamsel::Zqv::BytesController::PackTable("[]", otherKey);
    // Here the key is the test's own and the content is wrong: forty 'x' bytes are not gzip data.
    auto notGzip = Tamsel::Zqv::BytesController::Encrypt(std::vector<std::uint8_t>(40, 'x'),
                                                         TablesTest::TEST_KEY);
    // Both results are dereferenced in the loop, so they must hold bytes by then.
    ASSERT_TRUE(wrongKey && notGzip);
    std::vector<std::uint8_t> badLength = TablesTest::Pack("[]");
    badLength.resize(badLength.size() - 3);
    for (const auto& bytes : {*wrongKey, *notGzip, badLength}) {
        Engine::Log::Capture capture;
        auto loaded = Load({TablesTest::Asset("WaveData", bytes)});
        ASSERT_FALSE(loaded);
        EXPECT_NE(loaded.Error().find("'WaveData'에서 데이터 파싱 문제 발생"), std::string::npos)
            << loaded.Error();
        EXPECT_TRUE(
            capture.Contains("'WaveData'에서 데이터 파싱 문제 발생", Engine::LogLevel::Error));
    }
}

// Each occurrence of the word is cut, not just a trailing one: DatatableXDatatable leaves X.
// StageData does not contain it and stays whole.
TEST(RowRegistry, AssetNamesDropTheWordDatatable) {
    EXPECT_EQ(RowRegistry::AssetNameOf("StageData"), "StageData");
    EXPECT_EQ(RowRegistry::AssetNameOf("ShopDatatable"), "Shop");
    EXPECT_EQ(RowRegistry::AssetNameOf("DatatableXDatatable"), "X");
    EXPECT_NE(RowRegistry::Default().Find("CommonData"), nullptr);
    EXPECT_EQ(RowRegistry::Default().Find("Foo"), nullptr);
}

}  // namespace

namespace {

class CatalogueTest : public TablesTest::TableTest {};

TEST_F(CatalogueTest, LoadsTheLabelledTablesOfAMountedFolder) {
    EngineTest::TempFolder folder;
    for (const auto& [name, json] : std::vector<std::pair<std::string, std::string>>{
             {"StageData", R"([{"ID":1,"StageNumber":1}])"},
             {"LocalizationData", R"([{"ID":5,"KO":"시작","EN":"Start"}])"}}) {
        ASSERT_TRUE(Engine::AtomicFile::Write(folder / (name + ".bytes"),
                                              TablesTest::Asset(name, json).bytes));
    }
    Engine::Assets assets;
    auto mounted = DataLoader::MountTables(assets, folder.Path());
    ASSERT_TRUE(mounted);
    EXPECT_EQ(*mounted, 2);
    // The file name with its extension becomes the key under "sheets/". LocalizationData comes
    // first here although StageData was written first.
    EXPECT_EQ(
        assets.KeysWithLabel("google"),
        (std::vector<std::string>{"sheets/LocalizationData.bytes", "sheets/StageData.bytes"}));

    ASSERT_TRUE(DataLoader::LoadLabel(assets));
    EXPECT_EQ(GetData<StageData>::Find(1).StageNumber, 1);
    EXPECT_EQ(GetData<Tamsel::Zqv::LocalizationData>::Find(5).KO, "시작");
    // LoadLabel has returned by now, so the rows found above come from the containers and do not
    // need the asset to stay held.
    EXPECT_EQ(assets.ReferenceCount("sheets/StageData.bytes"), 0)
        << "the assets are released again";
}

}  // namespace
