// The game boots through the real executable: managers, the new player's save file, and the
// first scene the tutorial asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/GameProcess.h"
#include "tests/engine/TempFolder.h"

namespace {

using AppTest::Process;

/// The "[Manager] <name> is Ready" lines, in the order they were logged.
std::vector<std::string> ReadyManagers(const std::string& log) {
    // Collects the captured name of each match from the start of the log to its end, so comparing
    // the result with a list checks the order as well as the names. The iterator refers to the log
    // and the pattern without copying them; both must outlive the loop.
    std::vector<std::string> names;
    std::regex ready(R"(\[Manager\] (\w+) is Ready)");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), ready);
         it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

// Starts a run that ends by itself after 300 frames. The caller has to wait for that end before it
// reads the exit code or the complete log.
Process Boot(const std::filesystem::path& dataDir) {
    return Process({"--headless", "--frames", "300", "--data-dir", dataDir.string(), "--verbose"});
}

// The data folder is empty, which is what makes this a new player.
TEST(Boot, ANewPlayerStartsTheTutorialBattleWithTheStartStage) {
    EngineTest::TempFolder dataDir;
    Process p = Boot(dataDir.Path());
    ASSERT_TRUE(p.Wait(std::chrono::seconds(60)));
    EXPECT_EQ(p.exitCode, 0) << p.stderrText;

    // The vectors are compared whole: a manager that is missing, added, logged twice or ready in
    // another order fails the test.
    const std::vector<std::string> expected{"DataManager",  "AtlasManager",    "SaveManager",
                                            "SceneManager", "SoundManager",    "UIManager",
                                            "VFXManager",   "LocalizeManager", "TutorialManager"};
    EXPECT_EQ(ReadyManagers(p.stderrText), expected) << p.stderrText;
    // Stage "Start_Stage_ID" (1) and that stage's first wave (1).
    EXPECT_NE(p.stderrText.find("TutorialScene entered with (1, 1)"), std::string::npos)
        << p.stderrText;
    EXPECT_EQ(p.stderrText.find("LobbyScene entered"), std::string::npos);
    // The boot itself writes the new player's file. The tests below rely on this when they take a
    // first boot's file as their starting point.
    EXPECT_TRUE(std::filesystem::is_regular_file(dataDir / "userdata.json"));
    EXPECT_EQ(p.stderrText.find("[StartUp] the boot failed"), std::string::npos);
}

// The cleared flag or group 4 is enough for the lobby: {true, 1} and {false, 4} both go there, and
// only {false, 3} returns to the tutorial battle. The stage is 2 in all the cases, so it does not
// influence the choice.
TEST(Boot, TheSavedTutorialProgressChoosesTheFirstScene) {
    struct Case {
        bool cleared;
        int group;
        int stage;
        const char* entered;
    };
    const Case cases[] = {
        {true, 4, 2, "LobbyScene entered"},
        {true, 1, 2, "LobbyScene entered"},
        {false, 4, 2, "LobbyScene entered"},
        {false, 3, 2, "TutorialScene entered with (2, 16)"},
    };
    // The new player's file, made by a first boot, then edited per case.
    EngineTest::TempFolder first;
    {
        // ASSERT, as the cases below have nothing to edit without this run's file. Waiting for the
        // exit means that the file is no longer being written when it is read.
        Process p = Boot(first.Path());
        ASSERT_TRUE(p.Wait(std::chrono::seconds(60)));
        ASSERT_EQ(p.exitCode, 0) << p.stderrText;
    }
    nlohmann::ordered_json fresh;
    std::ifstream(first / "userdata.json") >> fresh;
    for (const Case& c : cases) {
        EngineTest::TempFolder dataDir;
        // A fresh copy for each case, so that one case's edits do not reach the next.
        nlohmann::ordered_json save = fresh;
        save["IsClearTutorial"] = c.cleared;
        save["CurrentTutorialGroup"] = c.group;
        save["ClearStageId"] = c.stage;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the game starts.
        std::ofstream(dataDir / "userdata.json") << save.dump(2);
        Process p = Boot(dataDir.Path());
        ASSERT_TRUE(p.Wait(std::chrono::seconds(60))) << c.entered;
        EXPECT_EQ(p.exitCode, 0) << p.stderrText;
        EXPECT_NE(p.stderrText.find(c.entered), std::string::npos) << c.entered << "\n"
                                                                   << p.stderrText;
    }
}

/// The game as installed elsewhere: the executable (linked, else copied) beside a copy of the
/// build's data folder, which a test may then break.
struct GameCopy {
    // Declared first because the two paths below are built from it, and members are initialised in
    // the order of their declaration.
    EngineTest::TempFolder folder;
    std::filesystem::path exe = folder / "app" / "quillmoor";
    std::filesystem::path data = folder / "data";

    GameCopy() {
        namespace fs = std::filesystem;
        fs::create_directories(exe.parent_path());
        std::error_code linked;
        // A hard link is a path of its own, whereas a symbolic link would resolve back to the
        // build's executable. Linking fails across file systems, for instance; the error code then
        // leads to the copy instead of an exception.
        fs::create_hard_link(QUILLMOOR_EXE, exe, linked);
        if (linked)
            fs::copy_file(QUILLMOOR_EXE, exe);
        // The data is really copied: writing through a link would change the build's own files and
        // break the other tests.
        fs::copy(fs::path(QUILLMOOR_BINARY_DIR) / "data", data, fs::copy_options::recursive);
    }
};

TEST(Boot, ABootThatCannotGoOnEndsTheRunWithAnErrorNamingWhy) {
    struct Case {
        const char* file;  // under data/settings
        const char* text;
        const char* logged;
    };
    // In order: JSON that breaks off, a value of the wrong type, a well-formed name of a scene
    // that does not exist, and a number too large for a double, whose limit is about 1.8e308. The
    // logged text must name the step, field, scene or value concerned.
    const Case cases[] = {
        {"ProjectDataBase.json", "{ \"ResolutionWidth\": ",
         "[StartUp] the boot failed at the step 'load the project settings'"},
        {"ProjectDataBase.json", "{ \"ResolutionWidth\": \"wide\" }", "ResolutionWidth"},
        {"StartUp.json", "{ \"nextSceneName\": \"NoSuchScene\" }",
         "'NoSuchScene', which is no scene of the game"},
        {"SystemDataSO.json", "{ \"TileGap\": 1e400 }",
         "field 'TileGap': the number 1e400 is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        GameCopy game;
        // Replaces the whole file, so the game reads nothing but the case's text from it.
        std::ofstream(game.data / "settings" / c.file, std::ios::trunc) << c.text;
        EngineTest::TempFolder dataDir;
        Process p({"--headless", "--frames", "300", "--data-dir", dataDir.Path().string()}, {}, {},
                  game.exe.string());
        ASSERT_TRUE(p.Wait(std::chrono::seconds(60)));
        EXPECT_EQ(p.exitCode, 1) << p.stderrText;
        EXPECT_NE(p.stderrText.find(c.logged), std::string::npos) << p.stderrText;
        EXPECT_EQ(p.stderrText.find("entered"), std::string::npos) << "no scene was entered";
    }
}

TEST(Boot, AMissingTableStopsTheBootNamingIt) {
    // The second round puts a folder where the table was. A check that only asks whether the path
    // exists would accept it, yet the same message is expected.
    for (bool folderInItsPlace : {false, true}) {
        SCOPED_TRACE(folderInItsPlace ? "a folder StageData.bytes" : "no StageData.bytes");
        GameCopy game;
        const auto table = game.data / "sheets" / "StageData.bytes";
        // Comes before the folder is made, which could not be created while a file has that name.
        std::filesystem::remove(table);
        if (folderInItsPlace)
            std::filesystem::create_directories(table / "inside");
        EngineTest::TempFolder dataDir;
        Process p({"--headless", "--frames", "300", "--data-dir", dataDir.Path().string()}, {}, {},
                  game.exe.string());
        ASSERT_TRUE(p.Wait(std::chrono::seconds(60)));
        EXPECT_EQ(p.exitCode, 1) << p.stderrText;
        EXPECT_NE(p.stderrText.find("the sheet tables StageData are missing"), std::string::npos)
            << p.stderrText;
        EXPECT_EQ(p.stderrText.find("entered"), std::string::npos) << "no scene was entered";
    }
}

// A first boot's save, with the tutorial cleared so that every save point writes.
void WriteClearedSave(const std::filesystem::path& dataDir) {
    // A failed ASSERT leaves only this function, not the calling test; the failure is recorded and
    // no save is written to the folder.
    EngineTest::TempFolder first;
    {
        Process p = Boot(first.Path());
        ASSERT_TRUE(p.Wait(std::chrono::seconds(60)));
        ASSERT_EQ(p.exitCode, 0) << p.stderrText;
    }
    nlohmann::ordered_json save;
    std::ifstream(first / "userdata.json") >> save;
    save["IsClearTutorial"] = true;
    save["CurrentTutorialGroup"] = 4;
    std::ofstream(dataDir / "userdata.json") << save.dump(2);
}

TEST(Boot, TheStartRemovesTheTemporaryFilesAKilledSaveLeft) {
    EngineTest::TempFolder dataDir;
    WriteClearedSave(dataDir.Path());
    // Two leftovers that differ in name: the first has the save file's name in it, the second
    // merely ends in .tmp. Only the first may be removed, so cleaning up by the ending alone would
    // fail here.
    const auto stale = dataDir / ".userdata.json.tmp.2147483646.0";
    const auto unrelated = dataDir / "notes.tmp";
    // 1 << 20 is 1,048,576 opening braces, a large file that is not valid JSON.
    std::ofstream(stale) << std::string(1 << 20, '{');
    std::ofstream(unrelated) << "mine";
    Process p = Boot(dataDir.Path());
    ASSERT_TRUE(p.Wait(std::chrono::seconds(60)));
    EXPECT_EQ(p.exitCode, 0) << p.stderrText;
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(unrelated));
    EXPECT_NE(p.stderrText.find(stale.string() + "', left by a write that was interrupted"),
              std::string::npos)
        << p.stderrText;
}

TEST(Boot, AQuitSaveThatFailsEndsTheRunWithAnError) {
    EngineTest::TempFolder dataDir;
    WriteClearedSave(dataDir.Path());
    // No frame limit here: the run has to last until the signal below ends it.
    Process p({"--headless", "--data-dir", dataDir.Path().string(), "--verbose"});
    // Waits for the log line that reports the user data as loaded. Were the file taken away
    // sooner, the boot would find no save and the test would examine a different start.
    ASSERT_TRUE(p.WaitForStderr("유저 데이터 로드 성공", std::chrono::seconds(30))) << p.stderrText;
    // A folder where the file was: the quit save cannot replace it.
    std::filesystem::remove(dataDir / "userdata.json");
    // The inner folder keeps the outer one from being empty, so neither a plain remove nor a
    // rename over it can make room for the file.
    std::filesystem::create_directories(dataDir / "userdata.json" / "inside");
    // SIGTERM asks for an orderly quit, during which the save is tried. The exit code of 1 below
    // is therefore the game's own answer to the failed save.
    ASSERT_EQ(kill(p.pid, SIGTERM), 0);
    ASSERT_TRUE(p.Wait(std::chrono::seconds(30)));
    EXPECT_EQ(p.exitCode, 1) << p.stderrText;
    EXPECT_NE(p.stderrText.find("the quit save failed; this run's progress is lost"),
              std::string::npos)
        << p.stderrText;
    EXPECT_NE(p.stderrText.find("the progress of this run could not be saved"), std::string::npos);
}

}  // namespace
