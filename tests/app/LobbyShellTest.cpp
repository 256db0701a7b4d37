// The lobby through the real executable: a player whose tutorial is cleared boots into the
// lobby, goes through its pages by taps, starts the next stage's battle from the combat page,
// gives it up and comes back to the lobby; the lobby's picture shows its pages.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/stage/templates/BattleScreenTemplates.h"
#include "lobby/combat/templates/CombatTemplates.h"
#include "lobby/shell/LobbyMenuType.h"
#include "lobby/shell/templates/LobbyLayout.h"
#include "lobby/shop/templates/ShopTemplates.h"
#include "tests/app/GameProcess.h"
#include "tests/app/sessions/SessionScript.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/present/PngReader.h"

namespace {

using AppTest::Process;
using AppTest::SessionScript;
using Quillmoor::Lobby::LobbyMenuType;
namespace Layout = Quillmoor::Lobby::LobbyLayout;

constexpr int FPS = 60;
/// Seconds from the start until the boot has entered the lobby.
constexpr double BOOTED = 3.0;

// A player whose tutorial is cleared: the file a first boot writes, marked cleared.
void WriteClearedPlayer(const std::filesystem::path& dataDir) {
    EngineTest::TempFolder first;
    Process boot({"--headless", "--frames", "30", "--data-dir", first.Path().string()});
    ASSERT_TRUE(boot.Wait(std::chrono::seconds(60)));
    ASSERT_EQ(boot.exitCode, 0) << boot.stderrText;
    nlohmann::ordered_json save;
    std::ifstream(first / "userdata.json") >> save;
    save["IsClearTutorial"] = true;
    std::ofstream(dataDir / "userdata.json") << save.dump(2);
}

// Where `text` is found in `log` after `from`, or npos.
std::size_t After(const std::string& log, const std::string& text, std::size_t from) {
    return from == std::string::npos ? std::string::npos : log.find(text, from);
}

TEST(LobbyShell, AScriptedSessionGoesFromTheLobbyIntoABattleAndBack) {
    EngineTest::TempFolder dataDir;
    WriteClearedPlayer(dataDir.Path());
    ASSERT_FALSE(testing::Test::HasFatalFailure());

    // The battle screen's settings button at the top right, its pause panel's "Give up" and the
    // end popup's "Lobby" (battle/popup/templates/PopupTemplates.cpp place both on the panel).
    const float setting = Quillmoor::InGame::BattleScreenTemplates::SETTING_BUTTON_SIZE;
    const Engine::Vector2 settingTap{Layout::SCREEN.x - setting * 0.75f,
                                     Layout::SCREEN.y - setting * 1.75f};
    const Engine::Vector2 giveUpTap{540.0f, 550.0f};
    const Engine::Vector2 lobbyTap{540.0f, 540.0f};
    SessionScript script;
    script.Wait(BOOTED)
        .Tap(Layout::MenuButtonTap(LobbyMenuType::Shop), "the shop page")
        .Wait(0.5)
        .Tap(Layout::MenuButtonTap(LobbyMenuType::Hero), "locked: a toast")
        .Wait(1.5)
        .Tap(Layout::MenuButtonTap(LobbyMenuType::Combat), "back to the combat page")
        .Wait(0.5)
        .Tap(Quillmoor::Lobby::COMBAT_START_TAP, "start")
        .Tap(Quillmoor::Lobby::COMBAT_START_TAP, "a second tap starts nothing more")
        .Wait(3.0)
        .Tap(settingTap, "pause")
        .Tap(giveUpTap, "give up")
        .Wait(3.0)
        .Tap(lobbyTap, "back to the lobby")
        .Wait(3.0);
    std::ofstream(dataDir / "session.txt") << script.Text();

    const int frames = static_cast<int>(script.Time() * FPS);
    Process p({"--headless", "--frames", std::to_string(frames), "--data-dir",
               dataDir.Path().string(), "--script", (dataDir / "session.txt").string(),
               "--verbose"});
    ASSERT_TRUE(p.Wait(std::chrono::seconds(180)));
    EXPECT_EQ(p.exitCode, 0) << p.stderrText;
    const std::string& log = p.stderrText;
    std::size_t lobby = log.find("LobbyScene entered");
    std::size_t battle = After(log, "InGameScene entered with (1, 1)", lobby);
    std::size_t back =
        After(log, "LobbyScene entered", battle == std::string::npos ? battle : battle + 1);
    EXPECT_NE(lobby, std::string::npos) << log;
    EXPECT_NE(battle, std::string::npos) << "the start button enters stage 1 at its first wave\n"
                                         << log;
    EXPECT_NE(back, std::string::npos) << "the battle's end leads back to the lobby\n" << log;
    EXPECT_EQ(log.find("InGameScene entered", battle + 1), std::string::npos)
        << "one battle for the double tap\n"
        << log;
}

TEST(LobbyShell, TheLobbysPictureShowsItsPagesAndAnswersTheMenu) {
    EngineTest::TempFolder dataDir;
    WriteClearedPlayer(dataDir.Path());
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const int frames = static_cast<int>((BOOTED + 1.0) * FPS);

    // The combat page, shown first.
    const auto combat = dataDir / "combat.png";
    Process first({"--frames", std::to_string(frames), "--data-dir", dataDir.Path().string(),
                   "--screenshot", combat.string()},
                  {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    ASSERT_TRUE(first.Wait(std::chrono::seconds(120)));
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    auto picture = EngineTest::PngPicture::Read(combat);
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->Width(), 1080);
    ASSERT_EQ(picture->Height(), 1920);
    // The start button's green, left of its label.
    const EngineTest::RgbPixel start =
        picture->At(static_cast<int>(Quillmoor::Lobby::COMBAT_START_TAP.x) - 180,
                    static_cast<int>(Quillmoor::Lobby::COMBAT_START_TAP.y));
    EXPECT_GT(start.g, start.r + 60) << "the start button shows";
    EXPECT_GT(start.g, start.b + 60);

    // A tap on the shop's menu button shows the shop page instead.
    SessionScript script;
    script.Wait(BOOTED).Tap(Layout::MenuButtonTap(LobbyMenuType::Shop));
    std::ofstream(dataDir / "shop.txt") << script.Text();
    const auto shop = dataDir / "shop.png";
    Process second({"--frames", std::to_string(frames), "--data-dir", dataDir.Path().string(),
                    "--script", (dataDir / "shop.txt").string(), "--screenshot", shop.string()},
                   {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    ASSERT_TRUE(second.Wait(std::chrono::seconds(120)));
    ASSERT_EQ(second.exitCode, 0) << second.stderrText;
    auto shopPicture = EngineTest::PngPicture::Read(shop);
    ASSERT_TRUE(shopPicture.has_value());
    const EngineTest::RgbPixel there =
        shopPicture->At(static_cast<int>(Quillmoor::Lobby::COMBAT_START_TAP.x) - 180,
                        static_cast<int>(Quillmoor::Lobby::COMBAT_START_TAP.y));
    EXPECT_FALSE(there.g > there.r + 60 && there.g > there.b + 60)
        << "the combat page has moved away";
    // The characters' ten-draw button's orange, left of its label.
    const EngineTest::RgbPixel x10 =
        shopPicture->At(static_cast<int>(Quillmoor::Lobby::CHARACTER_X10_TAP.x) - 170,
                        static_cast<int>(Quillmoor::Lobby::CHARACTER_X10_TAP.y));
    EXPECT_GT(x10.r, x10.b + 80) << "the shop page shows";
    EXPECT_GT(x10.r, x10.g + 30);
}

}  // namespace
