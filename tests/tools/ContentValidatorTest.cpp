/*
 * Runs the sheetpack command inside the test process on a temporary copy of the game's data and
 * compares its exit code and messages. A test breaks the copy by reading a table as JSON, changing
 * rows and writing it back, and then works out the expected message from the changed table. The
 * untouched copy has to pass first, since the counts in the broken cases rely on it having no
 * problems of its own. The last tests cover the pack command, which must write nothing when a
 * reference is broken, and a folder with tables missing, where the checks between tables are left
 * out.
 */
#include "tools/lib/ContentValidator.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "tests/engine/TempFolder.h"
#include "tools/lib/SheetpackCommand.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The views point into args, which is taken by value and so lives until the command has returned.
Outcome Sheetpack(std::vector<std::string> args) {
    std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = Quillmoor::Tools::RunSheetpack(views, out, err);
    return {status, out.str(), err.str()};
}

// A copy of the game's data folder whose tables a test may break.
class ContentValidatorTest : public ::testing::Test {
protected:
    EngineTest::TempFolder temp;
    fs::path sheets;

    void SetUp() override { Reset(); }

    // Removes the old copy before making a new one. The copy has no overwrite option and would
    // throw on existing files, and the changes of the previous case must be gone in any case.
    void Reset() {
        const fs::path data = temp / "data";
        fs::remove_all(data);
        fs::copy(fs::path(QUILLMOOR_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
        sheets = data / "sheets";
    }

    // The ordered JSON type keeps the columns in file order, so a table that is read and written
    // back differs only in what the test changed.
    Json Read(const std::string& table) const {
        return Json::parse(Engine::AtomicFile::Read(sheets / (table + ".json")).Value());
    }

    // Puts one row on each line: the first starts with two spaces, the later ones with a comma and
    // a line break before that. An empty list still gives a valid empty array. A failed ASSERT
    // leaves only this helper, and the caller carries on.
    void Write(const std::string& table, const Json& rows) {
        std::string text = "[\n";
        for (std::size_t i = 0; i < rows.size(); ++i)
            text += (i ? ",\n  " : "  ") + rows[i].dump();
        ASSERT_TRUE(Engine::AtomicFile::Write(sheets / (table + ".json"), text + "\n]\n"));
    }

    // Sets one cell of the row with that ID.
    void Set(const std::string& table, const Json& id, const std::string& column, Json value) {
        Json rows = Read(table);
        for (Json& row : rows) {
            // IDs are compared with their JSON type, so a number does not match the same digits as
            // text. The value is moved into the row, which relies on the ID being unique in its
            // table. An ID that is not found changes nothing and reports nothing here; the case
            // then fails because its problem is not printed.
            if (row["ID"] == id)
                row[column] = std::move(value);
        }
        Write(table, rows);
    }

    // Copies the rows to keep into a new list in their old order. Later rows move up by one, which
    // Line takes into account because it reads the table again.
    void Remove(const std::string& table, const Json& id) {
        Json rows = Read(table);
        Json kept = Json::array();
        for (Json& row : rows) {
            if (row["ID"] != id)
                kept.push_back(std::move(row));
        }
        Write(table, kept);
    }

    // Adds at the end, so the numbers of the existing rows stay as they were.
    void Append(const std::string& table, Json row) {
        Json rows = Read(table);
        rows.push_back(std::move(row));
        Write(table, rows);
    }

    // The problem line of the row with that ID, as sheetpack prints it.
    std::string Line(const std::string& table, const Json& id, const std::string& column,
                     const std::string& message) const {
        // Reads the table as it is now, so it has to be called after the fault is in place. Rows
        // count from 1. For an ID that is not there the number stays 0, which gives a line the
        // command would not print for a real row.
        const Json rows = Read(table);
        std::size_t number = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]["ID"] == id)
                number = i + 1;
        }
        // dump() would put quotes around a text ID, but the message shows it bare: (ID
        // AtkSpeed_Min_Value).
        const std::string shown = id.is_string() ? id.get<std::string>() : id.dump();
        return table + ".json: row " + std::to_string(number) + " (ID " + shown + "), column '" +
               column + "': " + message;
    }
};

// The baseline for the broken copies: with no problem here, what they report comes from their own
// edit.
TEST_F(ContentValidatorTest, TheGamesContentPassesEveryCheck) {
    const Outcome run = Sheetpack({"validate", sheets.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "all tables in " + sheets.string() + " are valid\n");
    EXPECT_EQ(run.err, "") << "every table is there, so nothing is skipped";
}

// One deliberate fault per case, and the line that names it.
TEST_F(ContentValidatorTest, ABrokenCopyFailsNamingTableRowAndColumn) {
    // Both steps are stored as functions because they must run later: breakIt after the data is
    // reset, and lines after breakIt, since the row numbers are read from the changed table.
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::function<std::vector<std::string>()> lines;
    };
    const std::vector<Case> cases = {
        {"a wave's field that no tile row has", [&] { Set("WaveData", 1, "TileId", 999); },
         [&] {
             // The vector's element type is deduced from Line's std::string. The cases that give
             // plain literals have to spell out std::vector<std::string>, or they would deduce a
             // vector of char pointers, which does not convert to the return type.
             return std::vector{Line("WaveData", 1, "TileId", "TileData has no row with ID 999")};
         }},
        {"a unit's skill that is not authored",
         [&] { Set("CharacterData", 12101, "BaseSkillID", "{2999}"); },
         [&] {
             // A list column is set as text in braces, where a single reference such as TileId is
             // set as a number.
             return std::vector{
                 Line("CharacterData", 12101, "BaseSkillID", "SkillData has no row with ID 2999")};
         }},
        {"a skill's buff that is not authored",
         [&] { Set("SkillData", 2001, "AddBuff", "{5999}"); },
         [&] {
             return std::vector{
                 Line("SkillData", 2001, "AddBuff", "BuffData has no row with ID 5999")};
         }},
        {"a stage name without a text", [&] { Set("StageData", 1, "StageName", 999); },
         [&] {
             return std::vector{
                 Line("StageData", 1, "StageName", "LocalizationData has no row with ID 999")};
         }},
        {"an extra wave in stage 1 moves the later stages' first waves",
         [&] {
             Append("WaveData", Json{{"ID", 46},
                                     {"GroupId", 1},
                                     {"WaveNumber", 16},
                                     {"TileId", 101},
                                     {"HpInc", 0.6},
                                     {"AtkInc", 0.45},
                                     {"DropReward", 3},
                                     {"WaveType", 0},
                                     {"DropRewardValue", 3}});
         },
         [&] {
             // Without the new row stage 1 has 15 waves, and stage 2 starts at 2 + 15 - 1 = 16,
             // which is right. With 16 waves the sum is 17 while the stage's first wave is still
             // 16. Stage 3 is off by one in the same way: 3 + 31 - 2 = 32 against 31. One added
             // row therefore gives two problems, and neither is in the table that was changed.
             return std::vector{
                 Line(
                     "StageData", 2, "WaveGroupId",
                     "the stage index gives first wave 17 (WaveGroupId 2 + 16 waves before - index "
                     "1), but the stage's first wave is 16"),
                 Line(
                     "StageData", 3, "WaveGroupId",
                     "the stage index gives first wave 32 (WaveGroupId 3 + 31 waves before - index "
                     "2), but the stage's first wave is 31")};
         }},
        {"a gap in a card's levels", [&] { Remove("LevelData", 111013); },
         [&] {
             // The removed row cannot be named, so the row after the gap is: its level is 4 where
             // 3 was due.
             return std::vector{Line("LevelData", 111014, "OpenLevel",
                                     "level 4 where the card's next row is level 3")};
         }},
        {"the hero in a wave's field",
         [&] { Set("TileData", 101, "TileType", "10001;0;0;0;0;0;0;0;0;0;0;12101;0;12101;0"); },
         [&] {
             // The field also holds unit 12101 twice. Only 10001 is reported, and the count of one
             // problem confirms that the others are accepted.
             return std::vector{
                 Line("TileData", 101, "TileType", "the hero 10001 in a wave's field")};
         }},
        {"a projectile kind that cannot fly",
         [&] { Set("ProjectileData", 1, "ProjectileType", 1); },
         [&] {
             return std::vector{
                 Line("ProjectileData", 1, "ProjectileType", "ProjectileType Curved has no mover")};
         }},
        {"a buff kind without behaviour", [&] { Set("BuffData", 5101, "BuffValueType", 5); },
         [&] {
             // The message shows the enumeration's name and not the number in the cell: the 5 set
             // here is printed as CriRate.
             return std::vector{
                 Line("BuffData", 5101, "BuffValueType", "BuffValueType CriRate has no behaviour")};
         }},
        {"a passive card that waits on an id nothing has",
         [&] { Set("PassiveCardData", 70102, "ChangeSkillTaget", 79999); },
         [&] {
             return std::vector{Line("PassiveCardData", 70102, "ChangeSkillTaget",
                                     "no passive card, skill or buff has ID 79999: the card is "
                                     "never offered")};
         }},
        {"a minimum attack speed of 0",
         [&] { Set("CommonData", "AtkSpeed_Min_Value", "Float", 0.0); },
         [&] {
             // Tests the limit itself: the value has to be above 0, so exactly 0 is refused.
             return std::vector{
                 Line("CommonData", "AtkSpeed_Min_Value", "Float", "above 0 for the game to work")};
         }},
        {"a common setting the game reads is missing",
         [&] { Remove("CommonData", "Character_MovePower"); },
         [&] {
             // A missing key has no row to point at, so the message names the table alone and is
             // written out here instead of built by Line.
             return std::vector<std::string>{
                 "CommonData.json: the key 'Character_MovePower' is missing"};
         }},
        {"a gap in the tutorial groups",
         [&] {
             // Set changes one row by ID, but here the whole of group 3 has to move. That leaves a
             // hole in the numbering as well as a group in a new place, hence two problems.
             Json rows = Read("TutorialData");
             for (Json& row : rows) {
                 if (row["TutorialGroup"] == 3)
                     row["TutorialGroup"] = 5;
             }
             Write("TutorialData", rows);
         },
         [&] {
             // The skill lesson, renumbered into the lobby, now points at a battle card slot.
             return std::vector<std::string>{
                 Line("TutorialData", 8, "Key",
                      "group 5 runs in the lobby, but 'Tutorial_InGame_SkillSlot_1' is in the "
                      "battle (InGameSkillSlot 1 of the battle's hand)"),
                 "TutorialData.json: group 3 is missing: the tutorial would end after group 2"};
         }},
        {"a lesson step waits on a control nothing carries",
         [&] { Set("TutorialData", 12, "Key", "Tutorial_Lobby_Shop_Skill_x10"); },
         [&] {
             return std::vector{Line("TutorialData", 12, "Key",
                                     "no control carries the focus key "
                                     "'Tutorial_Lobby_Shop_Skill_x10': the step could never be "
                                     "done")};
         }},
        {"a battle lesson points at a lobby control",
         [&] { Set("TutorialData", 5, "Key", "Tutorial_Lobby_Menu_Shop"); },
         [&] {
             return std::vector{Line("TutorialData", 5, "Key",
                                     "group 2 is a battle lesson, but 'Tutorial_Lobby_Menu_Shop' "
                                     "is in the lobby (LobbyMenuButton Shop (UI/LobbyManager))")};
         }},
        {"a lobby lesson points at a battle card slot",
         [&] { Set("TutorialData", 14, "Key", "Tutorial_InGame_SkillSlot_0"); },
         [&] {
             // The reverse of the case above: that one is a battle lesson with a lobby control,
             // this one a lobby lesson with a battle control.
             return std::vector{
                 Line("TutorialData", 14, "Key",
                      "group 4 runs in the lobby, but 'Tutorial_InGame_SkillSlot_0' is in the "
                      "battle (InGameSkillSlot 0 of the battle's hand)")};
         }},
        {"an execute step whose key has no hint",
         [&] { Set("TutorialData", 8, "Key", "Tutorial_InGame_SkillSlot_2"); },
         [&] {
             // The slot itself is a known control, or the message about a missing control would be
             // counted too. Just the hint is absent.
             return std::vector{Line("TutorialData", 8, "Key",
                                     "an execute step shows the hint of its key, and "
                                     "'Tutorial_InGame_SkillSlot_2' has none")};
         }},
        {"a dialog with a portrait the tutorial does not have",
         [&] { Set("TutorialData", 2, "Key", "Tutorial/Portrait_Troll"); },
         [&] {
             return std::vector{Line("TutorialData", 2, "Key",
                                     "the portrait 'Tutorial/Portrait_Troll' is not one the "
                                     "tutorial has (Tutorial/Portrait_Hero, "
                                     "Tutorial/Portrait_Goblin)")};
         }},
        {"the tutorial's ten-draw no longer grants the lesson's card",
         [&] { Set("GachaData", 7, "RewardItem", 11401); },
         [&] {
             // Only row 7 was changed, but the message is about the draw as a whole and lists its
             // five rows, because it is enough for one of them to grant the card.
             return std::vector<std::string>{
                 "GachaData.json: the tutorial's ten-draw (rows 1, 2, 5, 7, 9) grants no card "
                 "11402, which the deck lesson then points at"};
         }},
        {"the gold item is no gold", [&] { Set("ItemData", 41001, "ItemType", 1); },
         [&] {
             return std::vector<std::string>{
                 "ItemData.json: the end popup credits gold as item 41001, which needs ItemType "
                 "Gold"};
         }},
        {"a row of the tutorial's ten-draw is missing", [&] { Remove("GachaData", 7); },
         [&] {
             // Row 7 is also the row that grants card 11402, yet one problem is expected: the
             // missing row is reported and not the missing card on top of it.
             return std::vector<std::string>{
                 "GachaData.json: the tutorial's ten-draw grants row 7, which GachaData does not "
                 "have"};
         }},
        {"an empty English text", [&] { Set("LocalizationData", 20002, "EN", ""); },
         [&] {
             return std::vector{Line("LocalizationData", 20002, "EN", "the English text is empty")};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new copy; otherwise the faults would add up and the counts would
        // be wrong.
        Reset();
        c.breakIt();
        const Outcome run = Sheetpack({"validate", sheets.string()});
        EXPECT_EQ(run.status, 1);
        const std::vector<std::string> lines = c.lines();
        // The line break is part of the search, so a message that goes on after the expected text
        // does not match.
        for (const std::string& line : lines)
            EXPECT_NE(run.err.find(line + "\n"), std::string::npos) << line << "\n" << run.err;
        // The search for lines would not notice extra problems, so the total is compared as well.
        // The command writes "1 problem" in the singular.
        const std::string count = std::to_string(lines.size()) +
                                  (lines.size() == 1 ? " problem found\n" : " problems found\n");
        EXPECT_NE(run.err.find(count), std::string::npos) << run.err;
    }
}

// The folder to write to is not created either, which shows that the checks come before any
// output.
TEST_F(ContentValidatorTest, TheBuildsPackStepWritesNothingForABrokenReference) {
    Set("SkillData", 2001, "AddSkill", "{2998}");
    const fs::path packed = temp / "build" / "sheets";
    const Outcome run = Sheetpack({"pack", sheets.string(), packed.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(
        run.err.find(Line("SkillData", 2001, "AddSkill", "SkillData has no row with ID 2998")),
        std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(packed));
}

// WaveData and TileData are both still there, and their broken reference is passed over all the
// same: one missing table turns off the checks between tables as a whole. The run still succeeds
// and gives a notice, which lists the missing tables by name in alphabetical order and not in the
// order they were removed.
TEST_F(ContentValidatorTest, AFolderWithoutEveryTableIsCheckedTableByTableOnly) {
    fs::remove(sheets / "SummonData.json");
    fs::remove(sheets / "GradeData.json");
    Set("WaveData", 1, "TileId", 999);  // a broken reference the folder cannot show
    const Outcome run = Sheetpack({"validate", sheets.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "sheetpack: cross-table checks skipped, the folder has no GradeData, "
              "SummonData\n");
}

}  // namespace
