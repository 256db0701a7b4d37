// The `quillmoor` executable, run as a real process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/TempFolder.h"
#include "tests/engine/present/PngReader.h"

extern char** environ;

namespace {

struct Process {
    pid_t pid = -1;
    int out = -1;
    int err = -1;
    std::string stdoutText;
    std::string stderrText;
    int exitCode = -1;
    bool exited = false;

    /// Runs the game with `args`, in this process's environment without the variables named
    /// in `unset` and with the "NAME=value" entries of `set`.
    explicit Process(const std::vector<std::string>& args,
                     const std::vector<std::string>& unset = {},
                     const std::vector<std::string>& set = {}) {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            std::string entry = *e;
            std::string name = entry.substr(0, entry.find('='));
            bool dropped = std::find(unset.begin(), unset.end(), name) != unset.end();
            for (const std::string& s : set)
                dropped = dropped || s.substr(0, s.find('=')) == name;
            if (!dropped)
                env.push_back(entry);
        }
        env.insert(env.end(), set.begin(), set.end());
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        int outPipe[2], errPipe[2];
        EXPECT_EQ(pipe(outPipe), 0);
        EXPECT_EQ(pipe(errPipe), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
        posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
        posix_spawn_file_actions_addclose(&actions, outPipe[0]);
        posix_spawn_file_actions_addclose(&actions, errPipe[0]);
        std::vector<std::string> all{QUILLMOOR_EXE};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid, QUILLMOOR_EXE, &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(outPipe[1]);
        close(errPipe[1]);
        out = outPipe[0];
        err = errPipe[0];
        fcntl(out, F_SETFL, O_NONBLOCK);
        fcntl(err, F_SETFL, O_NONBLOCK);
    }
    ~Process() {
        if (!exited && pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (out >= 0)
            close(out);
        if (err >= 0)
            close(err);
    }

    void Pump(int timeoutMs) {
        pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
        if (poll(fds, 2, timeoutMs) <= 0)
            return;
        char buffer[4096];
        for (int i = 0; i < 2; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0)
                (i == 0 ? stdoutText : stderrText).append(buffer, static_cast<std::size_t>(n));
        }
    }
    /// Reads output until `text` shows on stderr or the time runs out.
    bool WaitForStderr(const std::string& text, std::chrono::milliseconds limit) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (stderrText.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            Pump(20);
        }
        return true;
    }
    /// Waits (bounded) for the process to end; false when it did not.
    bool Wait(std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            Pump(10);
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                exited = true;
                for (int i = 0; i < 20; ++i)
                    Pump(0);
                exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                return true;
            }
        }
        return false;
    }
};

TEST(Quillmoor, RunsTheHeadlessLoopForTheGivenFramesAndQuits) {
    Process p({"--headless", "--frames", "600", "--seed", "7"});
    ASSERT_TRUE(p.Wait());
    EXPECT_EQ(p.exitCode, 0) << p.stderrText;
    EXPECT_NE(p.stderrText.find("application quit"), std::string::npos);
    EXPECT_NE(p.stderrText.find("quit after 600 frames"), std::string::npos);
}

TEST(Quillmoor, CommandLineErrorsExitWithUsageHint) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* text;  // on stderr, or on stdout for help
    };
    auto missing =
        (std::filesystem::temp_directory_path() / "quillmoor-no-such-script.txt").string();
    EngineTest::TempFolder folder;
    std::string badScript = (folder / "bad-script.txt").string();
    std::ofstream(badScript) << "0.50 tap 540 960\n0.75 jump 10 20\n";
    const Case cases[] = {
        {{"--help"}, 0, "Usage: quillmoor"},
        {{"--frames"}, 2, "--frames needs a whole number"},
        {{"--frames", "-3"}, 2, "--frames needs a whole number"},
        {{"--frames=12x"}, 2, "--frames needs a whole number"},
        {{"--seed", "abc"}, 2, "--seed needs a whole number"},
        {{"--data-dir"}, 2, "--data-dir needs a path"},
        {{"--script", missing}, 2, "cannot read the input script"},
        {{"--script", badScript}, 2, "line 2"},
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
    ASSERT_TRUE(picture.has_value()) << "no PNG at " << out;
    EXPECT_EQ(picture->Width(), 1080);
    EXPECT_EQ(picture->Height(), 1920);

    // A screenshot that cannot be written fails the run, and leaves nothing behind.
    auto nowhere = folder / "missing" / "out.png";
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
        bool noDisplay = c.set.empty();
        EXPECT_EQ(p.stderrText.find("no display found") != std::string::npos, noDisplay)
            << p.stderrText;
    }
}

TEST(Quillmoor, StopSignalsDeliverTheApplicationQuit) {
    for (int sig : {SIGTERM, SIGINT}) {
        for (const char* mode : {"--headless", "--verbose"}) {
            Process p({mode});
            ASSERT_TRUE(p.WaitForStderr("started", std::chrono::seconds(10))) << p.stderrText;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ASSERT_EQ(kill(p.pid, sig), 0);
            ASSERT_TRUE(p.Wait()) << "did not stop on signal " << sig;
            EXPECT_EQ(p.exitCode, 0) << p.stderrText;
            EXPECT_NE(p.stderrText.find("application quit"), std::string::npos) << mode;
            EXPECT_NE(p.stderrText.find("quit after"), std::string::npos) << mode;
        }
    }
}

}  // namespace
