// The composition root of the game. It reads the command line, applies the folder and seed
// options, and runs the frame loop until the frame limit, a quit request, SIGINT or SIGTERM;
// each way out delivers the application quit to every component before the process ends.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/PersistentData.h"
#include "engine/Random.h"

namespace {

extern "C" void OnStopSignal(int) {
    Engine::Loop::RequestQuitFromSignal();
}

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "quillmoor: %s\nTry 'quillmoor --help'.\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    auto parsed = Quillmoor::CommandLine::Parse(args);
    if (!parsed)
        return Fail(parsed.Error());
    const Quillmoor::CommandLine& options = *parsed;
    if (options.help) {
        std::fputs(Quillmoor::CommandLine::Usage(), stdout);
        return EXIT_SUCCESS;
    }
    if (options.verbose)
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Verbose);
    if (options.script && !std::ifstream(*options.script)) {
        return Fail("cannot read the input script '" + *options.script + "'");
    }
    if (options.dataDir)
        Engine::PersistentData::SetDataDir(*options.dataDir);
    if (options.seed)
        Engine::Random::InitState(*options.seed);

    InstallStopSignals();
    int frames = 0;
    {
        Engine::Loop loop;
        auto quitting =
            loop.Quitting().Connect([] { Engine::Log::Info("[ quillmoor ] application quit"); });
        Engine::Log::Info(std::string("[ quillmoor ] started ") +
                          (options.headless ? "headless" : "on the wall clock"));
        int limit = options.frames.value_or(-1);
        frames = options.headless ? loop.RunHeadless(limit) : loop.RunWallClock(limit);
        loop.Shutdown();
    }
    Engine::Log::Info("[ quillmoor ] quit after " + std::to_string(frames) + " frames");
    return EXIT_SUCCESS;
}
