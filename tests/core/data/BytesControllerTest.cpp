/*
 * Checks the way a table takes into an asset and back: the text is compressed with gzip, encrypted
 * with AES and stored, then decrypted, inflated and repaired as UTF-8. Some calls take the key as
 * an argument, while CompressFile and DecompressFile use one held by the class and shared by all
 * tests, so tests set it before they rely on it. Failures come back as results with a reason, and
 * the tests look for a part of that text. The UTF-8 repair is also tested on its own.
 */
#include "core/data/BytesController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/UnicodeText.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "tests/core/data/TableTestSupport.h"
#include "tests/engine/TempFolder.h"

namespace {

using TablesTest::TEST_KEY;
using Tamsel::Zqv::Bytes;
using Tamsel::Zqv::BytesController;

Bytes ToBytes(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

// Uses EXPECT because ASSERT returns without a value and cannot be used in a function that returns
// one. After a failed read the caller gets empty bytes.
Bytes ReadFile(const std::filesystem::path& path) {
    auto text = Engine::AtomicFile::Read(path);
    EXPECT_TRUE(text) << text.Error();
    return text ? ToBytes(*text) : Bytes{};
}

TEST(BytesController, FileRoundTripKeepsTheTextByteForByte) {
    EngineTest::TempFolder folder;
    // The two file calls below take no key, so the shared one has to be in place first.
    BytesController::SetKeys(TEST_KEY);
    const std::vector<std::string> texts = {
        "[]",
        R"([{"ID":1,"KO":"불꽃 화살","EN":"Fire arrow"},{"ID":2,"KO":"얼음 창 ❄","EN":"Ice spear"}])",
        std::string(200000, 'x'),
    };
    for (const std::string& text : texts) {
        const auto path = folder / "Table";
        ASSERT_TRUE(BytesController::CompressFile(path, text));
        const Bytes stored = ReadFile(path);
        // Padding fills the last AES block, so the stored size is a multiple of 16 whatever the
        // length of the text.
        EXPECT_EQ(stored.size() % 16, 0u);
        auto back = BytesController::DecompressFile<void>(stored);
        ASSERT_TRUE(back) << back.Error();
        EXPECT_EQ(*back, text);
    }
}

TEST(BytesController, EncryptsWithAes128EcbAndPkcs7) {
    // FIPS-197's AES-128 example block, followed by one block of padding.
    const BytesController::Key key = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const Bytes plain = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                         0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    auto cipher = BytesController::Encrypt(plain, key);
    ASSERT_TRUE(cipher);
    // PKCS#7 adds at least one byte, so a plain text of exactly 16 bytes gets a whole extra block
    // and grows to 32.
    ASSERT_EQ(cipher->size(), 32u);
    const Bytes expected = {0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30,
                            0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a};
    // In ECB mode a block does not depend on its neighbours, so the first 16 bytes can be compared
    // with the single-block example.
    EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 16), expected);
    auto back = BytesController::Decrypt(*cipher, key);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, plain);
}

TEST(BytesController, DamagedAssetsFailWithTheirReason) {
    const BytesController::Key otherKey = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    const Bytes good = TablesTest::Pack(R"([{"ID":1}])");
    // One byte less breaks the multiple of 16, so this case fails before any decryption.
    Bytes truncated = good;
    truncated.pop_back();
    // Encrypted with the right key, so decryption succeeds and the failure comes from the gzip
    // step.
    auto notGzip = BytesController::Encrypt(ToBytes("[{\"ID\":1}] plain text, no gzip"), TEST_KEY);
    ASSERT_TRUE(notGzip);
    auto gzip = BytesController::Compress(ToBytes(std::string(5000, 'a')));
    ASSERT_TRUE(gzip);
    // The gzip data is cut before it is encrypted. Padding and length are therefore correct, and
    // only the inflater can notice that the end is absent.
    auto cutGzip =
        BytesController::Encrypt(Bytes(gzip->begin(), gzip->begin() + gzip->size() / 2), TEST_KEY);
    ASSERT_TRUE(cutGzip);
    auto wrongKey = BytesController::PackTable(R"([{"ID":1}])", otherKey);
    ASSERT_TRUE(wrongKey);

    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    // Each case is meant to stop at its own step. The empty asset needs a separate reason because
    // a length of 0 is also a multiple of 16.
    const std::vector<Case> cases = {
        {"wrong key", *wrongKey, "decryption failed"},
        {"length not a multiple of 16", truncated, "is not a multiple of 16"},
        {"empty asset", {}, "the asset is empty"},
        {"body that is not gzip", *notGzip, "gzip decompression failed"},
        {"truncated gzip", *cutGzip, "truncated"},
    };
    for (const Case& c : cases) {
        auto text = BytesController::DecompressTable(c.bytes, TEST_KEY);
        ASSERT_FALSE(text) << c.name;
        EXPECT_NE(text.Error().find(c.reason), std::string::npos) << c.name << ": " << text.Error();
    }
}

TEST(BytesController, RefusesToInflateMoreThanTheLimit) {
    EXPECT_EQ(BytesController::MAX_TABLE_BYTES, 64u * 1024 * 1024);
    auto gzip = BytesController::Compress(ToBytes(std::string(4096, ' ')));
    ASSERT_TRUE(gzip);
    // Exactly at the limit inflates; two such members together exceed it.
    EXPECT_TRUE(BytesController::Decompress(*gzip, 4096));
    // Gzip members may follow one another in one stream, so these bytes inflate to 4096 + 4096 =
    // 8192.
    Bytes twice = *gzip;
    twice.insert(twice.end(), gzip->begin(), gzip->end());
    auto both = BytesController::Decompress(twice, 8192);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->size(), 8192u);
    // Each member alone fits into 4096, so the limit has to count the output of all members
    // together. Counting per member would let this through.
    auto inflated = BytesController::Decompress(twice, 4096);
    ASSERT_FALSE(inflated);
    EXPECT_NE(inflated.Error().find("larger than 4096 bytes"), std::string::npos)
        << inflated.Error();
}

TEST(BytesController, ReadsTheKeySettingWhenNoKeyIsSet) {
    EngineTest::TempFolder folder;
    // A copy, so it still names the old folder after SetFolder and can be put back at the end.
    const auto previous = Engine::Settings::Folder();
    Engine::Settings::SetFolder(folder.Path());
    // Without this, a key set by an earlier test would be used and the setting would not be read.
    BytesController::ClearKeys();

    Engine::Log::Capture capture;
    auto missing = BytesController::DecompressFile<void>(TablesTest::Pack("[]"));
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("the table key is not set"), std::string::npos)
        << missing.Error();
    EXPECT_NE(missing.Error().find("TableKey.json"), std::string::npos) << missing.Error();
    // A failed lookup stores nothing, so the next call tries again. That is why writing the
    // setting below is enough, with no other call in between.
    EXPECT_FALSE(BytesController::HasKeys());

    ASSERT_TRUE(Engine::AtomicFile::Write(folder / "TableKey.json",
                                          R"({"Key": "5175696c6c6d6f6f722d746573742d6b"})"));
    auto text = BytesController::DecompressFile<void>(TablesTest::Pack("[]"));
    ASSERT_TRUE(text) << text.Error();
    EXPECT_EQ(*text, "[]");
    EXPECT_FALSE(capture.Contains("5175696c")) << "the key is never logged";

    // Read once: the key stays after the setting goes.
    std::filesystem::remove(folder / "TableKey.json");
    EXPECT_TRUE(BytesController::DecompressFile<void>(TablesTest::Pack("[]")));

    // The key and the settings folder outlive this test, so both are put back for the tests that
    // follow.
    BytesController::SetKeys(TEST_KEY);
    Engine::Settings::SetFolder(previous);
}

TEST(Utf8Text, MalformedSequencesBecomeReplacementCharacters) {
    // U+FFFD as its three UTF-8 bytes.
    const std::string R = "\xEF\xBF\xBD";
    struct Case {
        std::string in;
        std::string out;
    };
    // The number of replacements depends on how far the bytes are a valid start. E2 82 could begin
    // a character, so the pair gives one. C0 can never begin one and AF cannot stand alone, so
    // that gives two. After ED, A0 is not allowed, and after F4, 90 is not, so there each byte is
    // replaced by itself.
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {"한글 ok", "한글 ok"},
        {"a\xC3", "a" + R},                   // cut two-byte sequence
        {"\xE2\x82z", R + "z"},               // cut three-byte sequence: one replacement
        {"\xC0\xAF", R + R},                  // overlong form
        {"\xED\xA0\x80", R + R + R},          // surrogate
        {"\xF4\x90\x80\x80", R + R + R + R},  // beyond U+10FFFF
        {"\xFF" + std::string("x"), R + "x"},
        {R, R},  // a real U+FFFD stays one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tamsel::Zqv::Unicode::ReplaceInvalidUtf8(c.in), c.out) << c.in;
    }
}

TEST(BytesController, DecodesMalformedUtf8WithReplacementCharacters) {
    // C3 opens a two-byte sequence, but the quote after it cannot continue it. Only C3 is
    // replaced; the quote must survive, or the JSON string would no longer be closed.
    auto packed = BytesController::PackTable("[\"caf\xC3\"]", TEST_KEY);
    ASSERT_TRUE(packed);
    auto text = BytesController::DecompressTable(*packed, TEST_KEY);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "[\"caf\xEF\xBF\xBD\"]");
}

}  // namespace
