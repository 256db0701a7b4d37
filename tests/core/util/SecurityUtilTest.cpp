/*
 * Checks the XOR, AES and Base64 helpers of SecurityUtil against fixed expected texts, round trips
 * and refused input. The settings live in static state shared by the whole process: Configure
 * stores them, Reset drops them, and a cipher call that finds none loads SecuritySettings.json
 * from the settings folder. The fixture therefore configures before a test and resets after it,
 * while the plain tests whose settings are accepted call Reset themselves.
 */
#include "core/util/SecurityUtil.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "tests/engine/TempFolder.h"

namespace {

using Quillmoor::Common::SecuritySettings;
using Quillmoor::Common::SecurityUtil;

// The key text "quillmoor-test-key" and the IV text "quillmoor-iv", padded with '0'.
SecuritySettings TestSettings() {
    return {"0123456789abcdefghijklmnopqrstuv",
            "cXVpbGxtb29yLXRlc3Qta2V5MDAwMDAwMDAwMDAwMDA=", "cXVpbGxtb29yLWl2MDAwMA=="};
}

class SecurityUtilTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SecurityUtil::Configure(TestSettings())); }
    void TearDown() override { SecurityUtil::Reset(); }
};

TEST_F(SecurityUtilTest, XorTwiceGivesBackAsciiText) {
    // The last text is longer than the 32-character key, so the key has to start over part way
    // through.
    for (std::string text :
         {"", "hello", "A much longer text than the thirty-two characters of the key!"}) {
        auto once = SecurityUtil::XorEncryptAndDecrypt(text);
        ASSERT_TRUE(once);
        EXPECT_EQ(once->size(), text.size());
        // An empty text stays empty under XOR, so only the others can be told from their input.
        if (!text.empty()) {
            EXPECT_NE(*once, text);
        }
        auto twice = SecurityUtil::XorEncryptAndDecrypt(*once);
        ASSERT_TRUE(twice);
        EXPECT_EQ(*twice, text);
    }
    // Characters outside ASCII become '?', one per character.
    auto once = SecurityUtil::XorEncryptAndDecrypt("a한b");
    ASSERT_TRUE(once);
    // The Korean letter is three UTF-8 bytes but one character, so five bytes go in and three
    // characters come back. The second pass cannot restore it.
    EXPECT_EQ(*SecurityUtil::XorEncryptAndDecrypt(*once), "a?b");
}

TEST_F(SecurityUtilTest, AesMatchesTheStandardCipherAndRoundTrips) {
    // Computed with: openssl enc -aes-256-cbc -K <key bytes> -iv <iv bytes> -base64
    struct Case {
        std::string plain;
        std::string cipher;
    };
    // The first text is exactly 16 bytes of UTF-8 (6 + 1 + 9), so padding adds a whole second
    // block: 32 bytes, or 44 Base64 characters. The empty text still yields one block of padding,
    // 24 characters.
    const std::vector<Case> cases = {
        {"안녕 Quillmoor", "1plVec9B4kJlenGbzpgDWSk8Ew/qkDEnLc2J4elVPDk="},
        {"", "zQdromfMfbxcNfLYMeQd4g=="},
    };
    for (const Case& c : cases) {
        auto cipher = SecurityUtil::Aes256Encrypt(c.plain);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(*cipher, c.cipher);
        auto plain = SecurityUtil::Aes256Decrypt(c.cipher);
        ASSERT_TRUE(plain) << plain.Error();
        EXPECT_EQ(*plain, c.plain);
    }
}

TEST_F(SecurityUtilTest, BadCipherTextIsAnError) {
    // The third text is a valid cipher text without its "==", so missing padding is refused too.
    // The fourth is well-formed Base64, so decryption itself has to reject it.
    for (std::string bad :
         {"not base64!", "abc", "zQdromfMfbxcNfLYMeQd4g", "AAAAAAAAAAAAAAAAAAAAAA==", "=AAA"}) {
        auto plain = SecurityUtil::Aes256Decrypt(bad);
        EXPECT_FALSE(plain) << bad;
    }
}

TEST(SecurityUtil, Base64FollowsTheStandardAlphabet) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The lengths cover two, one and no padding characters. The last case needs '/', which the URL
    // variant of the alphabet replaces with '_'.
    const std::vector<Case> cases = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xff\xfe", "//4="}};
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(SecurityUtil::ToBase64(bytes), c.text);
        auto back = SecurityUtil::FromBase64(c.text);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, bytes);
    }
    // Whitespace is skipped anywhere, and a padded group may follow an unpadded one: "foo" and "f"
    // are joined.
    auto spaced = SecurityUtil::FromBase64(" Zm9v\nZg== ");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(std::string(spaced->begin(), spaced->end()), "foof");
}

TEST(SecurityUtil, SettingsWithWrongLengthsAreRefusedAtLoad) {
    // Each case spoils one field and keeps the other two valid, so the message must name the right
    // one.
    const std::vector<std::pair<SecuritySettings, std::string>> cases = {
        {{"short", TestSettings().AesKey, TestSettings().AesIv},
         "XorKey must be 32 ASCII characters"},
        {{TestSettings().XorKey, "c2hvcnQ=", TestSettings().AesIv},
         "AesKey must be the Base64 of 32 bytes"},
        {{TestSettings().XorKey, TestSettings().AesKey, "not base64"},
         "AesIv must be the Base64 of 16 bytes"},
    };
    for (const auto& [settings, reason] : cases) {
        auto configured = SecurityUtil::Configure(settings);
        ASSERT_FALSE(configured);
        EXPECT_NE(configured.Error().find(reason), std::string::npos) << configured.Error();
    }
}

TEST(SecurityUtil, ReadsItsSettingOnFirstUse) {
    EngineTest::TempFolder folder;
    const auto previous = Engine::Settings::Folder();
    Engine::Settings::SetFolder(folder.Path());
    SecurityUtil::Reset();

    ASSERT_TRUE(Engine::AtomicFile::Write(folder / "SecuritySettings.json",
                                          R"({"XorKey": "tooshort", "AesKey": "", "AesIv": ""})"));
    // No settings are held after Reset, so this call reads the file and passes on the reason for
    // the refusal.
    auto refused = SecurityUtil::Aes256Encrypt("x");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.Error().find("XorKey must be 32 ASCII characters"), std::string::npos);
    EXPECT_EQ(refused.Error().find("tooshort"), std::string::npos) << "values are never shown";

    const SecuritySettings good = TestSettings();
    const nlohmann::json text = {
        {"XorKey", good.XorKey}, {"AesKey", good.AesKey}, {"AesIv", good.AesIv}};
    ASSERT_TRUE(Engine::AtomicFile::Write(folder / "SecuritySettings.json", text.dump()));
    // There is no Reset after the refusal: a failed load must not be remembered, and this call has
    // to read the corrected file.
    auto cipher = SecurityUtil::Aes256Encrypt("");
    ASSERT_TRUE(cipher) << cipher.Error();
    EXPECT_EQ(*cipher, "zQdromfMfbxcNfLYMeQd4g==");

    SecurityUtil::Reset();
    Engine::Settings::SetFolder(previous);
}

TEST(SecurityUtil, TheProjectSettingIsValid) {
    auto settings = Engine::Settings::LoadFile<SecuritySettings>(
        std::filesystem::path(QUILLMOOR_SOURCE_DIR) / "data/settings/SecuritySettings.json");
    ASSERT_TRUE(settings) << settings.Error();
    EXPECT_TRUE(SecurityUtil::Configure(*settings));
    SecurityUtil::Reset();
}

}  // namespace
