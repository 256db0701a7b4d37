// sheetpack validate refuses a tile table whose tile maps have no field file beside the sheets.
#include "tools/lib/FieldFileCheck.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/TempFolder.h"
#include "tools/lib/SheetpackCommand.h"

namespace {

namespace fs = std::filesystem;

// Copies the whole data folder and not just the sheets, because the check looks for a fields
// folder next to them.
class FieldFileCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(QUILLMOOR_SOURCE_DIR) / "data", temp / "data",
                 fs::copy_options::recursive);
    }

    // Returns the exit code and hands the error text back through err; the normal output is
    // dropped. The path is kept in a named string because args holds only a view of it.
    int Validate(std::string& err) {
        const std::string sheets = (temp / "data" / "sheets").string();
        std::vector<std::string_view> args{"validate", sheets};
        std::ostringstream out;
        std::ostringstream errors;
        const int status = Quillmoor::Tools::RunSheetpack(args, out, errors);
        err = errors.str();
        return status;
    }

    EngineTest::TempFolder temp;
};

TEST_F(FieldFileCheckTest, EveryTileMapOfTheContentHasItsFieldFile) {
    // Asked directly first and then through the command, so a check that the command does not run
    // would show up in the next test.
    EXPECT_TRUE(Quillmoor::Tools::FieldFileCheck::Check(temp / "data" / "sheets").empty());
    std::string err;
    EXPECT_EQ(Validate(err), 0) << err;
}

TEST_F(FieldFileCheckTest, ATileMapWithoutItsFileIsAProblemOfEachRowNamingIt) {
    // One row uses this map, so removing its file gives exactly one problem.
    fs::remove(temp / "data" / "fields" / "TileMap_Fen_Boss.json");
    std::string err;
    EXPECT_EQ(Validate(err), 1);
    EXPECT_NE(err.find("TileData.json: row 30 (ID 215), column 'TileMap': no field file "
                       "fields/TileMap_Fen_Boss.json"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("1 problem found"), std::string::npos) << err;
}

// A missing folder counts as nothing to check, not as a missing file for each row.
TEST_F(FieldFileCheckTest, ASheetsFolderWithoutFieldsIsNotChecked) {
    fs::remove_all(temp / "data" / "fields");
    EXPECT_TRUE(Quillmoor::Tools::FieldFileCheck::Check(temp / "data" / "sheets").empty());
}

}  // namespace
