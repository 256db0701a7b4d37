// The `quillmoor` executable, run as a real process.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/GameProcess.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/present/PngReader.h"

namespace {

using AppTest::Process;

// The two messages are looked for separately in stderr, so their order is not checked. The number
// in the second must match the value given to --frames.
TEST(Quillmoor, RunsTheHeadlessLoopForTheGivenFramesAndQuits) {
    Process p({"--headless", "--frames", "600", "--seed", "7"});
    ASSERT_TRUE(p.Wait());
    EXPECT_EQ(p.exitCode, 0) << p.stderrText;
    EXPECT_NE(p.stderrText.find("application quit"), std::string::npos);
    EXPECT_NE(p.stderrText.find("quit after 600 frames"), std::string::npos);
}

// Each row starts a process of its own and checks its exit code together with one piece of text. A
// wrong command line has to end with 2, while help and a valid run end with 0.
TEST(Quillmoor, CommandLineErrorsExitWithUsageHint) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* text;  // on stderr, or on stdout for help
    };
    // The path is only built, never created. The row that uses it relies on no file of that name
    // lying in the temporary directory.
    auto missing =
        (std::filesystem::temp_directory_path() / "quillmoor-no-such-script.txt").string();
    EngineTest::TempFolder folder;
    std::string badScript = (folder / "bad-script.txt").string();
    std::ofstream(badScript) << "0.50 tap 540 960\n0.75 jump 10 20\n";
    // Values are given both as a separate argument and after "=", since both forms must be parsed
    // and refused alike. "12x" makes sure that a number followed by other characters is not read
    // as 12.
    const Case cases[] = {
        {{"--help"}, 0, "Usage: quillmoor"},
        {{"--frames"}, 2, "--frames needs a whole number"},
        {{"--frames", "-3"}, 2, "--frames needs a whole number"},
        {{"--frames=12x"}, 2, "--frames needs a whole number"},
        {{"--seed", "abc"}, 2, "--seed needs a whole number"},
        {{"--data-dir"}, 2, "--data-dir needs a path"},
        {{"--script", missing}, 2, "cannot read the input script"},
        {{"--script", badScript}, 2, "line 2"},
        {{"--script", folder.Path().string()}, 2, "Is a directory"},  // no empty script
        {{"--screenshot"}, 2, "--screenshot needs a path"},
        {{"--screenshot", "out.png"}, 2, "--screenshot needs --frames N"},
        {{"--fly"}, 2, "unknown option '--fly'"},
        {{"--headless=yes"}, 2, "unknown option '--headless=yes'"},
        {{"stray"}, 2, "unexpected argument 'stray'"},
        {{"--headless", "--frames=0", "--verbose"}, 0, "quit after 0 frames"},
    };
    for (const Case& c : cases) {
        Process p(c.args);
        ASSERT_TRUE(p.Wait()) << c.text;
        EXPECT_EQ(p.exitCode, c.exitCode) << c.text;
        // The exit code alone cannot choose the stream: the last row also ends with 0, but its
        // text goes to stderr. Reading args[0] needs a row to have at least one argument, which a
        // new row must keep to.
        const std::string& where =
            c.exitCode == 0 && c.args[0] == "--help" ? p.stdoutText : p.stderrText;
        EXPECT_NE(where.find(c.text), std::string::npos) << c.text << "\n" << where;
        if (c.exitCode == 2) {
            EXPECT_NE(p.stderrText.find("Try 'quillmoor --help'"), std::string::npos);
        }
    }
}

// Where a display is, or is not, set in the environment.
const std::vector<std::string> DISPLAY_VARIABLES{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};

TEST(Quillmoor, ScreenshotIsWrittenWithoutADisplay) {
    EngineTest::TempFolder folder;
    auto out = folder / "out.png";
    Process p({"--screenshot", out.string(), "--frames", "60"}, DISPLAY_VARIABLES);
    ASSERT_TRUE(p.Wait());
    EXPECT_EQ(p.exitCode, 0) << p.stderrText;
    EXPECT_NE(p.stderrText.find("screenshot written to " + out.string()), std::string::npos)
        << p.stderrText;
    EXPECT_NE(p.stderrText.find("quit after 60 frames"), std::string::npos) << p.stderrText;
    auto picture = EngineTest::PngPicture::Read(out);
    // This has to be an ASSERT, because the size checks below dereference the optional.
    ASSERT_TRUE(picture.has_value()) << "no PNG at " << out;
    EXPECT_EQ(picture->Width(), 1080);
    EXPECT_EQ(picture->Height(), 1920);

    // A screenshot that cannot be written fails the run, and leaves nothing behind.
    auto nowhere = folder / "missing" / "out.png";
    // The folder "missing" is never created, so the picture has no place to go. The exit code is 1
    // here, unlike the 2 of a wrong command line, because the options themselves are valid.
    Process failing({"--screenshot", nowhere.string(), "--frames", "1"}, DISPLAY_VARIABLES);
    ASSERT_TRUE(failing.Wait());
    EXPECT_EQ(failing.exitCode, 1) << failing.stderrText;
    EXPECT_NE(failing.stderrText.find(nowhere.string()), std::string::npos) << failing.stderrText;
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST(Quillmoor, PicksTheWindowOnlyWhereThereIsADisplay) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> set;
        const char* started;
    };
    // The rows cover the fallback without a display, an explicit --headless that wins although a
    // display is set, and the window. SDL_VIDEODRIVER is also in DISPLAY_VARIABLES, so the last
    // two rows need the values in `set` to win over that list.
    const Case cases[] = {
        {{"--frames", "5"}, {}, "started headless"},
        {{"--headless", "--frames", "5"}, {"SDL_VIDEODRIVER=dummy"}, "started headless"},
        // SDL's dummy driver stands in for a display: the window path runs on the wall clock.
        {{"--frames", "5"}, {"SDL_VIDEODRIVER=dummy"}, "started in a window"},
    };
    for (const Case& c : cases) {
        Process p(c.args, DISPLAY_VARIABLES, c.set);
        ASSERT_TRUE(p.Wait()) << c.started;
        EXPECT_EQ(p.exitCode, 0) << p.stderrText;
        EXPECT_NE(p.stderrText.find(c.started), std::string::npos) << p.stderrText;
        EXPECT_NE(p.stderrText.find("quit after 5 frames"), std::string::npos) << p.stderrText;
        // The notice belongs to the fallback alone. Comparing the search result with noDisplay
        // checks both directions: it must appear in the first row and must be absent in the other
        // two, even though the second also runs headless.
        bool noDisplay = c.set.empty();
        EXPECT_EQ(p.stderrText.find("no display found") != std::string::npos, noDisplay)
            << p.stderrText;
    }
}

TEST(Quillmoor, StopSignalsDeliverTheApplicationQuit) {
    for (int sig : {SIGTERM, SIGINT}) {
        for (const char* mode : {"--headless", "--verbose"}) {
            // No --frames is given, so it is the signal that has to end the run. The --verbose
            // round leaves the choice between window and headless to the environment the tests run
            // in.
            Process p({mode});
            // "started" matches the headless and the window message alike. A signal sent before
            // the game handles it would end the process by the system's default action, without
            // the quit messages checked below.
            ASSERT_TRUE(p.WaitForStderr("started", std::chrono::seconds(10))) << p.stderrText;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ASSERT_EQ(kill(p.pid, sig), 0);
            ASSERT_TRUE(p.Wait()) << "did not stop on signal " << sig;
            EXPECT_EQ(p.exitCode, 0) << p.stderrText;
            EXPECT_NE(p.stderrText.find("application quit"), std::string::npos) << mode;
            // The number of frames depends on when the signal arrives, so the text stops before
            // it.
            EXPECT_NE(p.stderrText.find("quit after"), std::string::npos) << mode;
        }
    }
}

}  // namespace
