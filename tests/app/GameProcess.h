// The `quillmoor` executable run as a child process, its output read without blocking and
// every wait bounded. Each run keeps its player data in a fresh folder of its own.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "tests/engine/TempFolder.h"

extern char** environ;

namespace AppTest {

struct Process {
    /// Where the game keeps its player data in this run, unless XDG_DATA_HOME is given.
    EngineTest::TempFolder home;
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
                     const std::vector<std::string>& set = {},
                     const std::string& exe = QUILLMOOR_EXE) {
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
        // Never the real player's data: a fresh folder per run.
        bool ownHome = false;
        for (const std::string& s : set)
            ownHome = ownHome || s.rfind("XDG_DATA_HOME=", 0) == 0;
        if (!ownHome) {
            std::erase_if(env,
                          [](const std::string& e) { return e.rfind("XDG_DATA_HOME=", 0) == 0; });
            env.push_back("XDG_DATA_HOME=" + home.Path().string());
        }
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
        std::vector<std::string> all{exe};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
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

}  // namespace AppTest
