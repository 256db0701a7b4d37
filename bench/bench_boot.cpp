// The boot to the first scene against the baseline in the same run: the raw decrypt, inflate
// and JSON parse of the same packed table bytes the boot loads, which is the work the boot
// cannot avoid. Aim: the boot within 1.5 times the baseline (`x_baseline`). Timed twice: in
// this process as the executable boots (set-up, managers, pools, the fade into a new player's
// "TutorialScene"; once, as a process boots once), and as a player meets it, the `quillmoor`
// executable started headless with a fresh player folder until its verbose log names the
// scene, beside what starting the executable alone costs (`--help`).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/data/BytesController.h"
#include "core/data/TableKey.h"
#include "tests/app/harness/BattleHarness.h"

// POSIX leaves the declaration of this variable to the program. Spawn hands it to posix_spawn so
// that the child runs with the same environment as the benchmark.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Tamsel::Zqv::BytesController;

/// The build tree (bench/ beside app/ and data/).
fs::path BuildFolder() {
    // The link gives the running program's own path, so the result doesn't depend on the working
    // directory: build/<preset>/bench/<program> loses its last two parts and leaves
    // build/<preset>.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// The inputs of the raw load, held in memory. A non-empty `error` means the set can't be used, and
// `bytes` is the sum of the packed sizes, not of the inflated text.
struct PackedTables {
    BytesController::Key key{};
    std::vector<std::vector<std::uint8_t>> files;
    std::int64_t bytes = 0;
    std::string error;
};

// Reads the files on the first call and returns the same set afterwards. BM_Boot_RawTableLoad
// calls it before its loop, so the disk reads stay out of the measured time.
const PackedTables& Tables() {
    static const PackedTables tables = [] {
        PackedTables t;
        const fs::path data = BuildFolder() / "data";
        auto key = Tamsel::Zqv::LoadTableKeyFile(data / "settings" / "TableKey.json");
        if (!key) {
            t.error = key.Error();
            return t;
        }
        t.key = *key;
        std::error_code error;
        // With the error code passed in, a missing folder gives an empty iteration instead of an
        // exception, and the check for an empty file list below then reports it.
        for (const auto& entry : fs::directory_iterator(data / "sheets", error)) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            t.files.emplace_back(std::istreambuf_iterator<char>(in),
                                 std::istreambuf_iterator<char>());
            t.bytes += static_cast<std::int64_t>(t.files.back().size());
        }
        if (t.files.empty())
            t.error = "no packed tables in " + (data / "sheets").string();
        return t;
    }();
    return tables;
}

/// Decrypts, inflates and parses every table once; empty, or what failed.
std::string LoadRaw(const PackedTables& tables) {
    // The order is fixed by the format: the bytes are decrypted first, the plain bytes are then
    // inflated, and only that text is JSON. The first table that fails to decrypt or inflate ends
    // the load with its message.
    for (const auto& file : tables.files) {
        auto plain = BytesController::Decrypt(file, tables.key);
        if (!plain)
            return plain.Error();
        auto text = BytesController::Decompress(*plain);
        if (!text)
            return text.Error();
        // The parsed document is not used for anything else, so it is handed to the library to
        // keep the optimiser from dropping the work.
        benchmark::DoNotOptimize(nlohmann::json::parse(*text));
    }
    return {};
}

/// The fastest of a few raw loads, in seconds.
double RawLoadSeconds() {
    // Starts above any plausible load time so that the first pass replaces it. The minimum of five
    // passes also hides a slow first one, which may include the file reads made inside Tables().
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // A failed load returns 0.0, which the boot benchmarks take as "no baseline": they then
        // leave `x_baseline` out instead of dividing by zero.
        if (!LoadRaw(Tables()).empty())
            return 0.0;
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void BM_Boot_RawTableLoad(benchmark::State& state) {
    const PackedTables& tables = Tables();
    if (!tables.error.empty()) {
        state.SkipWithError(tables.error.c_str());
        return;
    }
    for (auto _ : state) {
        if (std::string failed = LoadRaw(tables); !failed.empty()) {
            state.SkipWithError(failed.c_str());
            return;
        }
    }
    // The rate is in packed bytes. Three iterations over 2,000,000 packed bytes would count as
    // 6,000,000, however large the inflated text is.
    state.SetBytesProcessed(state.iterations() * tables.bytes);
    state.counters["tables"] = static_cast<double>(tables.files.size());
}
BENCHMARK(BM_Boot_RawTableLoad)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_Boot_InProcess(benchmark::State& state) {
    // The baseline is measured before the loop starts the benchmark's timer, so its five loads
    // don't count towards the boot time.
    const double raw = RawLoadSeconds();
    double booting = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (std::string failed = BattleTest::BattleHarness::Boot(false); !failed.empty()) {
            state.SkipWithError(failed.c_str());
            return;
        }
        // Assigned, not summed, which is right only because the registration below fixes the count
        // at one iteration. With more, `x_baseline` would describe the last boot alone.
        booting = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (raw > 0.0)
        state.counters["x_baseline"] = booting / raw;
    state.SetLabel("a new player's boot to \"TutorialScene\"");
}
BENCHMARK(BM_Boot_InProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A started process and the read end of the pipe that carries its stderr. In both fields -1 means
// there is none; whoever receives the struct must reap the process and close the descriptor.
struct Child {
    pid_t pid = -1;
    int err = -1;
};

// Starts the executable with stdout discarded and stderr on a pipe. If the pipe can't be made both
// fields stay -1; if only the spawn fails, `err` is still open and must be closed by the caller.
Child Spawn(const std::vector<std::string>& options) {
    Child child;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return child;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in the order they are added, before the executable starts.
    // Descriptor 1 is stdout and descriptor 2 is stderr.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string exe = (BuildFolder() / "app" / "quillmoor").string();
    std::vector<std::string> args{exe};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    // The pointers refer to the strings in `args`, so that vector must be complete before this
    // loop and must not grow after it, since growing could move the strings. The null pointer
    // added next ends the list, as posix_spawn requires.
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&child.pid, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its copy of the write end. While it stayed open, a read would not
    // see the end of the stream after the child exits.
    close(pipeFds[1]);
    child.err = pipeFds[0];
    return child;
}

/// Reads the child's log until its first scene is entered; false at its end or after 60 s.
bool WaitForFirstScene(int fd) {
    std::string log;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    char buffer[4096];
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        // The wait is cut into 100 ms slices so that the deadline is checked even when the child
        // writes nothing.
        if (poll(&p, 1, 100) <= 0)
            continue;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        // The text is kept across reads because a scene message can be split between two of them.
        // Searching each buffer alone would miss it.
        log.append(buffer, static_cast<std::size_t>(n));
        if (log.find("TutorialScene entered") != std::string::npos ||
            log.find("LobbyScene entered") != std::string::npos)
            return true;
    }
    return false;
}

void Stop(Child& child) {
    // The check matters beyond skipping a failed spawn: kill with a pid of -1 would signal every
    // process this user may signal. The wait after the kill reaps the child so that no zombie is
    // left between iterations.
    if (child.pid > 0) {
        kill(child.pid, SIGKILL);
        waitpid(child.pid, nullptr, 0);
    }
    if (child.err >= 0)
        close(child.err);
}

void BM_Boot_ToFirstScene(benchmark::State& state) {
    if (!fs::exists(BuildFolder() / "app" / "quillmoor")) {
        state.SkipWithError("build the quillmoor target first");
        return;
    }
    // The process id keeps runs of the benchmark apart, and the numbered subfolder gives each
    // iteration an empty player folder, so every boot is that of a new player.
    const fs::path root = fs::temp_directory_path() / ("bench_boot." + std::to_string(getpid()));
    const double raw = RawLoadSeconds();
    double booting = 0.0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = root / std::to_string(run++);
        fs::create_directories(folder);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        Child child =
            Spawn({"--headless", "--verbose", "--frames", "3600", "--data-dir", folder.string()});
        const bool entered = child.pid > 0 && WaitForFirstScene(child.err);
        booting += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Killing the child and waiting for its exit are kept out of the measurement, which ends
        // when the scene's message is read. The timer must be resumed before the iteration ends.
        state.PauseTiming();
        Stop(child);
        state.ResumeTiming();
        if (!entered) {
            state.SkipWithError("the game did not enter its first scene");
            // Leaving the loop, not the function, lets the temporary folders be removed after a
            // failure too.
            break;
        }
    }
    std::error_code error;
    fs::remove_all(root, error);
    state.SetLabel("a new player's boot to \"TutorialScene\"");
    // Mean boot time over the fastest raw load: ten runs that took 5 s in total, against a raw
    // load of 0.2 s, give 5 / 10 / 0.2 = 2.5.
    if (raw > 0.0 && run > 0)
        state.counters["x_baseline"] = booting / run / raw;
}
BENCHMARK(BM_Boot_ToFirstScene)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_Boot_ExecutableStart(benchmark::State& state) {
    for (auto _ : state) {
        Child child = Spawn({"--help"});
        // Waits for the child to exit by itself, so the time covers the whole life of the process,
        // from spawn to exit.
        if (child.pid > 0)
            waitpid(child.pid, nullptr, 0);
        close(child.err);
    }
    state.SetLabel("quillmoor --help: loading the executable and its libraries");
}
BENCHMARK(BM_Boot_ExecutableStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
