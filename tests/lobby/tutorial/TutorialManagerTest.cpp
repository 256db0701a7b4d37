/*
 * Checks the tutorial manager's progress logic without a scene or popup. Tests either put a bare
 * manager on a game object, or mount tables, write a save file and boot the registered managers
 * over them. The path under test runs from the save file and the tutorial table into the manager's
 * group, row id and clear flag, and back out through the save manager, the attribution recorder
 * and the log. The manager hub, row registry and attribution singleton are shared by the process,
 * so registration has to come before the boot, and a restart has to take the old state down first.
 */
#include "lobby/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/tutorial/InGameTutorial.h"
#include "core/system/Debug.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "framework/attribution/AdjustManager.h"
#include "lobby/LobbyRegistration.h"
#include "tests/core/data/GameDataFixture.h"

namespace {

namespace fs = std::filesystem;
using Quillmoor::System::ManagerHub;
using Quillmoor::System::TutorialManager;
using TamselFramework::Attribution::AdjustManager;
using TamselFramework::Attribution::HeadlessAdjustSdk;

// The tutorial table, the settings folder and the event token file used below are taken from here,
// so these tests depend on the contents of the game's own data.
const fs::path DATA = fs::path(QUILLMOOR_SOURCE_DIR) / "data";

// Reports a failed read without ending the test and returns an empty string, so the caller goes on
// and its later checks fail too. It uses EXPECT because a fatal ASSERT can stand only in a
// function that returns void.
std::string ReadText(const fs::path& path) {
    auto text = Engine::AtomicFile::Read(path);
    EXPECT_TRUE(text) << path << ": " << text.Error();
    return text ? *text : std::string();
}

// The game's own tutorial table: groups 1-3 (three rows each) are the battle lessons, group 4
// (nine rows, ids 10-18) the lobby.
const std::string& ShippedTutorialTable() {
    // Read on the first call and kept for the rest of the process. An empty result from a failed
    // read would be kept as well, so one missing file shows up in each test that uses this table.
    static const std::string table = ReadText(DATA / "sheets" / "TutorialData.json");
    return table;
}

// One row per group, ids 10 × group.
std::string GroupsTable(const std::vector<int>& groups) {
    // Builds the JSON by hand. A length above 1 means that a row already follows the bracket, so
    // the comma goes between rows and not before the first: {1, 2} gives rows with ids 10 and 20,
    // and an empty list gives "[]".
    std::string json = "[";
    for (int group : groups) {
        if (json.size() > 1)
            json += ",";
        json += R"({"ID": )" + std::to_string(group * 10) + R"(, "TutorialGroup": )" +
                std::to_string(group) + R"(, "Step": 1, "ContinueStep": 1})";
    }
    return json + "]";
}

// Adds the lobby's managers and an attribution recorder to the game data fixture. Each test gets
// its own recorder and token map, while the singletons that they are plugged into live on from
// test to test.
class TutorialManagerTest : public GameDataTest::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        // A static switch, so TearDown turns it off again before the next test.
        Quillmoor::Debug::SetEnabled(true);
        // The attribution singleton reads the shipped token table on first use; events then go
        // to this test's recorder.
        const fs::path previous = Engine::Settings::Folder();
        // The folder is changed just around the first use of the singleton and then put back, so
        // the rest of the test sees the settings folder that the base fixture left.
        Engine::Settings::SetFolder(DATA / "settings");
        AdjustManager& adjust = AdjustManager::Instance();
        Engine::Settings::SetFolder(previous);
        // Proves that the singleton really holds the shipped tokens. Had it been created earlier
        // in the process over another folder, the switch above would have come too late, and the
        // event checks would fail for a reason that is hard to find.
        ASSERT_TRUE(adjust.HasEvent("tutorial_1_clear"));
        adjust.SetSdk(recorder);
        // Event names mapped to tokens. The recorder stores tokens, so the expectations look up
        // their names here instead of spelling the token values out.
        tokens = Engine::Settings::LoadFile<TamselFramework::Attribution::AdjustEventTokens>(
                     DATA / "settings" / "AdjustEventTokens.json")
                     ->tokens;
    }
    void TearDown() override {
        // The singleton outlives the test, so it has to let go of this test's recorder; otherwise
        // events of later tests would still be recorded here.
        AdjustManager::Instance().SetSdk(nullptr);
        Quillmoor::Debug::SetEnabled(false);
        GameDataFixture::TearDown();
    }

    // Core managers plus the lobby's, over the default tables and the given tutorial table.
    void BootWithTutorial(const std::string& tutorialTable = ShippedTutorialTable()) {
        // A fatal failure here returns from this helper and not from the test that called it. That
        // is why the tests check Tutorial() for null right after booting.
        ASSERT_TRUE(Quillmoor::Lobby::RegisterLobbyManagers());
        MountAndBoot(With({{"TutorialData", tutorialTable}}));
    }

    // A new run over the same files and tables.
    void RestartWithTutorial() {
        // There is no hub on the first pass of a test that has just mounted its tables, so a
        // missing one is no error. The old hub goes first, while the globals it belongs to are
        // still there.
        if (auto* hub = ManagerHub::Instance())
            Engine::Object::DestroyImmediate(hub->gameObject());
        // The registration below has to succeed again, and a second one without a reset in between
        // is refused, so the globals are cleared before it.
        ResetGlobals();
        Tamsel::DataControl::RowRegistry::Default().ClearAll();
        ASSERT_TRUE(Quillmoor::Lobby::RegisterLobbyManagers());
        Boot();
    }

    // Writes a save with just the two tutorial fields. It has to run before the boot, since the
    // managers take their progress from the file at start-up. The folder is created first because
    // several tests delete it between cases.
    void WriteSave(bool cleared, int group) {
        fs::create_directories(PersistDir());
        ASSERT_TRUE(Engine::AtomicFile::Write(
            UserDataFile(), std::string(R"({"IsClearTutorial": )") + (cleared ? "true" : "false") +
                                R"(, "CurrentTutorialGroup": )" + std::to_string(group) + "}"));
    }

    // Keeps the order in which the events were sent, so comparing the whole list also catches a
    // missing, repeated or swapped event.
    std::vector<std::string> TrackedTokens() const {
        std::vector<std::string> tracked;
        for (const auto& event : recorder->Tracked())
            tracked.push_back(event.EventToken);
        return tracked;
    }

    // Asks the hub anew on each call. A pointer kept from before RestartWithTutorial must not be
    // used after it, because the restart destroys the hub's object.
    static TutorialManager* Tutorial() { return ManagerHub::Tutorial(); }

    // Shared with the attribution singleton from SetUp until TearDown, so the test can still read
    // what was sent through it.
    std::shared_ptr<HeadlessAdjustSdk> recorder = std::make_shared<HeadlessAdjustSdk>();
    std::map<std::string, std::string> tokens;
};

// Works on a bare component with no boot, no save and no table, which shows that the flags derive
// from the clear flag and the group number alone.
TEST_F(TutorialManagerTest, TheLessonFlagsFollowTheGroupAndAreAllOffOnceCleared) {
    auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    struct Case {
        bool cleared;
        int group;
        bool first, summon, useSkill, clearInGame;
    };
    // While not cleared, groups 1, 2 and 3 each raise their own flag, and groups 4 and 5 both
    // count as past the battle lessons. The cleared rows repeat the same groups and expect no
    // flag, so the clear flag is stronger than the group: a cleared save at group 4 does not
    // report the in-game part as cleared either.
    const Case cases[] = {
        {false, 1, true, false, false, false}, {false, 2, false, true, false, false},
        {false, 3, false, false, true, false}, {false, 4, false, false, false, true},
        {false, 5, false, false, false, true}, {true, 1, false, false, false, false},
        {true, 2, false, false, false, false}, {true, 3, false, false, false, false},
        {true, 4, false, false, false, false}, {true, 5, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.cleared ? "cleared, group " : "not cleared, group ") +
                     std::to_string(c.group));
        tutorial->SetIsClearTutorial(c.cleared);
        tutorial->SetCurrentTutorialGroup(c.group);
        EXPECT_EQ(tutorial->IsFirstTutorial(), c.first);
        EXPECT_EQ(tutorial->IsSummonTutorial(), c.summon);
        EXPECT_EQ(tutorial->IsUseSkillTutorial(), c.useSkill);
        EXPECT_EQ(tutorial->IsClearInGameTutorial(), c.clearInGame);
        EXPECT_TRUE(tutorial->CanCreatePopup()) << "no popup is shown or being made";
    }
}

// The queue holds five cards and dealing removes them from the front, so what a call returns
// depends on the calls before it.
TEST_F(TutorialManagerTest, TheScriptedCardsAreDealtOnceInOrder) {
    auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    EXPECT_TRUE(tutorial->GetSkillDeck(4).empty()) << "nothing before the queue is filled";
    tutorial->SetEventData();
    EXPECT_TRUE(tutorial->GetSkillDeck(0).empty());
    EXPECT_TRUE(tutorial->GetSkillDeck(-3).empty());
    EXPECT_EQ(tutorial->TutorialSkillDeckQueue().size(), 5u)
        << "a count of 0 or less takes nothing";
    // Five cards less these four leaves one, which the next call takes. The call after that finds
    // the queue empty and gets an empty hand instead of an error.
    EXPECT_EQ(tutorial->GetSkillDeck(4), (std::vector<std::int32_t>{11101, 43101, 11301, 11303}));
    EXPECT_EQ(tutorial->GetSkillDeck(1), (std::vector<std::int32_t>{11202}));
    EXPECT_EQ(tutorial->GetSkillDeck(1), (std::vector<std::int32_t>{}));
    EXPECT_TRUE(tutorial->GetSkillDeck(4).empty());

    tutorial->SetEventData();  // a new queue, not an addition
    // Asking for nine gives the five there are. Had the refill above been added to old cards or
    // left out, the size or the order would differ here.
    EXPECT_EQ(tutorial->GetSkillDeck(9),
              (std::vector<std::int32_t>{11101, 43101, 11301, 11303, 11202}));
}

// Each case replaces the save file and starts a new run over the same tables. The expected ids
// follow from the shipped table: group 2 begins at row 4 after the three rows of group 1, and
// group 4 at row 10.
TEST_F(TutorialManagerTest, StartUpTakesTheSavedProgressAndTheFirstRowOfItsGroup) {
    struct Case {
        const char* name;
        bool hasFile, cleared;
        int group;
        int expectedId;
    };
    const Case cases[] = {
        {"a new player", false, false, 1, 1},
        {"left in the second battle lesson", true, false, 2, 4},
        {"battle lessons done", true, false, 4, 10},
        {"cleared", true, true, 4, 10},
    };
    MountGameData(With({{"TutorialData", ShippedTutorialTable()}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the file of one case out of the next, and gives the new player a run with no file.
        fs::remove_all(PersistDir());
        if (c.hasFile)
            WriteSave(c.cleared, c.group);
        // Capturing begins before the restart, because the ready messages checked further down are
        // logged while the managers start.
        Engine::Log::Capture log;
        RestartWithTutorial();

        TutorialManager* tutorial = Tutorial();
        ASSERT_NE(tutorial, nullptr);
        EXPECT_TRUE(tutorial->IsReady());
        EXPECT_EQ(tutorial->IsClearTutorial(), c.cleared);
        EXPECT_EQ(tutorial->CurrentTutorialGroup(), c.group);
        EXPECT_EQ(tutorial->CurrentTutorialId(), c.expectedId);
        EXPECT_EQ(tutorial->TutorialSkillDeckQueue().size(), 5u);
        // What the core's start-up reads, through the interface the core owns.
        const Quillmoor::System::ITutorialProgress* progress = ManagerHub::TutorialProgress();
        // The cast is needed for the comparison: the address of an interface inside an object that
        // has several bases can differ from the address of the object itself.
        ASSERT_EQ(progress, static_cast<Quillmoor::System::ITutorialProgress*>(tutorial));
        EXPECT_EQ(progress->IsClearTutorial(), c.cleared);
        EXPECT_EQ(progress->CurrentTutorialGroup(), c.group);
        EXPECT_EQ(progress->IsClearInGameTutorial(), !c.cleared && c.group > 3);
        // Started last, after the save manager it reads.
        const auto entries = log.Entries();
        // Collects the ready messages in the order they were logged, so the last element names the
        // manager that finished last.
        std::vector<std::string> ready;
        for (const auto& entry : entries) {
            if (entry.message.find(" is Ready") != std::string::npos)
                ready.push_back(entry.message);
        }
        ASSERT_FALSE(ready.empty());
        EXPECT_EQ(ready.back(), "[Manager] TutorialManager is Ready");
    }
}

// The battle, below the lobby, asks the tutorial through its own registry.
TEST_F(TutorialManagerTest, StartUpRegistersTheManagerAsTheBattlesTutorial) {
    using Quillmoor::InGame::InGameTutorial;
    // The hand is the same in each case, cleared or not: start-up fills the card queue whatever
    // the lesson is, and only the lesson flags change with the save.
    struct Case {
        const char* name;
        bool cleared;
        int group;
        bool summon, useSkill;
        std::vector<std::int32_t> hand;
    };
    const Case cases[] = {
        {"the first battle lesson", false, 1, false, false, {11101, 43101, 11301, 11303}},
        {"the summoning lesson", false, 2, true, false, {11101, 43101, 11301, 11303}},
        {"the skill lesson", false, 3, false, true, {11101, 43101, 11301, 11303}},
        {"cleared", true, 4, false, false, {11101, 43101, 11301, 11303}},
    };
    MountGameData(With({{"TutorialData", ShippedTutorialTable()}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(PersistDir());
        WriteSave(c.cleared, c.group);
        RestartWithTutorial();
        TutorialManager* tutorial = Tutorial();
        ASSERT_NE(tutorial, nullptr);
        ASSERT_EQ(InGameTutorial::Get(),
                  static_cast<Quillmoor::InGame::IInGameTutorial*>(tutorial));
        EXPECT_EQ(InGameTutorial::IsClearTutorial(), c.cleared);
        EXPECT_EQ(InGameTutorial::IsSummonTutorial(), c.summon);
        EXPECT_EQ(InGameTutorial::IsUseSkillTutorial(), c.useSkill);
        EXPECT_EQ(InGameTutorial::GetSkillDeck(4), c.hand);
        // Four of the five cards went out through the battle's registry. One left in the manager's
        // queue shows that both sides share a single queue and that no copy was dealt from.
        EXPECT_EQ(tutorial->TutorialSkillDeckQueue().size(), 1u) << "dealt from its own queue";
    }
    // Taking the hub down must also clear the battle's registry, or it would keep a pointer to a
    // destroyed manager.
    Engine::Object::DestroyImmediate(ManagerHub::Instance()->gameObject());
    EXPECT_EQ(InGameTutorial::Get(), nullptr) << "a destroyed tutorial is none";
    // With no tutorial registered the answer is "cleared", so a battle that runs without the
    // lobby's manager does not behave like a lesson.
    EXPECT_TRUE(InGameTutorial::IsClearTutorial());
}

TEST_F(TutorialManagerTest, ASavedGroupWithoutRowsIsLoggedAndLeavesTheIdAtZero) {
    // The shipped table ends at group 4, so for a saved 7 there is neither a row nor a later group
    // to move to. The manager still becomes ready, keeps the 7 and holds id 0, which stands for no
    // current row.
    WriteSave(false, 7);
    Engine::Log::Capture log;
    BootWithTutorial();
    TutorialManager* tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->IsReady());
    EXPECT_EQ(tutorial->CurrentTutorialGroup(), 7);
    EXPECT_EQ(tutorial->CurrentTutorialId(), 0);
    EXPECT_TRUE(log.Contains("group 7 has no tutorial rows", Engine::LogLevel::Warning));
}

// A table update that dropped the saved group must not leave the player in a lesson that can
// never run: the first group after it with rows starts, in the save manager too.
TEST_F(TutorialManagerTest, ASavedGroupWithoutRowsStartsTheFirstGroupAfterIt) {
    struct Case {
        const char* name;
        int saved;
        bool cleared;
        int expectedGroup;
        int expectedId;
    };
    // The table has groups 1, 2, 5 and 6 with ids of ten times the group. A saved 3 moves to 5 and
    // id 50, and a saved 0 moves up to 1. A saved 9 has nothing after it and stays with id 0, and
    // a cleared save is left alone even though its group has no rows.
    const Case cases[] = {
        {"a dropped battle lesson", 3, false, 5, 50}, {"below the first group", 0, false, 1, 10},
        {"a present group", 2, false, 2, 20},         {"past the last group", 9, false, 9, 0},
        {"cleared: kept as it is", 3, true, 3, 0},
    };
    MountGameData(With({{"TutorialData", GroupsTable({1, 2, 5, 6})}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(PersistDir());
        WriteSave(c.cleared, c.saved);
        Engine::Log::Capture log;
        RestartWithTutorial();
        TutorialManager* tutorial = Tutorial();
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->CurrentTutorialGroup(), c.expectedGroup);
        EXPECT_EQ(tutorial->CurrentTutorialId(), c.expectedId);
        // The save manager must agree with the tutorial manager, otherwise a later write would
        // store the dropped group again.
        EXPECT_EQ(Save()->CurrentTutorialGroup().Value(), c.expectedGroup);
        const bool moved = c.expectedGroup != c.saved;
        // Comparing with the flag checks both directions: the message must be there when the group
        // moved and absent when it did not. The saved 9 is a case of the second kind.
        EXPECT_EQ(
            log.Contains("[ Tutorial ] group " + std::to_string(c.saved) +
                             " has no tutorial rows; group " + std::to_string(c.expectedGroup) +
                             ", the first after it, starts instead",
                         Engine::LogLevel::Warning),
            moved);
    }
}

// Ends the shipped groups one after another in a single run and follows four things at each end:
// the manager's state, the save manager's values, the file on disk and the completion signal.
TEST_F(TutorialManagerTest, EndingEachGroupMovesOnAndTheLastOneClearsAndWritesTheFile) {
    BootWithTutorial();
    TutorialManager* tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    auto* save = Save();
    // Read after the boot and before any progress, as the text that the file must still have until
    // the clear.
    const std::string created = ReadText(UserDataFile());
    int completed = 0;
    Engine::Connection onComplete = tutorial->OnTutorialComplete.Connect([&] { ++completed; });

    struct Step {
        int group, nextGroup, nextId;
    };
    // Three rows in each battle lesson put the next first rows at 4, 7 and 10. The number passed
    // in is the group that has just ended, not the one to start.
    for (const Step& step : {Step{1, 2, 4}, Step{2, 3, 7}, Step{3, 4, 10}}) {
        SCOPED_TRACE("end of group " + std::to_string(step.group));
        tutorial->ModifyNextTutorialData(step.group);
        EXPECT_EQ(tutorial->CurrentTutorialGroup(), step.nextGroup);
        EXPECT_EQ(tutorial->CurrentTutorialId(), step.nextId);
        EXPECT_EQ(save->CurrentTutorialGroup().Value(), step.nextGroup);
        EXPECT_FALSE(tutorial->IsClearTutorial());
        EXPECT_FALSE(save->IsClearTutorial().Value());
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(ReadText(UserDataFile()), created) << "progress before the clear stays in memory";
    }
    EXPECT_TRUE(tutorial->IsClearInGameTutorial());

    Engine::Log::Capture log;
    // There is no group 5, so ending group 4 clears the tutorial. The group and the row id stay
    // where they were instead of moving to a group without rows.
    tutorial->ModifyNextTutorialData(4);
    EXPECT_TRUE(tutorial->IsClearTutorial());
    EXPECT_TRUE(save->IsClearTutorial().Value());
    EXPECT_EQ(tutorial->CurrentTutorialGroup(), 4) << "the last group is kept";
    EXPECT_EQ(tutorial->CurrentTutorialId(), 10);
    EXPECT_EQ(save->CurrentTutorialGroup().Value(), 4);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.Contains("[ Tutorial Clear ]"));
    // This was true a moment ago at the same group 4. The clear flag turns it off, so code that
    // asks for "battle lessons done" has to ask for the clear as well.
    EXPECT_FALSE(tutorial->IsClearInGameTutorial());
    EXPECT_FALSE(tutorial->IsFirstTutorial());

    // The clear is what brings the file up to date, and it carries the group along with the flag.
    const std::string written = ReadText(UserDataFile());
    EXPECT_NE(written.find("\"IsClearTutorial\": true"), std::string::npos) << written;
    EXPECT_NE(written.find("\"CurrentTutorialGroup\": 4"), std::string::npos) << written;

    // One event for each finished group, in order, the last one included. The event belongs to the
    // group that ended and not to the one that begins.
    EXPECT_EQ(TrackedTokens(), (std::vector<std::string>{
                                   tokens.at("tutorial_1_clear"), tokens.at("tutorial_2_clear"),
                                   tokens.at("tutorial_3_clear"), tokens.at("tutorial_4_clear")}));

    // The next run starts cleared.
    RestartWithTutorial();
    // Looked up again because the restart destroyed the manager that the local pointer refers to.
    ASSERT_NE(Tutorial(), nullptr);
    EXPECT_TRUE(Tutorial()->IsClearTutorial());
    EXPECT_EQ(Tutorial()->CurrentTutorialGroup(), 4);
}

TEST_F(TutorialManagerTest, TheLargestGroupASaveCanNameClearsTheTutorialInsteadOfWrapping) {
    WriteSave(false, 2147483647);
    // The table holds both ends of the 32-bit range. If the next group were computed as 2147483647
    // + 1 and wrapped round, it would be -2147483648, which has a row here, and the tutorial would
    // jump to row 1 instead of clearing.
    BootWithTutorial(R"([{"ID": 1, "TutorialGroup": -2147483648, "Step": 1, "ContinueStep": 1},
                         {"ID": 2, "TutorialGroup": 2147483647, "Step": 1, "ContinueStep": 1}])");
    TutorialManager* tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->CurrentTutorialId(), 2);
    tutorial->ModifyNextTutorialData(2147483647);
    EXPECT_TRUE(tutorial->IsClearTutorial());
    EXPECT_EQ(tutorial->CurrentTutorialGroup(), 2147483647);
    EXPECT_EQ(tutorial->CurrentTutorialId(), 2);
}

// Moving on looks for exactly the next number. After group 3 that is 4, which has no rows, so the
// tutorial clears and group 5 is not reached. Start-up behaves differently: there a saved group
// without rows moves on to the first later one.
TEST_F(TutorialManagerTest, AGapInTheGroupNumbersClearsTheTutorialEarly) {
    BootWithTutorial(GroupsTable({1, 2, 3, 5}));
    TutorialManager* tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    int completed = 0;
    Engine::Connection onComplete = tutorial->OnTutorialComplete.Connect([&] { ++completed; });
    tutorial->ModifyNextTutorialData(1);
    tutorial->ModifyNextTutorialData(2);
    EXPECT_FALSE(tutorial->IsClearTutorial());
    tutorial->ModifyNextTutorialData(3);
    EXPECT_TRUE(tutorial->IsClearTutorial());
    EXPECT_EQ(tutorial->CurrentTutorialGroup(), 3);
    EXPECT_EQ(completed, 1);
    EXPECT_NE(ReadText(UserDataFile()).find("\"IsClearTutorial\": true"), std::string::npos);
    EXPECT_EQ(TrackedTokens().back(), tokens.at("tutorial_3_clear"));
}

// The shipped token table has no event for group 5. The attribution service logs the unknown name
// and sends nothing, and the failure must not hold the player back: the group still moves to 6 and
// its row 60.
TEST_F(TutorialManagerTest, AGroupBeyondTheKnownEventsIsReportedByTheServiceAndStillMovesOn) {
    WriteSave(false, 5);
    BootWithTutorial(GroupsTable({5, 6}));
    TutorialManager* tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->CurrentTutorialId(), 50);
    Engine::Log::Capture log;
    tutorial->ModifyNextTutorialData(5);
    EXPECT_TRUE(log.Contains("Invalid adjust key : tutorial_5_clear", Engine::LogLevel::Error));
    EXPECT_TRUE(recorder->Tracked().empty());
    EXPECT_EQ(tutorial->CurrentTutorialGroup(), 6);
    EXPECT_EQ(tutorial->CurrentTutorialId(), 60);
    EXPECT_FALSE(tutorial->IsClearTutorial());
}

// The look-ups are static and read the loaded rows, so they need a boot but no manager object.
TEST_F(TutorialManagerTest, RowLookUpsKeepTableOrderAndTellTheLastStep) {
    BootWithTutorial();
    const auto group = TutorialManager::GetTutorialGroup(4);
    ASSERT_EQ(group.size(), 9u);
    for (std::size_t i = 0; i < group.size(); ++i)
        EXPECT_EQ(group[i].ID, static_cast<std::int32_t>(10 + i));
    EXPECT_TRUE(TutorialManager::GetTutorialGroup(0).empty());
    // Groups 0 and 5 are not in the shipped table. The list look-up answers with an empty list and
    // the first-row look-up with an empty optional, so callers have to check before using the row.
    EXPECT_FALSE(TutorialManager::GetFirstTutorial(5).has_value());
    ASSERT_TRUE(TutorialManager::GetFirstTutorial(2).has_value());
    EXPECT_EQ(TutorialManager::GetFirstTutorial(2)->ID, 4);

    EXPECT_EQ(TutorialManager::GetTutorialData(8).TutorialGroup, 3);
    // Row 7 opens group 3 and rows 9 and 18 close groups 3 and 4, so "last" is meant within the
    // row's own group, not within the table.
    EXPECT_FALSE(TutorialManager::IsLastTutorialStep(7));
    EXPECT_TRUE(TutorialManager::IsLastTutorialStep(9));
    EXPECT_TRUE(TutorialManager::IsLastTutorialStep(18));

    Engine::Log::Capture log;
    EXPECT_EQ(TutorialManager::GetTutorialData(99).ID, 0) << "a miss gives the default row";
    EXPECT_TRUE(log.Contains("No data found for 99 of type TutorialData"));
}

// A repeated registration returns false and logs an error. It must also leave the list as it was,
// because a second entry would name the same manager twice.
TEST_F(TutorialManagerTest, TheLobbyRegistrationListsTheTutorialManagerOnce) {
    ASSERT_TRUE(Quillmoor::Lobby::RegisterLobbyManagers());
    Engine::Log::Capture log;
    EXPECT_FALSE(Quillmoor::Lobby::RegisterLobbyManagers());
    EXPECT_TRUE(log.Contains("'TutorialManager' is registered twice", Engine::LogLevel::Error));
    int listed = 0;
    for (const auto& type : ManagerHub::RegisteredManagerTypes())
        listed += type.name == "TutorialManager" ? 1 : 0;
    EXPECT_EQ(listed, 1);
}

}  // namespace
