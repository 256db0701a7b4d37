/*
 * Turns small sheets into row classes and enumerations and checks the text, the description or the
 * error that comes back. The generator is called at several levels: the Generate functions write
 * files, the ScriptText functions return source, and DescribeClass and FindColCount give the parts
 * before any text exists. The expected sources are kept as golden files, and two of them are also
 * included here, so they must compile as well as match. The last fixture loads rows into those
 * compiled classes, which ties the generated text to the table loader. The row registry serves as
 * a second reference, as its descriptors are turned back into headers and described again.
 */
#include "tools/lib/CodeGenerator.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/GetData.h"
#include "core/data/RowRegistry.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "tests/core/data/TableTestSupport.h"
#include "tests/engine/TempFolder.h"
#include "tests/tools/golden/GeneratedScripts/NoteData.h"
#include "tests/tools/golden/GeneratedScripts/QuestData.h"

namespace {

using namespace Tamsel::Zqv;
using Tamsel::DataControl::CellElement;
using Tamsel::DataControl::CellShape;
namespace fs = std::filesystem;

const fs::path SOURCE = QUILLMOOR_SOURCE_DIR;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A failed read
// gives an empty text and the caller goes on, but the test is already marked as failed, even if
// two failed reads then compare equal.
std::string ReadText(const fs::path& path) {
    auto text = Engine::AtomicFile::Read(path);
    EXPECT_TRUE(text) << text.Error();
    return text ? *text : "";
}

// Falls back to an empty sheet after recording the failure; the generator refuses such a sheet
// with "Invalid sheet data.", so the caller's own check fails too.
SheetData ReadSheet(const std::string& name) {
    auto sheet = ReadSheetFile(SOURCE / "tests/tools/sheets" / name);
    EXPECT_TRUE(sheet) << sheet.Error();
    return sheet ? *sheet : SheetData{};
}

TEST(CodeGenerator, WritesTheGoldenSources) {
    EngineTest::TempFolder folder;
    ASSERT_TRUE(CodeGenerator::GenerateClassScript(ReadSheet("Quest.csv"), "Quest", folder.Path(),
                                                   "Sample.Sheets"));
    // The namespace is spelled with "::" here and with a dot in the calls around it. Both
    // spellings are accepted, and the classes are used below as Sample::Sheets.
    ASSERT_TRUE(CodeGenerator::GenerateClassScript(ReadSheet("Note.json"), "Note", folder.Path(),
                                                   "Sample::Sheets"));
    ASSERT_TRUE(
        CodeGenerator::GenerateEnumScript(ReadSheet("Enum.json"), folder.Path(), "Sample.Sheets"));
    const fs::path golden = SOURCE / "tests/tools/golden/GeneratedScripts";
    for (const char* file : {"QuestData.h", "NoteData.h", "_Enum.h"}) {
        EXPECT_EQ(ReadText(folder / "GeneratedScripts" / file), ReadText(golden / file)) << file;
    }
}

TEST(CodeGenerator, TheFirstColumnsTypeChoosesTheKey) {
    // Letter case does not matter, but the whole type has to be int: "int array" begins with int
    // and still gives a string key.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"int", true},     {"INT", true},   {"Int", true},       {"String", false},
        {"string", false}, {"text", false}, {"int array", false}};
    for (const auto& [type, intId] : cases) {
        auto rowClass =
            CodeGenerator::DescribeClass({{"ID", "Name"}, {type, "string"}}, "Keyed", "Tamsel.Zqv");
        ASSERT_TRUE(rowClass) << type;
        EXPECT_EQ(rowClass->IntId, intId) << type;
        auto text = CodeGenerator::ClassScriptText({{"ID", "Name"}, {type, "string"}}, "Keyed",
                                                   "Tamsel.Zqv");
        ASSERT_TRUE(text);
        // The closing " {" belongs to the search. Without it the name BaseDatatable would also be
        // found inside BaseDatatableStringID, and a wrong base class could pass.
        const std::string base = intId ? "public ::Tamsel::DataControl::BaseDatatable {"
                                       : "public ::Tamsel::DataControl::BaseDatatableStringID {";
        EXPECT_NE(text->find(base), std::string::npos) << type;
        EXPECT_EQ(text->find("ModifyJson"), std::string::npos)
            << "no numbered columns, no override";
    }
}

TEST(CodeGenerator, FindsRunsOfNumberedColumns) {
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> types;
        std::vector<ColumnGroup> groups;
    };
    // A run is a name followed by numbers in neighbouring columns, and it may start at 0 or at 1.
    // A column marked with # does not break it: Reward0, #note, Reward1 counts 2, and the type is
    // the last column's in lower case, so int and then FLOAT gives "float". Another name does
    // break it: A1, B1, A2 leaves three single columns and no group. An enum run takes its own
    // name as its type, as Kind does. A leading digit, as in "7up", does not count.
    const std::vector<Case> cases = {
        {{"ID", "Name", "Reward0", "Reward1", "Reward2", "#memo"},
         {"int", "string", "int", "int", "int", "string"},
         {{"Reward", "int", 3}}},
        {{"ID", "Reward0", "#note", "Reward1"},
         {"int", "int", "string", "FLOAT"},
         {{"Reward", "float", 2}}},
        {{"ID", "A1", "B1", "A2"}, {"int", "int", "int", "int"}, {}},
        {{"ID", "Slot1", "Slot2", "Kind1", "Kind2"},
         {"int", "int", "int", "Enum", "enum"},
         {{"Slot", "int", 2}, {"Kind", "Kind", 2, true}}},
        {{"ID", "7up", "Name"}, {"int", "int", "string"}, {}},
    };
    for (const Case& c : cases) {
        auto groups = CodeGenerator::FindColCount(c.names, c.types);
        ASSERT_TRUE(groups);
        EXPECT_EQ(*groups, c.groups) << c.names[1];
    }
    // Two names against one type: the lists must have the same length, or there is no result and
    // an error is logged.
    Engine::Log::Capture capture;
    EXPECT_FALSE(CodeGenerator::FindColCount({"ID", "A"}, {"int"}));
    EXPECT_TRUE(capture.Contains("Invalid data.", Engine::LogLevel::Error));
}

TEST(CodeGenerator, RefusesSheetsItCannotTurnIntoSource) {
    struct Case {
        SheetData sheet;
        std::string error;
    };
    // A sheet needs a row of names and a row of types, so none or one is refused before any column
    // is looked at. Position decides how a repeated name is reported: ID, Level, ID is a column
    // used twice, while ID, ID side by side is taken as a column group. A numbered group holds
    // single values, so A0 and A1 of type intarray are refused even though it is the group that
    // makes the list.
    const std::vector<Case> cases = {
        {{}, "Invalid sheet data."},
        {{{"ID", "Name"}}, "Invalid sheet data."},
        {{{"ID", "Name"}, {"int"}}, "Invalid data."},
        {{{"ID", "Name"}, {}}, "No field type found."},
        {{{"ID", "Max HP"}, {"int", "float"}}, "Column 'Max HP' is not a valid C++ identifier."},
        {{{"ID", "delete"}, {"int", "int"}}, "Column 'delete' is not a valid C++ identifier."},
        {{{"ID", "Name", "Level", "Name"}, {"int", "string", "int", "string"}},
         "Column 'Name' is used twice or is reserved."},
        {{{"ID", "Level", "ID"}, {"int", "int", "int"}},
         "Column 'ID' is used twice or is reserved."},
        {{{"ID", "ID"}, {"int", "int"}}, "Column group 'ID' is used twice or is reserved."},
        {{{"ID", "Where"}, {"int", "vector3"}}, "Column 'Where': unsupported type 'vector3'."},
        {{{"ID", "Where"}, {"int", "vector3array"}},
         "Column 'Where': unsupported array element type 'vector3'."},
        {{{"ID", "A0", "A1"}, {"int", "intarray", "intarray"}},
         "Column group 'A': unsupported type 'intarray'."},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so a file left by one case cannot affect the check that a
        // refused sheet writes nothing.
        EngineTest::TempFolder folder;
        Engine::Log::Capture capture;
        auto written =
            CodeGenerator::GenerateClassScript(c.sheet, "Broken", folder.Path(), "Tamsel.Zqv");
        ASSERT_FALSE(written) << c.error;
        EXPECT_EQ(written.Error(), c.error);
        EXPECT_FALSE(fs::exists(folder / "GeneratedScripts" / "BrokenData.h")) << c.error;
    }
    // A type row that is empty beside names logs both problems, in that order.
    Engine::Log::Capture capture;
    EXPECT_FALSE(CodeGenerator::ClassScriptText({{"ID", "Name"}, {}}, "Broken", "Tamsel.Zqv"));
    const auto entries = capture.Entries();
    // ASSERT, because the two entries are indexed next.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].message, "Invalid data.");
    EXPECT_EQ(entries[1].message, "No field type found.");

    // The sheet is the same in both calls. What changes is the class name, which has a space, and
    // then the namespace, which has a statement after it.
    EXPECT_FALSE(CodeGenerator::ClassScriptText({{"ID"}, {"int"}}, "Bad Name", "Tamsel.Zqv"));
    EXPECT_FALSE(
        CodeGenerator::ClassScriptText({{"ID"}, {"int"}}, "Good", "Tamsel.Zqv; system(x)"));
    // The first list holds a value that starts with a digit, then a value given twice. The second
    // list is there because a single list is refused for that reason alone, as the last call
    // shows.
    EXPECT_FALSE(CodeGenerator::EnumScriptText({{"Kind", "A", "1st"}, {"Other"}}, "Tamsel.Zqv"));
    EXPECT_FALSE(CodeGenerator::EnumScriptText({{"Kind", "A", "A"}, {"Other"}}, "Tamsel.Zqv"));
    EXPECT_FALSE(CodeGenerator::EnumScriptText({{"Kind", "A"}}, "Tamsel.Zqv"))
        << "one list is not a sheet";
}

// Works backwards from the registry: the descriptors of a compiled class are written out as a
// header of names and types, and the description made from that header must agree with the class.
// A change to one side that the other does not follow shows up here.
TEST(CodeGenerator, DescribesEveryShippedRowClassFromItsHeader) {
    for (const auto& info : Tamsel::DataControl::RowRegistry::Default().All()) {
        std::vector<std::string> names;
        std::vector<std::string> types;
        for (const auto& c : info.Columns) {
            names.emplace_back(c.Name);
            // A sheet writes just "enum" for such a column, and the enumeration's name is compared
            // separately below.
            std::string type = c.Element == CellElement::Enum
                                   ? "enum"
                                   : Tamsel::DataControl::CellElementName(c.Element);
            // A list in braces is spelled as the element type with "array" joined on, without a
            // space.
            types.push_back(c.Shape == CellShape::BraceArray ? type + "array" : type);
        }
        // Cuts the four letters of "Data" from the class name, since the generator adds them
        // again: QuestData is passed as Quest and comes back as QuestData.
        const std::string sheet = info.ClassName.substr(0, info.ClassName.size() - 4);
        auto rowClass = CodeGenerator::DescribeClass({names, types}, sheet, "Tamsel.Zqv");
        ASSERT_TRUE(rowClass) << info.Name << ": " << rowClass.Error();
        EXPECT_EQ(rowClass->ClassName, info.ClassName);
        EXPECT_EQ(rowClass->IntId, info.KeyType == Tamsel::DataControl::RowKeyType::Int);
        // The ID column is not among the fields, as it belongs to the base class. So there is one
        // field fewer than columns, and field 0 is compared with column 1. ASSERT keeps the loop
        // from indexing past the columns.
        ASSERT_EQ(rowClass->Fields.size() + 1, info.Columns.size()) << info.Name;
        for (std::size_t i = 0; i < rowClass->Fields.size(); ++i) {
            const auto& field = rowClass->Fields[i];
            const auto& column = info.Columns[i + 1];
            EXPECT_EQ(field.Name, column.Name);
            EXPECT_EQ(field.Element, column.Element) << field.Name;
            EXPECT_EQ(field.Shape, column.Shape) << field.Name;
            if (column.Enum) {
                EXPECT_EQ(field.EnumName, column.Enum->Name);
            }
        }
    }
}

// Uses a registry of its own that holds just the two generated classes. Find is static and is not
// given a registry, so loaded rows could still be seen by a later test; they are cleared both
// before and after each one. The base SetUp runs first and the base TearDown last.
class GeneratedRowsTest : public TablesTest::TableTest {
protected:
    Tamsel::DataControl::RowRegistry registry;
    void SetUp() override {
        TableTest::SetUp();
        registry.Add<Sample::Sheets::QuestData>().Add<Sample::Sheets::NoteData>();
        registry.ClearAll();
    }
    void TearDown() override {
        registry.ClearAll();
        TableTest::TearDown();
    }
};

TEST_F(GeneratedRowsTest, LoadThroughTheirDescriptors) {
    // Row 1 has an empty text in Reward2 and row 2 lacks Reward1 and Reward2. Both kinds of gap
    // become 0, so the lists keep the length of 3 set by the header: 100, 5, 0 and 7, 0, 0. The
    // #memo cell has no field and must not stop the load.
    const auto quest = TablesTest::Pack(R"([
        {"ID": 1, "Name": "First", "Reward0": 100, "Reward1": 5, "Reward2": "", "#memo": "x"},
        {"ID": 2, "Name": "Second", "Reward0": 7}
    ])");
    const auto note = TablesTest::Pack(
        R"([{"ID": "N1", "Title": "메모", "Tags": "{\"불꽃\", ice}", "Kind": "Rare", "Weights": "{0.5, 2}"}])");
    const std::vector<Tamsel::DataControl::TableBytes> tables = {{"QuestData", quest},
                                                                 {"NoteData", note}};
    ASSERT_TRUE(Tamsel::DataControl::DataLoader::LoadData(tables, registry));

    using Tamsel::DataControl::GetData;
    EXPECT_EQ(GetData<Sample::Sheets::QuestData>::Find(1).Reward,
              (std::vector<std::int32_t>{100, 5, 0}));
    EXPECT_EQ(GetData<Sample::Sheets::QuestData>::Find(2).Reward,
              (std::vector<std::int32_t>{7, 0, 0}));
    EXPECT_EQ(GetData<Sample::Sheets::QuestData>::Find(2).Name, "Second");
    const auto& n = GetData<Sample::Sheets::NoteData>::Find("N1");
    EXPECT_EQ(n.Title, "메모");
    // Inside the braces an entry may be quoted or bare. The quotes and the space after the comma
    // are not part of the value.
    EXPECT_EQ(n.Tags, (std::vector<std::string>{"불꽃", "ice"}));
    EXPECT_EQ(n.Kind, Sample::Sheets::Kind::Rare);
    EXPECT_EQ(n.Weights, (std::vector<float>{0.5f, 2.0f}));
}

}  // namespace
