// The card deck through the real executable: a returning player opens the deck page, equips a
// card they own but have not put in the deck, then upgrades a character with the pieces they
// hold; the user-data file afterwards holds the new deck and the new level with the pieces
// spent, and the pictures show the pages the player went through.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lobby/deck/templates/DeckLayout.h"
#include "lobby/growth/templates/GrowthTemplates.h"
#include "lobby/shell/LobbyMenuType.h"
#include "lobby/shell/templates/LobbyLayout.h"
#include "tests/app/GameProcess.h"
#include "tests/app/sessions/SessionScript.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/present/PngReader.h"

namespace {

using AppTest::Process;
using AppTest::SessionScript;
using Quillmoor::Lobby::LobbyMenuType;
namespace Layout = Quillmoor::Lobby::LobbyLayout;
namespace Deck = Quillmoor::Lobby::DeckLayout;
using Json = nlohmann::ordered_json;

constexpr int FPS = 60;
/// Seconds from the start until the boot has entered the lobby.
constexpr double BOOTED = 3.0;
/// Seconds a popup takes to come up (or go away) before its buttons are tapped.
constexpr double POPUP = 1.0;

/// The new player's deck is 11101, 11102, 11201 (characters) and three skills; 11202 is a
/// character owned here but not in the deck, and 11102 holds exactly the 5 pieces its level 2
/// asks for (data/sheets/LevelData.json).
constexpr std::int32_t SPARE_CHARACTER = 11202;
constexpr std::int32_t UPGRADED_CHARACTER = 11102;
constexpr std::int32_t PIECES_FOR_LEVEL_2 = 5;
/// Positions in the owned list: characters first, in the save's order (11101, 11102, 11201,
/// 11202, ...).
constexpr int UPGRADED_POSITION = 1;
constexpr int SPARE_POSITION = 3;

Json ReadJson(const std::filesystem::path& file) {
    Json json;
    std::ifstream in(file);
    if (in)
        json = Json::parse(in, nullptr, false);
    return json;
}

// A returning player whose tutorial is cleared, with gold and pieces enough: the file a first
// boot writes, changed as a player's progress would have changed it.
void WriteReturningPlayer(const std::filesystem::path& dataDir) {
    EngineTest::TempFolder first;
    Process boot({"--headless", "--frames", "30", "--data-dir", first.Path().string()});
    ASSERT_TRUE(boot.Wait(std::chrono::seconds(60)));
    ASSERT_EQ(boot.exitCode, 0) << boot.stderrText;
    Json save = ReadJson(first / "userdata.json");
    ASSERT_TRUE(save.is_object()) << "the first boot writes the user-data file";
    save["IsClearTutorial"] = true;
    save["Gold"] = 50000;
    save["Dia"] = 5000;
    Json& chars = save["HasCharDic"];
    ASSERT_TRUE(chars.contains(std::to_string(SPARE_CHARACTER))) << save.dump(2);
    chars[std::to_string(SPARE_CHARACTER)]["Level"] = 1;
    chars[std::to_string(UPGRADED_CHARACTER)]["Piece"] = PIECES_FOR_LEVEL_2;
    std::ofstream(dataDir / "userdata.json") << save.dump(2);
}

// The session: the deck page, the spare character's popup, Equip, the first deck slot; then
// the character to upgrade, Upgrade, and Close. `steps` cuts it short after that many taps.
SessionScript DeckSession(int steps = 100) {
    SessionScript script;
    script.Wait(BOOTED);
    const std::vector<std::pair<Engine::Vector2, const char*>> taps = {
        {Layout::MenuButtonTap(LobbyMenuType::Skill), "the deck page"},
        {Deck::OwnedCardTap(SPARE_POSITION), "the spare character's growth popup"},
        {Quillmoor::Lobby::GROWTH_EQUIP_TAP, "equip: the selector opens"},
        {Deck::DeckSlotTap(0), "into the first deck slot"},
        {Deck::OwnedCardTap(UPGRADED_POSITION), "the character to upgrade"},
        {Quillmoor::Lobby::GROWTH_UPGRADE_TAP, "upgrade"},
        {Quillmoor::Lobby::GROWTH_CLOSE_TAP, "close"},
    };
    for (int i = 0; i < steps && i < static_cast<int>(taps.size()); ++i)
        script.Tap(taps[i].first, taps[i].second).Wait(POPUP);
    return script;
}

TEST(DeckSession, AScriptedSessionEquipsACardAndUpgradesACharacterAndTheFileShowsBoth) {
    EngineTest::TempFolder dataDir;
    WriteReturningPlayer(dataDir.Path());
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const Json before = ReadJson(dataDir / "userdata.json");
    ASSERT_EQ(before["EquipDeckIds"][0], 11101);

    const SessionScript script = DeckSession();
    std::ofstream(dataDir / "session.txt") << script.Text();
    const int frames = static_cast<int>(script.Time() * FPS);
    Process p({"--headless", "--frames", std::to_string(frames), "--data-dir",
               dataDir.Path().string(), "--script", (dataDir / "session.txt").string()});
    ASSERT_TRUE(p.Wait(std::chrono::seconds(180)));
    ASSERT_EQ(p.exitCode, 0) << p.stderrText;

    const Json after = ReadJson(dataDir / "userdata.json");
    ASSERT_TRUE(after.is_object());
    const std::vector<std::int32_t> deck = after["EquipDeckIds"];
    const std::vector<std::int32_t> expected = {SPARE_CHARACTER, 11102, 11201, 43101, 43102, 43201};
    EXPECT_EQ(deck, expected) << "the spare character replaced the first slot's\n"
                              << script.Text() << p.stderrText;
    const Json& upgraded = after["HasCharDic"][std::to_string(UPGRADED_CHARACTER)];
    EXPECT_EQ(upgraded["Level"], 2) << p.stderrText;
    EXPECT_EQ(upgraded["Piece"], 0) << "the level's pieces are spent";
    const Json& spare = after["HasCharDic"][std::to_string(SPARE_CHARACTER)];
    EXPECT_EQ(spare["Level"], 1) << "equipping levels nothing";
    EXPECT_EQ(after["Gold"], before["Gold"]) << "an upgrade costs pieces only";
    EXPECT_EQ(after["IsClearTutorial"], true);

    // The next start reads the new deck and level back and keeps them.
    Process again({"--headless", "--frames", std::to_string(static_cast<int>(BOOTED * FPS)),
                   "--data-dir", dataDir.Path().string()});
    ASSERT_TRUE(again.Wait(std::chrono::seconds(60)));
    ASSERT_EQ(again.exitCode, 0) << again.stderrText;
    const Json restarted = ReadJson(dataDir / "userdata.json");
    EXPECT_EQ(restarted["EquipDeckIds"], after["EquipDeckIds"]);
    EXPECT_EQ(restarted["HasCharDic"], after["HasCharDic"]);
}

// A picture of the screen after the session's first `steps` taps, from the returning player's
// file. The runs start at once and are read one by one, so several go side by side.
class PictureRun {
public:
    PictureRun(int steps, const std::filesystem::path& save) {
        std::filesystem::copy_file(save, _folder / "userdata.json");
        const SessionScript script = DeckSession(steps);
        std::ofstream(_folder / "session.txt") << script.Text();
        _process = std::make_unique<Process>(
            std::vector<std::string>{
                "--frames", std::to_string(static_cast<int>(script.Time() * FPS)), "--data-dir",
                _folder.Path().string(), "--script", (_folder / "session.txt").string(),
                "--screenshot", (_folder / "screen.png").string()},
            std::vector<std::string>{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    }
    std::optional<EngineTest::PngPicture> Picture() {
        EXPECT_TRUE(_process->Wait(std::chrono::seconds(180)));
        EXPECT_EQ(_process->exitCode, 0) << _process->stderrText;
        return EngineTest::PngPicture::Read(_folder / "screen.png");
    }

private:
    EngineTest::TempFolder _folder;
    std::unique_ptr<Process> _process;
};

// A point on a button left of its centred label.
EngineTest::RgbPixel ButtonColour(const EngineTest::PngPicture& picture, Engine::Vector2 tap) {
    return picture.At(static_cast<int>(tap.x) - 130, static_cast<int>(tap.y));
}

TEST(DeckSession, ThePicturesShowTheGrowthPopupsButtonsAndTheSelectorWithoutTheMenu) {
    EngineTest::TempFolder dataDir;
    WriteReturningPlayer(dataDir.Path());
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const auto save = dataDir / "userdata.json";

    PictureRun spareRun(2, save);
    PictureRun selectorRun(3, save);
    PictureRun upgradeRun(5, save);

    // The spare character's popup: Equip in blue, and the grey of an upgrade it cannot afford.
    const auto spare = spareRun.Picture();
    ASSERT_TRUE(spare.has_value());
    const EngineTest::RgbPixel equip = ButtonColour(*spare, Quillmoor::Lobby::GROWTH_EQUIP_TAP);
    EXPECT_GT(equip.b, equip.r + 60) << "the equip button shows";
    const EngineTest::RgbPixel cannot = ButtonColour(*spare, Quillmoor::Lobby::GROWTH_UPGRADE_TAP);
    EXPECT_LT(std::abs(cannot.g - cannot.r), 30) << "the upgrade it cannot afford is grey";
    EXPECT_GT(cannot.g, 70);

    // Equip: the selector, with the menu bar gone so only a deck slot or Close can be tapped.
    const auto selector = selectorRun.Picture();
    ASSERT_TRUE(selector.has_value());
    const int menuHeight = static_cast<int>(Layout::MENU_BAR_HEIGHT);
    EXPECT_EQ(selector->CountDifferent(0, 0, 1080, menuHeight, selector->At(540, menuHeight / 2)),
              0)
        << "no menu button shows under the selector";

    // The character in the deck with its pieces: a green Level up and no Equip.
    const auto upgrade = upgradeRun.Picture();
    ASSERT_TRUE(upgrade.has_value());
    const EngineTest::RgbPixel can = ButtonColour(*upgrade, Quillmoor::Lobby::GROWTH_UPGRADE_TAP);
    EXPECT_GT(can.g, can.r + 60) << "the upgrade it can afford is green";
    EXPECT_GT(can.g, can.b + 60);
    const EngineTest::RgbPixel noEquip = ButtonColour(*upgrade, Quillmoor::Lobby::GROWTH_EQUIP_TAP);
    EXPECT_LT(noEquip.b, noEquip.r + 60) << "a card in the deck has no equip button";
}

}  // namespace
