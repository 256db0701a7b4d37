/*
 * Feeds small JSON tables and single array cells to the validator and compares what it reports
 * with the expected text. In the table-driven test an unsound table has to give exactly one
 * problem, while a sound one has to give none and then also load through the fixture, which ties
 * the validator's verdict to what the reader accepts. Array cells are checked directly as well,
 * with hand-made columns instead of a row class. The last test pins the order and the full wording
 * when one table has several problems.
 */
#include "tools/lib/SheetValidator.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/DataLoader.h"
#include "core/data/SheetEnums.h"
#include "tests/core/data/TableTestSupport.h"

namespace {

using Quillmoor::Tools::SheetValidator;

// Adds nothing to the base fixture; the class name gives this suite access to SetUp and Load.
// GoogleTest wants the tests of one suite to share one fixture class, which is why the plain TEST
// cases further down use a different suite name.
class SheetValidatorTest : public TablesTest::TableTest {};

TEST_F(SheetValidatorTest, FindsWhatTheReaderWouldGetWrong) {
    struct Case {
        const char* table;
        std::string json;
        std::string problem;  // empty: the table is sound
    };
    // Several cases sit next to a limit. 4294967296 is 2 to the power 32 and fails on width, while
    // 2147483647 still fits in 32 bits and fails only on the range of -1000000000 to 1000000000.
    // Both ends of that range pass, and -1000000001 is the first integer below it. 1e39 fails
    // because the largest float is about 3.4e38. An unsound entry may hold only one fault, since
    // the loop insists on a single problem.
    const std::vector<Case> cases = {
        {"StageData", R"([{"ID":1,"StageNumber":1,"MonsterHP":1.5,"StageBGKey":null},{"ID":2}])",
         ""},
        {"CharacterData",
         R"([{"ID":1,"DroupSummonCost":"{1, 2,3}","BaseSkillID":"{}","ShowUI":true,"CharacterType":"Boss"}])",
         ""},
        {"CommonData",
         R"([{"ID":"Default_Deck","IntArray":"{101, 102}"},{"ID":"Speed","Float":0.5}])", ""},
        {"SkillData", R"([{"ID":1,"SkillValue":"{1.5, -2, 0.25}","SkillScript":3}])", ""},
        {"LocalizationData", R"([{"ID":1,"KO":"불꽃","EN":"Fire"}])", ""},
        {"Missing", "[]", "Missing.json: no row class is named Missing"},
        {"StageData", "[{\"ID\":1}", "StageData.json: not valid JSON"},
        {"StageData", R"({"ID":1})", "StageData.json: the table is not a JSON array of rows"},
        {"StageData", R"([null])", "StageData.json: row 1: expected a row object, found null"},
        {"StageData", R"([{"StageNumber":1}])", "StageData.json: row 1: the row has no ID"},
        {"StageData", R"([{"ID":"7"}])",
         "StageData.json: row 1 (ID 7), column 'ID': expected a 32-bit integer ID"},
        {"CommonData", R"([{"ID":""}])", "column 'ID': expected a non-empty text ID"},
        {"StageData", R"([{"ID":1},{"ID":2},{"ID":1}])",
         "StageData.json: row 3 (ID 1), column 'ID': duplicate ID 1 (first in row 1)"},
        {"StageData", R"([{"ID":1,"Stagenumber":2}])",
         "column 'Stagenumber': unknown column (did you mean 'StageNumber'?)"},
        {"StageData", R"([{"ID":1,"Colour":2}])", "column 'Colour': unknown column"},
        {"StageData", R"([{"ID":1,"StageNumber":1.5}])",
         "column 'StageNumber': expected an integer, found a fractional number"},
        {"StageData", R"([{"ID":1,"StageNumber":"3"}])",
         "column 'StageNumber': expected an integer, found a text"},
        {"StageData", R"([{"ID":1,"StageNumber":null}])",
         "column 'StageNumber': expected a value, found null"},
        {"StageData", R"([{"ID":1,"StageNumber":4294967296}])", "does not fit in 32 bits"},
        // Beyond what the game computes with: its sums would overflow.
        {"StageData", R"([{"ID":2,"WaveGroupId":2147483647}])",
         "StageData.json: row 1 (ID 2), column 'WaveGroupId': the integer 2147483647 is outside "
         "-1000000000 to 1000000000"},
        {"StageData", R"([{"ID":1,"WaveGroupId":1000000000},{"ID":2,"WaveGroupId":-1000000000}])",
         ""},
        {"StageData", R"([{"ID":-1000000001}])", "column 'ID': the integer -1000000001 is outside"},
        {"CharacterData", R"([{"ID":1,"DroupSummonCost":"{1, 2000000000}"}])",
         "column 'DroupSummonCost': the integer 2000000000 is outside"},
        {"StageData", R"([{"ID":1,"MonsterHP":1e39}])", "is out of the range of a float"},
        {"CharacterData", R"([{"ID":1,"ShowUI":1}])",
         "column 'ShowUI': expected true or false, found an integer"},
        {"StageData", R"([{"ID":1,"StageBGKey":5}])",
         "column 'StageBGKey': expected a text, found an integer"},
        {"WaveData", R"([{"ID":1,"WaveType":"Mega"}])",
         "column 'WaveType': unknown WaveType value \"Mega\" (known: None 0, Elite 1, Boss 2)"},
        {"WaveData", R"([{"ID":1,"WaveType":"boss"}])", "unknown WaveType value \"boss\""},
        {"WaveData", R"([{"ID":1,"WaveType":3}])", "unknown WaveType value 3"},
        {"CharacterData", R"([{"ID":1,"DroupSummonCost":"{1, -3}"}])",
         "negative number -3 in an integer array cell; the reader would read it as 3"},
        {"CharacterData", R"([{"ID":1,"DroupSummonCost":"{1; 3}"}])",
         "'1; 3' is not a whole number"},
        {"CharacterData", R"([{"ID":1,"DroupSummonCost":"1, 3"}])",
         "expected a brace-form text such as \"{1, 2}\""},
        {"CharacterData", R"([{"ID":1,"DroupSummonCost":"{1,,3}"}])", "empty element"},
        {"CharacterData", R"([{"ID":1,"DroupSummonCost":[1,3]}])",
         "expected a brace-form text such as \"{1, 2}\", found an array"},
        {"CharacterData", R"([{"ID":1,"DroupSummonCost":"{99999999999}"}])",
         "'99999999999' does not fit in 32 bits"},
        {"SkillData", R"([{"ID":1,"SkillValue":"{1e-05}"}])",
         "'1e-05' is not a plain decimal number"},
        {"SkillData", R"([{"ID":1,"SkillValue":"{+2}"}])", "'+2' is not a plain decimal number"},
    };
    // One validator serves the whole loop. ID 1 turns up in case after case, so IDs remembered
    // from one call must not count as duplicates in the next.
    SheetValidator validator;
    for (const Case& c : cases) {
        const auto problems = validator.ValidateTable(c.table, c.json);
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty())
                << c.json << ": " << (problems.empty() ? "" : problems[0].ToString());
            // A sound table loads as it reads.
            SetUp();
            // GoogleTest runs SetUp once per test, so the loop calls it again before each load;
            // otherwise a table would load on top of those from earlier cases.
            EXPECT_TRUE(Load({TablesTest::Asset(c.table, c.json)})) << c.json;
            continue;
        }
        // The fatal form is needed: with an empty list the next statement would index past the
        // end.
        ASSERT_EQ(problems.size(), 1u) << c.json;
        // Looks for a part of the message, so a case may leave out the file and row prefix when
        // another case already covers it.
        EXPECT_NE(problems[0].ToString().find(c.problem), std::string::npos)
            << problems[0].ToString();
    }
}

TEST(SheetValidator, ChecksEveryKindOfArrayCell) {
    using Tamsel::DataControl::CellElement;
    using Tamsel::DataControl::CellShape;
    using Tamsel::DataControl::ColumnInfo;
    // The Enum columns below hold a pointer to this description, so it has to stay alive for as
    // long as the cases are used.
    const auto& waveType = DescribeEnum(Tamsel::Zqv::WaveType{});
    struct Case {
        ColumnInfo column;
        std::string cell;
        std::string problem;
    };
    // Shows how the rules change with the element type: a Double column takes {+2.5}, although the
    // SkillValue case above refuses {+2}. A text element has to be exactly one word, so a blank
    // inside it and an empty pair of quotes both fail. An enumeration accepts a member's name or
    // its number, as in {Boss, 1}.
    const std::vector<Case> cases = {
        {{"B", CellElement::Bool, CellShape::BraceArray}, "{true, FALSE, 1, 0}", ""},
        {{"B", CellElement::Bool, CellShape::BraceArray},
         "{yes}",
         "'yes' is not true, false, 1 or 0"},
        {{"S", CellElement::String, CellShape::BraceArray}, "{\"불꽃\", ice_1}", ""},
        {{"S", CellElement::String, CellShape::BraceArray},
         "{fire ball}",
         "'fire ball' would be read as 2 words"},
        {{"S", CellElement::String, CellShape::BraceArray}, "{\"\"}", "holds no word"},
        {{"D", CellElement::Double, CellShape::BraceArray}, "{+2.5, -1}", ""},
        {{"E", CellElement::Enum, CellShape::BraceArray, &waveType}, "{Boss, 1}", ""},
        {{"E", CellElement::Enum, CellShape::BraceArray, &waveType},
         "{Mega}",
         "unknown WaveType value 'Mega'"},
        {{"I", CellElement::Int, CellShape::BraceArray}, "  { 1 , 2 }  ", ""},
    };
    for (const Case& c : cases) {
        const std::string problem = SheetValidator::CheckBraceCell(c.column, c.cell);
        // A sound cell needs its own exact comparison, because searching for an empty text
        // succeeds in any string and would hide a wrongly reported problem.
        if (c.problem.empty()) {
            EXPECT_EQ(problem, "") << c.cell;
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.cell << ": " << problem;
        }
    }
}

TEST(SheetValidator, ListsEveryProblemOfATable) {
    SheetValidator validator;
    const auto problems = validator.ValidateTable(
        "WaveData", R"([{"ID":1,"WaveType":"Mega","Extra":1},{"ID":1,"GroupId":"x"}])");
    // Problems come row by row, and within a row in the order its columns are written. The
    // duplicate ID in row 2 does not end the check of that row, since its GroupId is reported as
    // well: two problems per row make four.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0].ToString(),
              "WaveData.json: row 1 (ID 1), column 'WaveType': unknown WaveType value \"Mega\" "
              "(known: None 0, Elite 1, Boss 2)");
    EXPECT_EQ(problems[1].ToString(),
              "WaveData.json: row 1 (ID 1), column 'Extra': unknown column");
    EXPECT_EQ(problems[2].ToString(),
              "WaveData.json: row 2 (ID 1), column 'ID': duplicate ID 1 (first in row 1)");
    EXPECT_EQ(problems[3].ToString(),
              "WaveData.json: row 2 (ID 1), column 'GroupId': expected an integer, found a text");
}

}  // namespace
