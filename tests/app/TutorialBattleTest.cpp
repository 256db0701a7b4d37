// A new player's first run of the real executable plays the tutorial battle: the boot enters
// the tutorial scene, its battle screen sets the first stage up and the first wave's combat
// starts.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/app/GameProcess.h"
#include "tests/engine/TempFolder.h"

namespace {

TEST(TutorialBattle, ANewPlayersFirstRunEntersTheTutorialBattlesFirstWave) {
    EngineTest::TempFolder dataDir;
    AppTest::Process p(
        {"--headless", "--frames", "1200", "--verbose", "--data-dir", dataDir.Path().string()});
    ASSERT_TRUE(p.Wait(std::chrono::seconds(60)));
    EXPECT_EQ(p.exitCode, 0) << p.stderrText;
    const std::string& log = p.stderrText;
    const auto entered = log.find("TutorialScene entered with (1, 1)");
    const auto setUp = log.find("[InGameStarter] stage 1 set up from wave 1 (1stage_1wave_enter)");
    const auto combat = log.find("[InGameStarter] wave 1 entered: the combat starts");
    ASSERT_NE(setUp, std::string::npos) << log;
    ASSERT_NE(entered, std::string::npos) << log;
    ASSERT_NE(combat, std::string::npos) << log;
    EXPECT_LT(setUp, combat) << "set up, then half a second later the combat";
    EXPECT_EQ(log.find("LobbyScene entered"), std::string::npos) << "the battle stays";
}

}  // namespace
