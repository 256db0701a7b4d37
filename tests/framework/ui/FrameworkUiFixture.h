// The UI loop of the engine tests (a 1080 x 1920 screen), with the framework's settings as the
// game ships them and a build setting of the given deploy level, and a helper that registers a
// template in the game's catalogue once per test binary.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/framework/SettingsFolder.h"

namespace FrameworkTest {

class FrameworkUiFixture : public QuillmoorTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        std::filesystem::copy_file(ShippedSettings() / "Debug.json",
                                   _settings.Path() / "Debug.json");
        _settings.WriteBuildSetting("DEV");
    }

    /// Registers `key` in the game's catalogue unless an earlier test did.
    static void EnsureTemplate(const std::string& key, Engine::Assets::TemplateBuilder build) {
        auto& assets = Engine::Assets::Main();
        if (!assets.IsValidKey(key)) {
            ASSERT_TRUE(assets.RegisterTemplate(key, std::move(build)));
        }
    }

    /// Error entries that are exactly `message` (the error capture, once started by any test,
    /// echoes repeated errors as information lines that contain them).
    static int Errors(const Engine::Log::Capture& capture, std::string_view message) {
        int count = 0;
        for (const auto& entry : capture.Entries())
            count += entry.level == Engine::LogLevel::Error && entry.message == message ? 1 : 0;
        return count;
    }

    SettingsFolder _settings;
};

}  // namespace FrameworkTest
