/*
 * Runs the rowgen command inside the test process with command line arguments and checks its exit
 * code, its output and the files it leaves. The successful runs go through both modes, class and
 * enum, and compare the class with the same golden source as the generator's own tests. The
 * failing runs separate wrong arguments from a sheet that cannot be read or used.
 */
#include "tools/lib/RowgenCommand.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AtomicFile.h"
#include "tests/engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The views refer to the strings in args, which stay alive until the call is over.
Outcome Rowgen(std::vector<std::string> args) {
    std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = Quillmoor::Tools::RunRowgen(views, out, err);
    return {status, out.str(), err.str()};
}

TEST(Rowgen, WritesClassesAndEnumerationsFromSheetExports) {
    EngineTest::TempFolder folder;
    const fs::path sheets = fs::path(QUILLMOOR_SOURCE_DIR) / "tests/tools/sheets";
    const fs::path golden = fs::path(QUILLMOOR_SOURCE_DIR) / "tests/tools/golden/GeneratedScripts";
    // --out names the parent folder. The command adds GeneratedScripts itself and makes
    // QuestData.h out of the name Quest.
    Outcome run = Rowgen({"class", (sheets / "Quest.csv").string(), "--name", "Quest", "--out",
                          folder.Path().string(), "--namespace", "Sample.Sheets"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "wrote " + (folder / "GeneratedScripts" / "QuestData.h").string() + "\n");
    EXPECT_EQ(Engine::AtomicFile::Read(folder / "GeneratedScripts/QuestData.h").Value(),
              Engine::AtomicFile::Read(golden / "QuestData.h").Value());

    run = Rowgen({"enum", (sheets / "Enum.json").string(), "--out", folder.Path().string(),
                  "--namespace", "Sample.Sheets"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Only the file's presence is checked here; its content is compared in the CodeGenerator
    // tests.
    EXPECT_TRUE(fs::exists(folder / "GeneratedScripts/_Enum.h"));
}

TEST(Rowgen, ReportsBadUsageAndBadSheets) {
    EngineTest::TempFolder folder;
    ASSERT_TRUE(Engine::AtomicFile::Write(folder / "bad.csv", "ID,Max HP\nint,float\n"));
    // The content is a proper small sheet, so only the file extension can be the reason for the
    // refusal.
    ASSERT_TRUE(Engine::AtomicFile::Write(folder / "bad.txt", "ID\nint\n"));
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const std::string out = folder.Path().string();
    // Exit code 2 stands for wrong arguments, 1 for a sheet that fails. A class needs --name and
    // an enum must not have it, so both first cases stop at the usage text, before the bad column
    // in the file matters.
    const std::vector<Case> cases = {
        {{"class", (folder / "bad.csv").string(), "--out", out}, 2, "usage: rowgen"},
        {{"enum", (folder / "bad.csv").string(), "--name", "X", "--out", out}, 2, "usage: rowgen"},
        {{"class", (folder / "bad.csv").string(), "--name", "Bad", "--out", out},
         1,
         "rowgen: Column 'Max HP' is not a valid C++ identifier.\n"},
        {{"class", (folder / "bad.txt").string(), "--name", "Bad", "--out", out},
         1,
         "a sheet export is a .json or .csv file"},
        {{"class", (folder / "none.csv").string(), "--name", "Bad", "--out", out}, 1, "none.csv"},
    };
    for (const Case& c : cases) {
        const Outcome run = Rowgen(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
    // The failing class runs that give a name use Bad and the same folder, so one check after the
    // loop covers them.
    EXPECT_FALSE(fs::exists(folder / "GeneratedScripts/BadData.h"));
}

}  // namespace
