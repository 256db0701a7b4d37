/*
 * Exercises loading, saving and changing the player's data against real files in the fixture's
 * folder. A test prepares a file if it needs one, boots the game, changes values through the
 * SaveManager and compares the file's text or the values in memory. Booting loads the user file,
 * or writes a new-user one where none can be used, so a prepared file has to be there first.
 * Changes reach the disk only once the tutorial is cleared, which is why several tests set that
 * flag before saving. The log is captured because refused files, clamped values and failed writes
 * are reported there.
 */
#include "core/save/SaveManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/rows/GachaData.h"
#include "core/system/GameLifeManager.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "tests/core/data/GameDataFixture.h"

namespace {

using namespace Quillmoor::System;
using Tamsel::Zqv::GachaData;
using Tamsel::Zqv::ItemType;

std::string ReadFile(const std::filesystem::path& path) {
    auto text = Engine::AtomicFile::Read(path);
    EXPECT_TRUE(text) << text.Error();
    return text ? *text : std::string();
}

// The text expected for a new user, byte for byte. A change to the new-user values or to the
// layout of the file needs the golden file changed along with it.
std::string Golden() {
    return ReadFile(std::filesystem::path(QUILLMOOR_SOURCE_DIR) / "tests/core/save/golden" /
                    "userdata.json");
}

// Files of the folder whose name starts with "userdata.json.corrupt-".
std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("userdata.json.corrupt-", 0) == 0)
            found.push_back(entry.path());
    }
    return found;
}

// Valid JSON whose only trouble is its depth: 100000 arrays inside the outer object. The string is
// static because the case table of a later test keeps its c_str() pointer, which would dangle with
// a temporary.
const std::string& DeepSave() {
    static const std::string text = R"({"Gold": 10, "FromANewerVersion": )" +
                                    std::string(100000, '[') + std::string(100000, ']') + "}";
    return text;
}

class SaveManagerTest : public GameDataTest::GameDataFixture {};

TEST(UserData, AnUnreadableTextIsNamedForWhatIsWrongWithIt) {
    struct Case {
        std::string text;
        const char* reason;
    };
    // An out-of-range number is reported with the path of its field, down to the entry's id. 1e400
    // is beyond a double, whose largest value is about 1.8e308, while 4294967296 is 2 to the power
    // 32, a fine double but too large for the field, so the two get different messages.
    const Case cases[] = {
        {R"({"Gold": 1e400})", "field 'Gold': the number 1e400 is out of range"},
        {R"({"HasCharDic": {"1001": {"Level": -1e999}}})",
         "field 'HasCharDic.1001.Level': the number -1e999 is out of range"},
        {R"({"Gold": 4294967296})", "\"Gold\" is out of range"},
        {R"({"Gold": 10, )", "the text is not JSON"},
        {DeepSave(), "the text nests deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        // Cut short, because the deep text runs to about 200000 characters.
        SCOPED_TRACE(c.text.substr(0, 60));
        auto parsed = UserData::FromJsonText(c.text, UserData());
        ASSERT_FALSE(parsed);
        EXPECT_NE(parsed.Error().find(c.reason), std::string::npos) << parsed.Error();
    }
    // Unknown keys as deep as a newer version may write are kept.
    const std::string nested =
        std::string(R"({"Later": )") + std::string(60, '[') + "1" + std::string(60, ']') + "}";
    // The 60 arrays and the object around them make 61 levels, within the limit of 64, so the
    // parse succeeds and the unknown key is written out again.
    auto kept = UserData::FromJsonText(nested, UserData());
    ASSERT_TRUE(kept) << kept.Error();
    EXPECT_NE(kept->ToJsonText().find("\"Later\""), std::string::npos);
}

TEST_F(SaveManagerTest, AFreshInstallWritesTheNewUserFileAtOnce) {
    MountAndBoot();
    ASSERT_TRUE(std::filesystem::exists(UserDataFile()));
    EXPECT_EQ(ReadFile(UserDataFile()), Golden());

    SaveManager* save = Save();
    EXPECT_TRUE(save->IsReady());
    EXPECT_EQ(save->UserDataPath(), UserDataFile());
    EXPECT_EQ(save->Gold().Value(), 2250);
    EXPECT_EQ(save->HeroID().Value(), 1001);
    EXPECT_EQ(*save->EquipDeckIds().Value(), (std::vector<std::int32_t>{1001, 2001, 0, 2002}));
    EXPECT_EQ(save->ClearStageId().Value(), 1);
    EXPECT_EQ(save->CurrentTutorialGroup().Value(), 1);
    EXPECT_FALSE(save->IsClearTutorial().Value());
    EXPECT_TRUE(save->IsFirstInGame().Value());
    EXPECT_EQ(save->HasChars().Value()->Size() + save->HasSkills().Value()->Size(), 5u)
        << "one entry per card row of the item-skill table";
    EXPECT_EQ(save->GetUserStage().ID, 1);
}

TEST_F(SaveManagerTest, NothingIsWrittenBeforeTheTutorialIsClearedThenEverySaveAndTheQuitWrite) {
    MountAndBoot();
    SaveManager* save = Save();
    const std::string created = ReadFile(UserDataFile());

    save->Gold().SetValue(9000);
    save->HasSkills().Value()->Get(2003)->Level = 4;
    // Before the clear, skipping the write counts as success, so a true result does not prove that
    // the file changed.
    EXPECT_TRUE(save->SaveUserData());
    GameLifeManager::InvokeQuitCallback();
    EXPECT_EQ(ReadFile(UserDataFile()), created) << "progress before the clear lives in memory";

    save->IsClearTutorial().SetValue(true);
    // The flag counts for this very save, which also writes the gold and the skill level that were
    // changed before the clear.
    ASSERT_TRUE(save->SaveUserData());
    std::string saved = ReadFile(UserDataFile());
    EXPECT_NE(saved.find("\"Gold\": 9000"), std::string::npos);
    EXPECT_NE(saved.find("\"IsClearTutorial\": true"), std::string::npos);
    EXPECT_NE(saved.find("\"2003\": {\n      \"Level\": 4,"), std::string::npos);

    // The application quit reaches the save through the life-events component.
    ASSERT_NE(GameLifeManager::Instance(), nullptr);
    save->Dia().SetValue(15);
    loop.DispatchApplicationQuit();
    EXPECT_NE(ReadFile(UserDataFile()).find("\"Dia\": 15"), std::string::npos);
}

TEST_F(SaveManagerTest, ReloadAndSaveKeepKeyAndDictionaryOrderAndWhatThisVersionDoesNotKnow) {
    std::filesystem::create_directories(PersistDir());
    // Dictionary entries out of id order, an id the table lost, a missing key (BestScore), a
    // key from a newer game, and a skill row (2002) the file predates.
    ASSERT_TRUE(Engine::AtomicFile::Write(UserDataFile(), R"({
  "SeasonPass": {"Tier": 3},
  "Gold": 120,
  "Dia": 7,
  "HeroID": 1002,
  "EquipDeckIds": [2003, 1002],
  "HasCharDic": {"1002": {"Level": 2, "Piece": 5}, "7777": {"Level": 1, "Piece": 1}, "1001": {"Level": 0, "Piece": 3}},
  "HasSkillDic": {"2003": {"Level": 1}, "2001": null},
  "ClearStageId": 2,
  "IsClearTutorial": true,
  "CurrentTutorialGroup": 6,
  "IsFirstInGame": false
})"));
    MountAndBoot();
    SaveManager* save = Save();
    EXPECT_EQ(save->Gold().Value(), 120);
    EXPECT_EQ(save->BestScore().Value(), 0) << "a missing key takes the new-user value";
    ASSERT_TRUE(save->SaveUserData());

    // Known keys come in a fixed order and unknown ones after them, so SeasonPass moves from first
    // to last. Dictionary entries keep the file's order, with the missing 2002 added at the end of
    // the skills. A null entry (2001) or a missing Piece (2003) turns into zeros, and 7777 stays
    // although the table has no such row.
    const std::string expected = R"({
  "Gold": 120,
  "Dia": 7,
  "HeroID": 1002,
  "EquipDeckIds": [
    2003,
    1002
  ],
  "HasCharDic": {
    "1002": {
      "Level": 2,
      "Piece": 5
    },
    "7777": {
      "Level": 1,
      "Piece": 1
    },
    "1001": {
      "Level": 0,
      "Piece": 3
    }
  },
  "HasSkillDic": {
    "2003": {
      "Level": 1,
      "Piece": 0
    },
    "2001": {
      "Level": 0,
      "Piece": 0
    },
    "2002": {
      "Level": 0,
      "Piece": 0
    }
  },
  "BestScore": 0,
  "ClearStageId": 2,
  "IsClearTutorial": true,
  "CurrentTutorialGroup": 6,
  "IsFirstInGame": false,
  "SeasonPass": {
    "Tier": 3
  }
})";
    EXPECT_EQ(ReadFile(UserDataFile()), expected);

    // A second run reads back exactly what the first one wrote.
    Restart();
    // What the first save filled in or moved has to be stable: loading and saving again must give
    // the same bytes, or the file would keep changing from run to run.
    ASSERT_TRUE(Save()->SaveUserData());
    EXPECT_EQ(ReadFile(UserDataFile()), expected);
    EXPECT_TRUE(KeptAside(PersistDir()).empty());
}

TEST_F(SaveManagerTest, AFileThatCannotBeReadIsKeptAsideAndThePlayerStartsAnew) {
    struct Case {
        const char* what;
        const char* text;  // null: the path is a folder, which cannot be read as a file
    };
    // One bad field is enough to refuse the whole file, so the player gets the new-user values and
    // not a mix of both. An amount that fits its type but lies outside the game's range is not of
    // this kind; it is clamped and the file kept.
    const Case cases[] = {
        {"not JSON", R"({"Gold": 10, )"},
        {"not an object", "[1, 2, 3]"},
        {"a number as text", R"({"Gold": "lots"})"},
        {"an id that is not a number", R"({"HasCharDic": {"hero": {"Level": 1}}})"},
        {"a number out of range", R"({"Dia": 4294967296})"},
        {"a fraction for a level", R"({"HasSkillDic": {"2001": {"Level": 1.5}}})"},
        {"a list of text for the deck", R"({"EquipDeckIds": ["a"]})"},
        {"a folder in the file's place", nullptr},
        {"a number beyond a double", R"({"Gold": 1e400})"},
        // 200 KB that would overflow the stack when its unknown key is copied.
        {"an unknown key nested 100000 levels deep", DeepSave().c_str()},
    };
    // Mounted once for the whole loop. The first case then boots and the later ones restart, since
    // at first there is no run to restart.
    MountGameData();
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the copy kept aside by the case before, so that exactly one can be expected
        // below.
        std::filesystem::remove_all(PersistDir());
        std::filesystem::create_directories(PersistDir());
        if (c.text != nullptr) {
            ASSERT_TRUE(Engine::AtomicFile::Write(UserDataFile(), c.text));
        } else {
            std::filesystem::create_directories(UserDataFile() / "inside");
        }

        Engine::Log::Capture capture;
        if (first)
            Boot();
        else
            Restart();
        first = false;
        // A fatal assertion inside Boot or Restart returns from that helper only, so the test has
        // to stop itself here.
        ASSERT_FALSE(HasFatalFailure());

        auto aside = KeptAside(PersistDir());
        ASSERT_EQ(aside.size(), 1u);
        if (c.text != nullptr)
            EXPECT_EQ(ReadFile(aside[0]), c.text) << "the old bytes are kept as they were";
        else
            EXPECT_TRUE(std::filesystem::is_directory(aside[0] / "inside"));
        EXPECT_TRUE(capture.Contains("cannot be read", Engine::LogLevel::Error));
        EXPECT_TRUE(capture.Contains(aside[0].filename().string(), Engine::LogLevel::Error));
        EXPECT_EQ(ReadFile(UserDataFile()), Golden()) << "a new user, written in its place";
        EXPECT_EQ(Save()->Gold().Value(), 2250);
    }
}

TEST_F(SaveManagerTest, AFailedWriteIsReportedAndTheValuesInMemoryStay) {
    MountAndBoot();
    SaveManager* save = Save();
    save->IsClearTutorial().SetValue(true);
    save->Gold().SetValue(777);
    const std::string before = ReadFile(UserDataFile());

    // The write can be made to fail while opening, writing or renaming. At any of the three the
    // old file must stay whole and the values in memory must be kept, so that a later save can
    // still write them.
    for (auto step : {Engine::AtomicFile::Step::Open, Engine::AtomicFile::Step::Write,
                      Engine::AtomicFile::Step::Rename}) {
        SCOPED_TRACE(Engine::AtomicFile::StepName(step));
        // The hook returns false for the step that is to fail. It stays in force until replaced,
        // so it is taken out after the loop, before the save that must succeed.
        Engine::AtomicFile::SetFaultHookForTesting([step](auto s) { return s != step; });
        Engine::Log::Capture capture;
        auto saved = save->SaveUserData();
        EXPECT_FALSE(saved);
        EXPECT_NE(saved.Error().find("userdata.json"), std::string::npos) << saved.Error();
        EXPECT_TRUE(capture.Contains("saving failed", Engine::LogLevel::Error));
        EXPECT_EQ(ReadFile(UserDataFile()), before);
        EXPECT_EQ(save->Gold().Value(), 777);
    }
    Engine::AtomicFile::SetFaultHookForTesting(nullptr);
    ASSERT_TRUE(save->SaveUserData());
    EXPECT_NE(ReadFile(UserDataFile()).find("\"Gold\": 777"), std::string::npos);
}

TEST_F(SaveManagerTest, ValuesBeyondTheGamesRangesAreClampedWithALogLine) {
    // 1001 has level rows up to 3, 1002 up to 2, 2001 up to 2; 2002 and 2003 have none.
    std::filesystem::create_directories(PersistDir());
    // The numbers here fit their types, so the file loads and they are moved to the nearest bound.
    // Even -2147483648, the smallest 32-bit value, is accepted and becomes 0.
    ASSERT_TRUE(Engine::AtomicFile::Write(UserDataFile(), R"({
        "Gold": -5, "Dia": -2147483648, "IsClearTutorial": true,
        "HasCharDic": {"1001": {"Level": 2147483647, "Piece": -3}, "1002": {"Level": -2, "Piece": 4}},
        "HasSkillDic": {"2001": {"Level": 100000000, "Piece": 2147483647}, "2002": {"Level": 5},
                        "2003": {"Level": 1}}
    })"));
    Engine::Log::Capture capture;
    MountAndBoot();
    ASSERT_FALSE(HasFatalFailure());
    SaveManager* save = Save();
    EXPECT_TRUE(KeptAside(PersistDir()).empty()) << "a file the game can use is not refused";
    EXPECT_EQ(save->Gold().Value(), 0);
    EXPECT_EQ(save->Dia().Value(), 0);
    struct Expected {
        bool character;
        std::int32_t id, level, piece;
        const char* logged;  // the warning, or null when nothing changed
    };
    // A level is held between 0 and the item's highest level row, so 2147483647 becomes 3 for
    // 1001. Items without level rows may still reach 1: the 5 of 2002 drops to 1, while 2003 at 1
    // passes without a warning. Pieces are raised to 0 when negative, but 2147483647 stays as it
    // is.
    const Expected expected[] = {
        {true, 1001, 3, 0, "\"HasCharDic.1001.Level\" 2147483647 is outside 0 to 3; using 3"},
        {true, 1002, 0, 4, "\"HasCharDic.1002.Level\" -2 is outside 0 to 2; using 0"},
        {false, 2001, 2, 2147483647, "\"HasSkillDic.2001.Level\" 100000000 is outside 0 to 2"},
        {false, 2002, 1, 0, "\"HasSkillDic.2002.Level\" 5 is outside 0 to 1; using 1"},
        {false, 2003, 1, 0, nullptr},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        auto growth = (e.character ? save->HasChars() : save->HasSkills()).Value()->Get(e.id);
        ASSERT_NE(growth, nullptr);
        EXPECT_EQ(growth->Level, e.level);
        EXPECT_EQ(growth->Piece, e.piece);
        if (e.logged != nullptr) {
            EXPECT_TRUE(capture.Contains(e.logged, Engine::LogLevel::Warning));
        }
    }
    EXPECT_TRUE(
        capture.Contains("\"HasCharDic.1001.Piece\" -3 is outside", Engine::LogLevel::Warning));
    EXPECT_TRUE(capture.Contains("\"Gold\" -5 is outside", Engine::LogLevel::Warning));
    // The hero's records are those of its highest level.
    const auto* growth = Data()->GetCharGrowthStat(1001);
    ASSERT_NE(growth, nullptr);
    EXPECT_EQ(growth->AddSkills, (std::vector<std::int32_t>{9003}));
}

TEST_F(SaveManagerTest, PiecesStopAtTheLargestCountTheFileCanHold) {
    MountAndBoot();
    SaveManager* save = Save();
    ASSERT_TRUE(save->AddCharacter(1001, 2147483000));
    // 2147483000 twice is 4294966000, which no longer fits a signed 32-bit count; the sum stops at
    // 2147483647 instead of wrapping round.
    ASSERT_TRUE(save->AddCharacter(1001, 2147483000));
    EXPECT_EQ(save->HasChars().Value()->Get(1001)->Piece, 2147483647);
    ASSERT_TRUE(save->AddSkill(2001, -2147483647));
    ASSERT_TRUE(save->AddSkill(2001, -2147483647));
    // The smallest 32-bit value, where the negative sum stops. It is written as a subtraction
    // because 2147483648 alone does not fit an int.
    EXPECT_EQ(save->HasSkills().Value()->Get(2001)->Piece, -2147483647 - 1);
}

TEST_F(SaveManagerTest, AFailedQuitSaveIsReportedAsLostProgress) {
    MountAndBoot();
    SaveManager* save = Save();
    save->IsClearTutorial().SetValue(true);
    EXPECT_FALSE(SaveManager::QuitSaveFailed());
    // Failing at the rename lets the new text be written but not put in the place of the old file.
    Engine::AtomicFile::SetFaultHookForTesting(
        [](auto step) { return step != Engine::AtomicFile::Step::Rename; });
    Engine::Log::Capture capture;
    GameLifeManager::InvokeQuitCallback();
    EXPECT_TRUE(SaveManager::QuitSaveFailed());
    EXPECT_TRUE(capture.Contains("the quit save failed; this run's progress is lost",
                                 Engine::LogLevel::Error));

    // A new run starts without the old run's failure.
    Engine::AtomicFile::SetFaultHookForTesting(nullptr);
    Restart();
    EXPECT_FALSE(SaveManager::QuitSaveFailed());
    GameLifeManager::InvokeQuitCallback();
    EXPECT_FALSE(SaveManager::QuitSaveFailed());
}

TEST_F(SaveManagerTest, TheStartRemovesTheTemporaryFilesOfAnInterruptedWrite) {
    std::filesystem::create_directories(PersistDir());
    // Both names share a prefix, but only this one ends in two numbers. The clean-up has to leave
    // other names alone, even when they begin the same way.
    const auto stale = PersistDir() / ".userdata.json.tmp.2147483646.4";
    const auto other = PersistDir() / ".userdata.json.tmp.notmine";
    ASSERT_TRUE(Engine::AtomicFile::Write(stale, std::string(100000, 'x')));
    ASSERT_TRUE(Engine::AtomicFile::Write(other, "kept"));
    Engine::Log::Capture capture;
    MountAndBoot();
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_TRUE(capture.Contains(stale.string(), Engine::LogLevel::Info));
    EXPECT_EQ(ReadFile(UserDataFile()), Golden());
}

TEST_F(SaveManagerTest, DrawsGrantPiecesAndOwnershipAndSayWhenTheyGrantNothing) {
    MountAndBoot();
    SaveManager* save = Save();
    struct Step {
        const char* what;
        ItemType type;
        std::int32_t item;
        std::int32_t amount;
        bool granted;
        std::int32_t level;  // of the drawn card afterwards
        std::int32_t piece;
    };
    // The steps run on one save and build on each other: 2003 goes from 5 to 5 + 3 = 8 pieces, and
    // the gold row still finds 8. A first draw lifts the level from 0 to 1, while 1001, already at
    // 1, keeps it. The gold and dia rewards return false and change neither level nor pieces, even
    // though their item numbers match a card.
    const Step steps[] = {
        {"a skill not owned yet becomes owned", ItemType::Skill, 2003, 5, true, 1, 5},
        {"a second draw only adds pieces", ItemType::Skill, 2003, 3, true, 1, 8},
        {"a character not owned yet", ItemType::Character, 1002, 2, true, 1, 2},
        {"an owned character keeps its level", ItemType::Character, 1001, 4, true, 1, 4},
        {"a reward of another type", ItemType::Gold, 2003, 100, false, 1, 8},
        {"a dia reward", ItemType::Dia, 1002, 1, false, 1, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        GachaData draw;
        draw.ItemType = s.type;
        draw.RewardItem = s.item;
        draw.RewardValue = s.amount;
        EXPECT_EQ(save->AddGachaItem(draw), s.granted);
        auto growth = save->GetGrowthData(s.item);
        ASSERT_NE(growth, nullptr);
        EXPECT_EQ(growth->Level, s.level);
        EXPECT_EQ(growth->Piece, s.piece);
    }

    Engine::Log::Capture capture;
    GachaData unknown;
    unknown.ItemType = ItemType::Skill;
    unknown.RewardItem = 9999;
    unknown.RewardValue = 1;
    EXPECT_FALSE(save->AddGachaItem(unknown));
    EXPECT_TRUE(capture.Contains("9999 is not exist", Engine::LogLevel::Error));
    EXPECT_FALSE(save->AddCharacter(2001, 1)) << "a skill id is not a character";
    EXPECT_EQ(save->GetGrowthData(2001)->Piece, 0);
}

TEST_F(SaveManagerTest, AfterAReloadHandlersOfTheOldValuesStaySilent) {
    MountAndBoot();
    SaveManager* save = Save();
    int oldCalls = 0;
    int newCalls = 0;
    Engine::Connection old = save->Gold().OnValueChanged.Connect([&](int) { ++oldCalls; });
    Engine::Connection oldDeck =
        save->EquipDeckIds().OnValueChanged.Connect([&](const auto&) { ++oldCalls; });
    save->Gold().SetValue(1);
    EXPECT_EQ(oldCalls, 1);

    // Loading replaces the observed values rather than setting them, so handlers connected before
    // are left behind. Gold returns to 2250 because the 1 was never saved.
    ASSERT_TRUE(save->LoadUserData());
    EXPECT_EQ(save->Gold().Value(), 2250) << "the file's value";
    Engine::Connection fresh = save->Gold().OnValueChanged.Connect([&](int) { ++newCalls; });
    save->Gold().SetValue(5);
    save->EquipDeckIds().SetValue(std::make_shared<std::vector<std::int32_t>>());
    EXPECT_EQ(oldCalls, 1);
    EXPECT_EQ(newCalls, 1);

    UserData record;
    record.Gold = 42;
    // Wrapping a record replaces the values in the same way, so the handler connected after the
    // reload falls silent in turn.
    save->WrapUserData(record);
    save->Gold().SetValue(43);
    EXPECT_EQ(newCalls, 1);
}

TEST_F(SaveManagerTest, DeckAndGrowthLookUpsSkipEmptySlotsAndShareEntries) {
    MountAndBoot();
    SaveManager* save = Save();
    // The list is shared, so pushing into it changes the deck itself, which now reads 1001, 2001,
    // 0, 2002, 4242. The look-ups skip the 0 and the 4242 and sort the rest into characters and
    // skills.
    save->EquipDeckIds().Value()->push_back(4242);  // an id the table does not have

    auto ids = [](const std::vector<const Tamsel::Zqv::ItemSkillData*>& rows) {
        std::vector<std::int32_t> out;
        for (const auto* row : rows)
            out.push_back(row->ID);
        return out;
    };
    EXPECT_EQ(ids(save->GetCharacterDecks()), (std::vector<std::int32_t>{1001}));
    EXPECT_EQ(ids(save->GetSkillDecks()), (std::vector<std::int32_t>{2001, 2002}));
    EXPECT_EQ(save->GetGrowthData(0), nullptr);

    // A combined dictionary, characters first and then skills, that holds the same entries as the
    // two it was made from, so a change through it reaches the save.
    GrowthDictionary all = save->GetAllGrowthData();
    std::vector<std::int32_t> order;
    for (const auto& [id, growth] : all)
        order.push_back(id);
    EXPECT_EQ(order, (std::vector<std::int32_t>{1001, 1002, 2001, 2002, 2003}));
    all.Get(2002)->Piece = 9;
    EXPECT_EQ(save->GetGrowthData(2002)->Piece, 9) << "entries are shared, not copied";
    EXPECT_EQ(save->GetGrowthData(2002), save->HasSkills().Value()->Get(2002));
}

TEST_F(SaveManagerTest, DeleteRemovesTheFileOnce) {
    MountAndBoot();
    EXPECT_TRUE(Save()->FindUserData());
    // True only when there was a file to remove; the second call finds none and returns false.
    EXPECT_TRUE(Save()->DeleteUserData());
    EXPECT_FALSE(Save()->FindUserData());
    EXPECT_FALSE(Save()->DeleteUserData());
}

}  // namespace
