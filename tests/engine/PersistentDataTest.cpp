#include "engine/PersistentData.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/TempFolder.h"

namespace {

using Engine::PersistentData;

TEST(PersistentData, TheFolderComesFromTheDataDirThenXdgThenHome) {
    struct Case {
        std::optional<std::filesystem::path> dataDir;
        const char* xdg;
        const char* home;
        const char* expected;  // nullptr: no folder can be chosen
    };
    const Case cases[] = {
        {"/games/save", "/xdg", "/home/p", "/games/save"},
        {std::nullopt, "/xdg", "/home/p", "/xdg/quillmoor"},
        {std::nullopt, "", "/home/p", "/home/p/.local/share/quillmoor"},
        {std::nullopt, nullptr, "/home/p", "/home/p/.local/share/quillmoor"},
        {std::nullopt, "relative/xdg", "/home/p", "/home/p/.local/share/quillmoor"},
        {std::filesystem::path(), "/xdg", nullptr, "/xdg/quillmoor"},
        {std::nullopt, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        auto folder = PersistentData::Resolve(c.dataDir, c.xdg, c.home);
        if (c.expected == nullptr) {
            EXPECT_FALSE(folder.Ok());
            EXPECT_NE(folder.Error().find("--data-dir"), std::string::npos);
        } else {
            ASSERT_TRUE(folder.Ok()) << folder.Error();
            EXPECT_EQ(*folder, std::filesystem::path(c.expected));
        }
    }
}

TEST(PersistentData, TheFolderIsCreatedOnFirstUse) {
    EngineTest::TempFolder temp;
    auto dataDir = temp / "nested" / "data";
    PersistentData::SetDataDir(dataDir);
    EXPECT_FALSE(std::filesystem::exists(dataDir));
    auto folder = PersistentData::Path();
    ASSERT_TRUE(folder.Ok()) << folder.Error();
    EXPECT_EQ(*folder, dataDir);
    EXPECT_TRUE(std::filesystem::is_directory(dataDir));

    // A plain file in the way is reported, not replaced.
    auto blocked = temp / "file";
    std::ofstream(blocked) << "x";
    PersistentData::SetDataDir(blocked);
    EXPECT_FALSE(PersistentData::Path().Ok());
    PersistentData::SetDataDir(std::nullopt);
}

}  // namespace
