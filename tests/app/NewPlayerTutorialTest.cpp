// A new player's whole tutorial through the real executable: from an empty data folder, the
// three battle lessons, then the lobby's lesson (the shop's ten-draw, the deck page, the growth
// popup's equip) to the clear, which writes the player's progress and new cards.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "lobby/tutorial/TutorialFocusKeys.h"
#include "tests/app/GameProcess.h"
#include "tests/app/sessions/NewPlayerSessions.h"
#include "tests/app/sessions/SessionPoints.h"
#include "tests/app/sessions/SessionScript.h"
#include "tests/engine/TempFolder.h"

namespace {

int Count(const std::string& text, const std::string& line) {
    int count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos;
         at = text.find(line, at + line.size()))
        ++count;
    return count;
}

TEST(NewPlayerTutorial, ANewPlayerPlaysEveryLessonToTheClearWhichSavesTheNewCards) {
    const auto points = AppTest::MeasureNewPlayerPoints();
    ASSERT_TRUE(points) << points.Error();
    EngineTest::TempFolder dataDir;
    AppTest::SessionScript session;
    AppTest::NewPlayerBattleLessons(session, points->battle);
    const std::string script = AppTest::NewPlayerLobbyLesson(session, *points).Text();
    SCOPED_TRACE(script);
    const std::filesystem::path scriptFile = dataDir / "whole_tutorial.script";
    std::ofstream(scriptFile) << script;
    const int frames = static_cast<int>(session.Time() * 60.0) + 60;
    AppTest::Process game({"--headless", "--frames", std::to_string(frames), "--verbose", "--seed",
                           "7", "--script", scriptFile.string(), "--data-dir",
                           dataDir.Path().string()});
    ASSERT_TRUE(game.Wait(std::chrono::seconds(180)));
    EXPECT_EQ(game.exitCode, 0) << game.stderrText;
    const std::string& log = game.stderrText;
    std::size_t at = 0;
    for (const char* line :
         {"[ AdjustManager ] event sent: tutorial_3_clear", "LobbyScene entered",
          "[ Tutorial ] group 4 row 10 Dialog",
          "[ Tutorial ] group 4 row 11 Focusing Tutorial_Lobby_Menu_Shop",
          "[ Tutorial ] group 4 row 13 Focusing Tutorial_Lobby_GachaResult",
          "[ Tutorial ] group 4 row 15 Focusing Tutorial_Lobby_SkillGrowthSlot",
          "[ Tutorial ] group 4 row 17 Focusing Tutorial_Lobby_DeckSlot_0",
          "[ Tutorial ] group 4 row 18 Dialog", "[ AdjustManager ] event sent: tutorial_4_clear",
          "[ Tutorial Clear ]"}) {
        const std::size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << log;
        at = found;
    }
    // The attribution record: one event per cleared group.
    for (const char* name :
         {"tutorial_1_clear", "tutorial_2_clear", "tutorial_3_clear", "tutorial_4_clear"})
        EXPECT_EQ(Count(log, std::string("[ AdjustManager ] event sent: ") + name + "\n"), 1)
            << name;
    EXPECT_EQ(Count(log, "[ Tutorial Clear ]"), 1);
    EXPECT_EQ(log.find("is skipped"), std::string::npos) << "no lesson step was skipped";

    // The clear wrote the file: the tutorial is done, and the drawn card is the player's and
    // stands in the first deck slot.
    std::ifstream saved(dataDir / "userdata.json");
    ASSERT_TRUE(saved) << "no user-data file";
    const auto file = nlohmann::json::parse(saved, nullptr, false);
    ASSERT_FALSE(file.is_discarded());
    EXPECT_EQ(file.value("IsClearTutorial", false), true) << file.dump(2);
    const std::string card = std::to_string(Quillmoor::System::TutorialFocusKeys::TUTORIAL_CARD_ID);
    bool owned = false;
    for (const char* dictionary : {"HasCharDic", "HasSkillDic"})
        if (file.contains(dictionary) && file[dictionary].contains(card))
            owned = owned || file[dictionary][card].value("Level", 0) > 0;
    EXPECT_TRUE(owned) << "the lesson's card is saved as the player's\n" << file.dump(2);
    ASSERT_TRUE(file.contains("EquipDeckIds") && !file["EquipDeckIds"].empty()) << file.dump(2);
    EXPECT_EQ(file["EquipDeckIds"][0], Quillmoor::System::TutorialFocusKeys::TUTORIAL_CARD_ID)
        << file.dump(2);
}

}  // namespace
