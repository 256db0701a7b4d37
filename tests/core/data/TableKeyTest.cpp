/*
 * Tests loading the table key from a JSON setting. The first two tests write a small file to a
 * temporary folder and hand its path to LoadTableKeyFile, which returns either the sixteen bytes
 * or an error; the last one loads the project's own setting. An error has to name the file and the
 * reason but must not repeat the value.
 */
#include "core/data/TableKey.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "tests/engine/TempFolder.h"

namespace {

using Tamsel::Zqv::BytesController;

TEST(TableKey, ReadsSixteenBytesFromTheSetting) {
    EngineTest::TempFolder folder;
    const auto path = folder / "TableKey.json";
    // Each pair of digits becomes one byte, in order, so "0A" gives 10. Upper and lower case are
    // both accepted.
    ASSERT_TRUE(Engine::AtomicFile::Write(path, R"({"Key": "000102030405060708090A0b0c0d0e0f"})"));
    auto key = Tamsel::Zqv::LoadTableKeyFile(path);
    ASSERT_TRUE(key) << key.Error();
    EXPECT_EQ(*key, (BytesController::Key{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST(TableKey, BadSettingsFailWithoutShowingTheValue) {
    struct Case {
        std::string text;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {R"({"Key": "c0ffee"})", "must be 32 hexadecimal digits (16 bytes), found 6 characters"},
        {R"({"Key": "zz0102030405060708090a0b0c0d0e0f"})", "must hold hexadecimal digits only"},
        {R"({"Key": 12})", "expected text"},
        {R"({})", "missing"},
    };
    for (const Case& c : cases) {
        EngineTest::TempFolder folder;
        const auto path = folder / "TableKey.json";
        ASSERT_TRUE(Engine::AtomicFile::Write(path, c.text));
        // Opened before the load so that messages logged during the call are searched as well as
        // the returned error.
        Engine::Log::Capture capture;
        auto key = Tamsel::Zqv::LoadTableKeyFile(path);
        ASSERT_FALSE(key) << c.text;
        EXPECT_NE(key.Error().find(c.reason), std::string::npos) << key.Error();
        EXPECT_NE(key.Error().find("TableKey.json"), std::string::npos) << key.Error();
        for (const char* secret : {"c0ffee", "zz0102"}) {
            EXPECT_EQ(key.Error().find(secret), std::string::npos);
            EXPECT_EQ(capture.Count(secret), 0);
        }
    }
}

TEST(TableKey, TheProjectSettingHoldsAUsableKey) {
    auto key = Tamsel::Zqv::LoadTableKeyFile(std::filesystem::path(QUILLMOOR_SOURCE_DIR) /
                                             "data/settings/TableKey.json");
    ASSERT_TRUE(key) << key.Error();
    EXPECT_NE(*key, BytesController::Key{});
}

}  // namespace
