// A player's first lobby session after the tutorial, through the real executable: the
// character with pieces to spare is upgraded in its growth popup and equipped into the second
// deck slot, and the user-data file shows both.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "lobby/deck/templates/DeckLayout.h"
#include "lobby/growth/templates/GrowthTemplates.h"
#include "lobby/tutorial/TutorialFocusKeys.h"
#include "tests/app/GameProcess.h"
#include "tests/app/sessions/NewPlayerSessions.h"
#include "tests/app/sessions/SessionPoints.h"
#include "tests/app/sessions/SessionScript.h"
#include "tests/engine/TempFolder.h"

namespace {

using Quillmoor::Lobby::DeckLayout::DeckSlotTap;
using Quillmoor::Lobby::DeckLayout::OwnedCardTap;

TEST(DeckGrowthSession, AfterTheTutorialACharacterIsUpgradedAndEquippedAndBothAreSaved) {
    const auto points = AppTest::MeasureNewPlayerPoints();
    ASSERT_TRUE(points) << points.Error();
    // The first owned character, which the new player's cards give pieces beyond its next level.
    ASSERT_FALSE(points->ownedAfterLesson.empty());
    // A copy of the character as it is before the upgrade; its level and pieces are the baseline
    // for the checks on the saved file.
    const auto hero = points->ownedAfterLesson.front();
    // The lesson's card is expected in the first slot and this character in the second, so they
    // must differ for the two checks to tell the slots apart.
    ASSERT_NE(hero.id, Quillmoor::System::TutorialFocusKeys::TUTORIAL_CARD_ID);

    // The script is one timeline: the lessons must come first, since the taps after them count on
    // the page the lessons end on. Each wait gives the screen time to react before the next tap.
    AppTest::SessionScript session;
    AppTest::NewPlayerBattleLessons(session, points->battle);
    AppTest::NewPlayerLobbyLesson(session, *points);
    // The lesson ends on the deck page.
    session.Tap(OwnedCardTap(points->OwnedPosition(hero.id)), "the character's growth popup");
    session.Wait(1.0);
    session.Tap(Quillmoor::Lobby::GROWTH_UPGRADE_TAP, "upgrade");
    session.Wait(1.5);
    session.Tap(Quillmoor::Lobby::GROWTH_EQUIP_TAP, "equip");
    session.Wait(1.0);
    // Slots count from 0, so 1 is the second slot and matches EquipDeckIds[1] below.
    session.Tap(DeckSlotTap(1), "into the second deck slot");
    session.Wait(1.5);
    const std::string script = session.Text();
    SCOPED_TRACE(script);

    EngineTest::TempFolder dataDir;
    const std::filesystem::path scriptFile = dataDir / "deck_growth.script";
    std::ofstream(scriptFile) << script;
    // 60 frames for each second of script and 60 more, so the last tap can take effect: a script
    // of 90 seconds runs for 5460 frames.
    const int frames = static_cast<int>(session.Time() * 60.0) + 60;
    AppTest::Process game({"--headless", "--frames", std::to_string(frames), "--verbose", "--seed",
                           "7", "--script", scriptFile.string(), "--data-dir",
                           dataDir.Path().string()});
    ASSERT_TRUE(game.Wait(std::chrono::seconds(180)));
    EXPECT_EQ(game.exitCode, 0) << game.stderrText;
    // Stops here if the lessons did not complete, because the later taps would then have met other
    // screens.
    ASSERT_NE(game.stderrText.find("[ Tutorial Clear ]"), std::string::npos) << game.stderrText;

    std::ifstream saved(dataDir / "userdata.json");
    ASSERT_TRUE(saved) << "no user-data file";
    // With false as the last argument a malformed file gives a discarded value, not an exception.
    const auto file = nlohmann::json::parse(saved, nullptr, false);
    ASSERT_FALSE(file.is_discarded());
    // JSON object keys are strings, so the id is converted for HasCharDic; the deck list holds ids
    // as numbers and is compared with the id itself.
    const std::string id = std::to_string(hero.id);
    ASSERT_TRUE(file.contains("HasCharDic") && file["HasCharDic"].contains(id)) << file.dump(2);
    const auto& growth = file["HasCharDic"][id];
    EXPECT_EQ(growth.value("Level", 0), hero.level + 1) << file.dump(2);
    EXPECT_LT(growth.value("Piece", 0), hero.piece) << "the upgrade spent pieces\n" << file.dump(2);
    // The size is checked before the indexing: on a const JSON array an index past the end is
    // undefined behaviour.
    ASSERT_TRUE(file.contains("EquipDeckIds") && file["EquipDeckIds"].size() > 1) << file.dump(2);
    EXPECT_EQ(file["EquipDeckIds"][1], hero.id) << file.dump(2);
    EXPECT_EQ(file["EquipDeckIds"][0], Quillmoor::System::TutorialFocusKeys::TUTORIAL_CARD_ID)
        << "the lesson's equip stays\n"
        << file.dump(2);
}

}  // namespace
