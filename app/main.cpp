// The composition root of the game. It reads the command line, applies the folder and seed
// options, picks the presenter (a window when a display is present, headless otherwise or
// with --headless, offscreen for --screenshot), and runs the frame loop until the frame
// limit, a quit request (closing the window), SIGINT or SIGTERM; each way out delivers the
// application quit to every component before the process ends.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "core/save/SaveManager.h"
#include "core/system/Debug.h"
#include "core/system/StartUp.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Object.h"
#include "engine/PersistentData.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/present/NullPresenter.h"
#include "engine/present/sdl/SdlPresenter.h"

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

/// A usage error: exit code 2 with a hint.
int Fail(const std::string& message) {
    std::fprintf(stderr, "quillmoor: %s\nTry 'quillmoor --help'.\n", message.c_str());
    return 2;
}

/// A failure while running: exit code 1.
int Fatal(const std::string& message) {
    Engine::Log::Error("[ quillmoor ] " + message);
    return EXIT_FAILURE;
}

struct Presentation {
    std::unique_ptr<Engine::IPresenter> presenter;
    /// The mouse of a window; null otherwise.
    std::shared_ptr<Engine::IInputSource> mouse;
    const char* how = "";
};

Engine::Result<Presentation> ChoosePresenter(const Quillmoor::CommandLine& options) {
    using Mode = Engine::SdlPresenter::Mode;
    Presentation out;
    bool window = !options.screenshot && !options.headless;
    if (window && !Engine::SdlPresenter::DisplayAvailable()) {
        Engine::Log::Info(
            "[ quillmoor ] no display found ($DISPLAY, $WAYLAND_DISPLAY); "
            "running headless");
        window = false;
    }
    if (!options.screenshot && !window) {
        out.presenter = std::make_unique<Engine::NullPresenter>();
        out.how = "headless";
        return out;
    }
    Engine::SdlPresenter::Options open;
    open.mode = window ? Mode::Window : Mode::Offscreen;
    auto opened = Engine::SdlPresenter::Open(std::move(open));
    if (!opened)
        return Engine::Result<Presentation>::Fail(opened.Error());
    if (window)
        out.mouse = (*opened)->MouseInput();
    out.presenter = std::move(*opened);
    out.how = window ? "in a window on the wall clock" : "offscreen for a screenshot";
    return out;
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
    if (options.verbose) {
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Verbose);
        // The game's own messages are silent as shipped; a verbose run shows them.
        Quillmoor::Debug::SetEnabled(true);
    }
    std::shared_ptr<Engine::IInputSource> script;
    if (options.script) {
        if (!std::ifstream(*options.script))
            return Fail("cannot read the input script '" + *options.script + "'");
        auto loaded = Engine::ScriptedInputSource::Load(*options.script);
        if (!loaded)
            return Fail(loaded.Error());
        script = std::make_shared<Engine::ScriptedInputSource>(std::move(*loaded));
    }
    if (options.dataDir)
        Engine::PersistentData::SetDataDir(*options.dataDir);
    if (options.seed)
        Engine::Random::InitState(*options.seed);

    auto dataFolder = Quillmoor::App::FindDataFolder();
    if (!dataFolder)
        return Fatal(dataFolder.Error());

    auto presentation = ChoosePresenter(options);
    if (!presentation)
        return Fatal(presentation.Error());
    Engine::IPresenter& presenter = *presentation->presenter;

    InstallStopSignals();
    int frames = 0;
    int exitCode = EXIT_SUCCESS;
    {
        Engine::Loop loop;
        auto quitting =
            loop.Quitting().Connect([] { Engine::Log::Info("[ quillmoor ] application quit"); });
        presenter.Attach(loop);
        // A script plays instead of the mouse, so a recorded session stays the same.
        if (script)
            Engine::Input::SetSource(script);
        else if (presentation->mouse)
            Engine::Input::SetSource(presentation->mouse);
        Engine::Log::Info(std::string("[ quillmoor ] started ") + presentation->how);
        if (auto set = Quillmoor::App::SetUpGame(*dataFolder); !set) {
            exitCode = Fatal("cannot set the game up: " + set.Error());
            loop.RequestQuit();
        }
        // A boot that cannot go on ends the run with an error instead of idling in the
        // start-up scene.
        auto bootFailed = Quillmoor::System::StartUp::OnBootFailed.Connect(
            [&](const std::string&, const std::string&) {
                exitCode = EXIT_FAILURE;
                loop.RequestQuit();
            });
        if (exitCode == EXIT_SUCCESS)
            Engine::SceneManager::LoadScene(Quillmoor::App::START_UP_SCENE);
        int limit = options.frames.value_or(-1);
        frames = presenter.ShowsWindow() ? loop.RunWallClock(limit) : loop.RunHeadless(limit);
        if (auto* booting = Engine::FindObjectOfType<Quillmoor::System::StartUp>();
            booting != nullptr && booting->IsBooting())
            Engine::Log::Warning("[ quillmoor ] the run ended during the boot, at the step '" +
                                 booting->CurrentStep() + "'");
        if (options.screenshot) {
            if (auto saved = presenter.SaveScreenshot(*options.screenshot); !saved) {
                exitCode = Fatal(saved.Error());
            } else {
                Engine::Log::Info("[ quillmoor ] screenshot written to " + *options.screenshot);
            }
        }
        loop.Shutdown();
        Engine::Input::Reset();
        // The quit save is the last chance to keep this run's progress; a launcher or a
        // script must see that it was lost.
        if (Quillmoor::System::SaveManager::QuitSaveFailed() && exitCode == EXIT_SUCCESS)
            exitCode = Fatal("the progress of this run could not be saved");
    }
    Engine::Log::Info("[ quillmoor ] quit after " + std::to_string(frames) + " frames");
    return exitCode;
}
