// The shop through the real executable: a returning player buys a ten-draw of characters for
// gold, skips and closes its results, then buys a single skill draw for dia; the user-data
// file afterwards holds both prices paid and every reward granted.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "lobby/gacha/templates/GachaResultTemplate.h"
#include "lobby/shell/LobbyMenuType.h"
#include "lobby/shell/templates/LobbyLayout.h"
#include "lobby/shop/templates/ShopTemplates.h"
#include "tests/app/GameProcess.h"
#include "tests/app/sessions/SessionScript.h"
#include "tests/engine/TempFolder.h"

namespace {

using AppTest::Process;
using AppTest::SessionScript;
using Quillmoor::Lobby::LobbyMenuType;
namespace Layout = Quillmoor::Lobby::LobbyLayout;
namespace Shop = Quillmoor::Lobby;
using Json = nlohmann::ordered_json;

constexpr int FPS = 60;
/// Seconds from the start until the boot has entered the lobby.
constexpr double BOOTED = 3.0;
constexpr std::int32_t GOLD = 50000;
constexpr std::int32_t DIA = 5000;

Json ReadJson(const std::filesystem::path& file) {
    Json json;
    std::ifstream in(file);
    if (in)
        json = Json::parse(in, nullptr, false);
    return json;
}

// A returning player whose tutorial is cleared, with gold and dia enough for both draws: the
// file a first boot writes, changed as the player's progress would have changed it.
void WriteReturningPlayer(const std::filesystem::path& dataDir) {
    EngineTest::TempFolder first;
    Process boot({"--headless", "--frames", "30", "--data-dir", first.Path().string()});
    ASSERT_TRUE(boot.Wait(std::chrono::seconds(60)));
    ASSERT_EQ(boot.exitCode, 0) << boot.stderrText;
    Json save = ReadJson(first / "userdata.json");
    ASSERT_TRUE(save.is_object()) << "the first boot writes the user-data file";
    save["IsClearTutorial"] = true;
    save["Gold"] = GOLD;
    save["Dia"] = DIA;
    std::ofstream(dataDir / "userdata.json") << save.dump(2);
}

struct Holdings {
    std::int32_t pieces = 0;
    int owned = 0;
};
Holdings Sum(const Json& dictionary) {
    Holdings sum;
    for (const auto& [id, growth] : dictionary.items()) {
        sum.pieces += growth["Piece"].get<std::int32_t>();
        sum.owned += growth["Level"].get<std::int32_t>() > 0 ? 1 : 0;
    }
    return sum;
}

TEST(ShopSession, AScriptedSessionBuysATenDrawForGoldAndASingleForDiaAndTheFileHoldsBoth) {
    EngineTest::TempFolder dataDir;
    WriteReturningPlayer(dataDir.Path());
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const Json before = ReadJson(dataDir / "userdata.json");

    // The ten-draw's results are tapped half a second after the purchase, while they still
    // reveal one by one: the first tap shows them all, the second closes. The single draw's are
    // left to finish, so one tap closes them.
    const double reveal = Shop::GACHA_RESULT_ENTER_LENGTH + Shop::GACHA_RESULT_CREATE_SLOTS_TIME;
    SessionScript script;
    script.Wait(BOOTED)
        .Tap(Layout::MenuButtonTap(LobbyMenuType::Shop), "the shop page")
        .Wait(0.5)
        .Tap(Shop::CHARACTER_X10_TAP, "ten characters for gold")
        .Tap(Shop::GACHA_RESULT_SKIP_AND_CLOSE_TAP, "skip")
        .Tap(Shop::GACHA_RESULT_SKIP_AND_CLOSE_TAP, "close")
        .Wait(0.5)
        .Tap(Shop::SKILL_X1_TAP, "one skill card for dia")
        .Wait(reveal + 1.0)
        .Tap(Shop::GACHA_RESULT_SKIP_AND_CLOSE_TAP, "revealed: close")
        .Wait(1.0);
    std::ofstream(dataDir / "session.txt") << script.Text();
    const int frames = static_cast<int>(script.Time() * FPS);
    Process p({"--headless", "--frames", std::to_string(frames), "--data-dir",
               dataDir.Path().string(), "--script", (dataDir / "session.txt").string()});
    ASSERT_TRUE(p.Wait(std::chrono::seconds(180)));
    ASSERT_EQ(p.exitCode, 0) << p.stderrText;

    const Json after = ReadJson(dataDir / "userdata.json");
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(after["Gold"], GOLD - Shop::CHARACTER_X10_PRICE.price) << script.Text();
    EXPECT_EQ(after["Dia"], DIA - Shop::SKILL_X1_PRICE.price)
        << "the first results closed, so the skill draw could be bought\n"
        << script.Text();
    const Holdings charsBefore = Sum(before["HasCharDic"]);
    const Holdings charsAfter = Sum(after["HasCharDic"]);
    const Holdings skillsBefore = Sum(before["HasSkillDic"]);
    const Holdings skillsAfter = Sum(after["HasSkillDic"]);
    // Every draw row gives at least one piece (data/sheets/GachaData.json).
    EXPECT_GE(charsAfter.pieces - charsBefore.pieces, 10) << "ten characters' pieces";
    EXPECT_GT(skillsAfter.pieces, skillsBefore.pieces) << "one skill card's pieces";
    EXPECT_GE(charsAfter.owned, charsBefore.owned);
    EXPECT_EQ(after["EquipDeckIds"], before["EquipDeckIds"]) << "a draw leaves the deck alone";
    // A card seen for the first time is owned from then on.
    for (const char* dictionary : {"HasCharDic", "HasSkillDic"}) {
        for (const auto& [id, growth] : after[dictionary].items()) {
            if (growth["Piece"] > before[dictionary][id]["Piece"]) {
                EXPECT_GE(growth["Level"], 1) << dictionary << " " << id;
            }
        }
    }
}

}  // namespace
