#include "framework/prefs/PlayerPrefsHelper.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/PlayerPrefs.h"
#include "tests/engine/TempFolder.h"

namespace {

using Engine::PlayerPrefs;

class PlayerPrefsHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Reset();
        ASSERT_TRUE(PlayerPrefs::Load(_file));
    }
    void TearDown() override { PlayerPrefs::Reset(); }

    nlohmann::json Stored() const {
        std::ifstream in(_file);
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }

    EngineTest::TempFolder _folder;
    std::filesystem::path _file = _folder / PlayerPrefs::FILE_NAME;
};

TEST_F(PlayerPrefsHelperTest, ABoolIsStoredAsTheWholeNumberOneOrZero) {
    EXPECT_FALSE(PlayerPrefsHelper::GetBool("TutorialSkipped"));
    PlayerPrefsHelper::SetBool("TutorialSkipped", true);
    EXPECT_TRUE(PlayerPrefsHelper::GetBool("TutorialSkipped"));
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialSkipped", -1), 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(Stored().at("TutorialSkipped"), 1);

    PlayerPrefsHelper::SetBool("TutorialSkipped", false);
    EXPECT_FALSE(PlayerPrefsHelper::GetBool("TutorialSkipped"));
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialSkipped", -1), 0);

    // Any number but 0 reads as true.
    PlayerPrefs::SetInt("TutorialSkipped", 7);
    EXPECT_TRUE(PlayerPrefsHelper::GetBool("TutorialSkipped"));
}

TEST_F(PlayerPrefsHelperTest, TypedValuesUseTheKeyAsGivenAndFallBackToTheirDefault) {
    EXPECT_EQ(PlayerPrefsHelper::GetUserKey(), "");
    EXPECT_EQ(PlayerPrefsHelper::GetString("Nickname", "guest"), "guest");
    EXPECT_EQ(PlayerPrefsHelper::GetInt("Level", 3), 3);
    EXPECT_EQ(PlayerPrefsHelper::GetFloat("Volume", 0.5f), 0.5f);

    PlayerPrefsHelper::SetString("Nickname", "모험가");
    PlayerPrefsHelper::SetInt("Level", 12);
    PlayerPrefsHelper::SetFloat("Volume", 0.25f);
    EXPECT_EQ(PlayerPrefsHelper::GetString("Nickname", "guest"), "모험가");
    EXPECT_EQ(PlayerPrefsHelper::GetInt("Level", 3), 12);
    EXPECT_EQ(PlayerPrefsHelper::GetFloat("Volume", 0.5f), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("Nickname"), "모험가");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(Stored(), (nlohmann::json{{"Level", 12}, {"Nickname", "모험가"}, {"Volume", 0.25}}));

    PlayerPrefsHelper::DeleteKey("Level");
    EXPECT_EQ(PlayerPrefsHelper::GetInt("Level", 3), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
}

}  // namespace
