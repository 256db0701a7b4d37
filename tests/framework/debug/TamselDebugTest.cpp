#include "framework/debug/TamselDebug.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "framework/debug/DebugAsset.h"
#include "tests/framework/SettingsFolder.h"

namespace {

using TamselFramework::Debug::DebugAsset;
using TamselFramework::Debug::TamselDebug;

TEST(TamselDebug, EachDeployLevelPassesOnlyItsListedLevels) {
    struct Case {
        const char* deploy;
        bool log, warning, error;
    };
    // Lists: DEV all three, STAGE warnings and errors, SERVICE errors only.
    const Case cases[] = {
        {"DEV", true, true, true},
        {"STAGE", false, true, true},
        {"SERVICE", false, false, true},
    };
    for (const auto& c : cases) {
        FrameworkTest::SettingsFolder folder;
        folder.WriteBuildSetting(c.deploy);
        folder.Write("Debug", {{"devLogLevels", {"LOG", "WARNING", "ERROR"}},
                               {"stageLogLevels", {"WARNING", "ERROR"}},
                               {"serviceLogLevels", {"ERROR"}}});
        Engine::Log::Capture capture;
        TamselDebug::Log("plain line");
        TamselDebug::LogWarning("warning line");
        TamselDebug::LogError("error line");
        TamselDebug::LogError_Editor("editor line");
        EXPECT_EQ(capture.Contains("plain line", Engine::LogLevel::Info), c.log) << c.deploy;
        EXPECT_EQ(capture.Contains("warning line", Engine::LogLevel::Warning), c.warning)
            << c.deploy;
        EXPECT_EQ(capture.Contains("error line", Engine::LogLevel::Error), c.error) << c.deploy;
        EXPECT_FALSE(capture.Contains("editor line")) << c.deploy;
    }
}

TEST(TamselDebug, EmptyListsSilenceTheFacade) {
    FrameworkTest::SettingsFolder folder;
    folder.WriteBuildSetting("DEV");
    folder.Write("Debug", nlohmann::json::object());
    Engine::Log::Capture capture;
    TamselDebug::LogError("silenced");
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(TamselDebug, AMissingDebugResourceIsReportedOnceAndNothingPasses) {
    FrameworkTest::SettingsFolder folder;
    folder.WriteBuildSetting("DEV");
    Engine::Log::Capture capture;
    TamselDebug::LogError("first");
    TamselDebug::Log("second");
    EXPECT_FALSE(capture.Contains("first"));
    EXPECT_FALSE(capture.Contains("second"));
    EXPECT_EQ(capture.Count("Debug.json"), 1);
}

TEST(DebugAsset, AnUnknownLevelNameIsAnError) {
    Engine::Log::Capture capture;
    auto parsed = Engine::Settings::Parse<DebugAsset>(
        R"({"stageLogLevels": ["WARNING", "VERBOSE"]})", "Debug.json");
    ASSERT_FALSE(parsed);
    EXPECT_NE(parsed.Error().find("field 'stageLogLevels[1]'"), std::string::npos)
        << parsed.Error();
    EXPECT_FALSE(Engine::Settings::Parse<DebugAsset>(R"({"devLogLevels": "LOG"})", "Debug.json"));
}

TEST(DebugAsset, ShippedLevelsLoad) {
    FrameworkTest::SettingsFolder folder;
    Engine::Settings::SetFolder(FrameworkTest::ShippedSettings());
    auto asset = DebugAsset::Instance();
    ASSERT_TRUE(asset) << asset.Error();
    EXPECT_TRUE((*asset)->Allows(TamselFramework::BuildSetting::BuildSetting::EDeploy::SERVICE,
                                 DebugAsset::ELogLevel::ERROR));
}

}  // namespace
