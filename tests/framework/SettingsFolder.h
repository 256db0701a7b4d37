// A temporary settings folder for one test: the settings assets load from it, and every
// lazily loaded settings asset is forgotten when the test ends.
#pragma once
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/Settings.h"
#include "framework/ads/AdsUnitId.h"
#include "framework/buildsetting/BuildSetting.h"
#include "framework/common/TamselFrameworkConfig.h"
#include "framework/debug/DebugAsset.h"

namespace FrameworkTest {

// Makes the next use of these assets load them afresh. IFixVersion is a static value, put back to
// 0 so that one test's setting doesn't reach the next.
inline void UnloadFrameworkAssets() {
    TamselFramework::BuildSetting::BuildSetting::Unload();
    TamselFramework::BuildSetting::BuildSetting::IFixVersion = 0;
    TamselFramework::Common::TamselFrameworkConfig::Unload();
    TamselFramework::Debug::DebugAsset::Unload();
    TamselFramework::Ads::AdsUnitId::Unload();
}

// Owns its directory and redirects the global settings folder while it lives. Nested instances
// must end in reverse order, because each one restores the folder it found.
class SettingsFolder {
public:
    SettingsFolder() {
        static std::atomic<int> counter{0};
        // The process id separates test processes running side by side, and the counter separates
        // instances within one process.
        _path =
            std::filesystem::path(testing::TempDir()) /
            ("quillmoor_framework_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // A process id can be reused, so leftovers from an earlier run are removed before the
        // directory is created.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
        // Assets loaded from the previous folder are dropped, or they would go on answering in
        // place of this folder's files.
        UnloadFrameworkAssets();
        _previous = Engine::Settings::Folder();
        Engine::Settings::SetFolder(_path);
    }
    ~SettingsFolder() {
        UnloadFrameworkAssets();
        Engine::Settings::SetFolder(_previous);
        // The overload taking an error code reports failure without throwing a filesystem error,
        // which would end the program if it left a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would restore the folder and delete the directory a second time.
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    void Write(const std::string& name, const nlohmann::json& json) const {
        WriteText(name, json.dump(2));
    }
    void WriteText(const std::string& name, const std::string& text) const {
        // The name is given without its extension. The temporary stream closes at the end of the
        // statement, so the file can be read on return. Write it before the asset is first used,
        // as nothing here unloads one already loaded.
        std::ofstream(_path / (name + ".json"), std::ios::binary) << text;
    }
    /// A build setting with the given deploy level and plain loopback servers.
    void WriteBuildSetting(const std::string& deploy) const {
        // The servers differ in address and port, so a test can tell which one the deploy level
        // picked. The level is written as given, which also allows an unknown one.
        Write("BuildSetting",
              {{"dev", {{"server", "127.0.0.1"}, {"port", 1001}, {"protocol", "HTTP"}}},
               {"stage", {{"server", "127.0.0.2"}, {"port", 1002}, {"protocol", "HTTP"}}},
               {"service", {{"server", "127.0.0.3"}, {"port", 1003}, {"protocol", "HTTPS"}}},
               {"deploy", deploy},
               {"clientVersion", "1.2.0"},
               {"market", "GOOGLE"},
               {"buildNumber", "45"}});
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    std::filesystem::path _previous;
};

/// The folder of the settings shipped with the game.
inline std::filesystem::path ShippedSettings() {
    return std::filesystem::path(QUILLMOOR_SOURCE_DIR) / "data" / "settings";
}

}  // namespace FrameworkTest
