// The framework's sample start-up: a scene object with the sample component, which initialises
// the framework's sound, ads and watermark and runs the login, logging
// "게임 서버 연결 : True" or "... : False". The program ends once the login has ended, with exit
// code 0 after a complete login and 1 otherwise, naming the hub address the login gave.
//
//   tamsel_sample [--settings DIR] [--data-dir DIR] [--seconds N]
//
// --settings: the folder of the settings assets (BuildSetting, TamselFrameworkConfig,
// CountryCodeEndpoints, ...); by default the build tree's data/settings.
// --data-dir: where the player preferences are kept (as the game's --data-dir).
// --seconds: how long the run may take at most (default 300); a login still running then is
// reported as not finished, exit code 1.
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/PersistentData.h"
#include "engine/PlayerPrefs.h"
#include "engine/Settings.h"
#include "framework/buildsetting/templates/WatermarkTemplate.h"
#include "framework/network/SampleScene.h"
#include "integration/hub/RealTimeNetworkHandler.h"

namespace {

struct Options {
    std::optional<std::filesystem::path> settings;
    std::optional<std::filesystem::path> dataDir;
    int seconds = 300;
};

int Usage(const std::string& message) {
    std::fprintf(stderr,
                 "tamsel_sample: %s\n"
                 "usage: tamsel_sample [--settings DIR] [--data-dir DIR] [--seconds N]\n",
                 message.c_str());
    return 2;
}

std::optional<std::string> Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc)
            return "'" + std::string(arg) + "' needs a value";
        const std::string_view value = argv[++i];
        if (arg == "--settings") {
            options.settings = std::filesystem::path(value);
        } else if (arg == "--data-dir") {
            options.dataDir = std::filesystem::path(value);
        } else if (arg == "--seconds") {
            auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), options.seconds);
            if (error != std::errc() || end != value.data() + value.size() ||
                options.seconds <= 0 || options.seconds > 3600)
                return "--seconds takes a whole number from 1 to 3600";
        } else {
            return "unknown option '" + std::string(arg) + "'";
        }
    }
    return std::nullopt;
}

extern "C" void OnStopSignal(int) {
    Engine::Loop::RequestQuitFromSignal();
}

std::filesystem::path BuildTreeSettings() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return (exe.parent_path() / ".." / "data" / "settings").lexically_normal();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto wrong = Parse(argc, argv, options))
        return Usage(*wrong);
    const std::filesystem::path settings = options.settings.value_or(BuildTreeSettings());
    std::error_code error;
    if (!std::filesystem::is_directory(settings, error))
        return Usage("no settings folder at '" + settings.string() + "'");
    if (options.dataDir)
        Engine::PersistentData::SetDataDir(*options.dataDir);
    Engine::Settings::SetFolder(settings);
    struct sigaction stop {};
    stop.sa_handler = OnStopSignal;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);

    int exitCode = EXIT_FAILURE;
    {
        Engine::Loop loop;
        loop.SetTargetFrameRate(60);
        if (auto prefs = Engine::PlayerPrefs::Load(); prefs)
            Engine::PlayerPrefs::SaveAtQuit(loop);
        else
            Engine::Log::Error("[ tamsel_sample ] " + prefs.Error());
        if (auto watermark =
                TamselFramework::BuildSetting::RegisterWatermarkTemplate(Engine::Assets::Main());
            !watermark)
            Engine::Log::Error("[ tamsel_sample ] " + watermark.Error());

        Engine::GameObject* holder = Engine::GameObject::Create("SampleScene");
        Engine::Ref<SampleScene> scene = holder->AddComponent<SampleScene>();
        auto ended = loop.AddSystem(Engine::Phase::FrameStart, [&] {
            if (scene.Get() == nullptr || scene->Outcome().has_value())
                loop.RequestQuit();
        });
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds);
        auto timeUp = loop.AddSystem(Engine::Phase::FrameStart, [&] {
            if (std::chrono::steady_clock::now() > limit)
                loop.RequestQuit();
        });
        loop.RunWallClock();
        if (scene.Get() != nullptr && scene->Outcome().has_value()) {
            exitCode = *scene->Outcome() ? EXIT_SUCCESS : EXIT_FAILURE;
            // Where the login pointed the hub client (its address, never its token).
            const std::string hub =
                Tamsel::Network::RealTime::Integration::RealTimeNetworkHandler::Instance().Uri();
            Engine::Log::Info("[ tamsel_sample ] hub address: " + (hub.empty() ? "none" : hub));
        } else {
            Engine::Log::Error("[ tamsel_sample ] the login did not end within " +
                               std::to_string(options.seconds) + " s");
        }
        loop.Shutdown();
    }
    return exitCode;
}
