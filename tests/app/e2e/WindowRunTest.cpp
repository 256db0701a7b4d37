// The game in a real window on a virtual X server (Xvfb): a new player's first tutorial lesson
// is played by mouse clicks sent to the window with xdotool, and the window's picture (taken
// with xwd) shows what the offscreen --screenshot shows at the same step of the lesson.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "lobby/tutorial/templates/TutorialLayout.h"
#include "tests/app/GameProcess.h"
#include "tests/app/sessions/SessionScript.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/present/PngReader.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using AppTest::Process;
using AppTest::SessionScript;
using Quillmoor::System::TutorialLayout::DIALOG_TAP;

constexpr int SCREEN_WIDTH = 1080;
constexpr int SCREEN_HEIGHT = 1920;
/// Seconds from the touch that shows a dialog's whole text to its picture.
constexpr double SETTLE_SECONDS = 1.5;
/// How far a block's mean colour may be off in a channel, of 255.
constexpr int BLOCK_TOLERANCE = 8;

bool OnPath(const char* tool) {
    return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

/// Runs a short X client command on `display`, bounded by `timeout`; its standard output.
std::optional<std::string> RunOn(int display, const std::string& command, int seconds = 10) {
    const std::string line = "DISPLAY=:" + std::to_string(display) + " timeout " +
                             std::to_string(seconds) + " " + command + " 2>/dev/null";
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr)
        return std::nullopt;
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        out += buffer;
    return pclose(pipe) == 0 ? std::optional<std::string>(out) : std::nullopt;
}

/// An Xvfb server on a free display of its own choosing, stopped with the object.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        // The screen leaves the window its full virtual size (the window takes 90 % at most).
        std::vector<std::string> args{"Xvfb", "-displayfd",   "3",         "-screen",
                                      "0",    "1280x2200x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&_pid, "Xvfb", &actions, nullptr, argv.data(), environ) != 0)
            _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        // Xvfb writes the display's number once it accepts clients.
        std::string number;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (_pid > 0 && std::chrono::steady_clock::now() < end &&
               number.find('\n') == std::string::npos) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 100) <= 0)
                continue;
            char c[32];
            const ssize_t n = read(fds[0], c, sizeof c);
            if (n <= 0)
                break;
            number.append(c, static_cast<std::size_t>(n));
        }
        close(fds[0]);
        if (number.find('\n') != std::string::npos)
            _display = std::stoi(number);
    }
    ~VirtualDisplay() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// The display's number; -1 when the server did not start.
    int Number() const { return _display; }

private:
    pid_t _pid = -1;
    int _display = -1;
};

/// 8-bit RGB, rows top first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

/// Reads an xwd dump of a true-colour window (ZPixmap, 24 or 32 bits a pixel).
std::optional<Picture> ReadXwd(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 100)
        return std::nullopt;
    const std::uint32_t headerSize = BigEndian(bytes, 0);
    const std::uint32_t format = BigEndian(bytes, 8);
    const std::uint32_t byteOrder = BigEndian(bytes, 28);
    const std::uint32_t bitsPerPixel = BigEndian(bytes, 44);
    const std::uint32_t bytesPerLine = BigEndian(bytes, 48);
    const std::uint32_t masks[3] = {BigEndian(bytes, 56), BigEndian(bytes, 60),
                                    BigEndian(bytes, 64)};
    const std::uint32_t colours = BigEndian(bytes, 76);
    Picture picture;
    picture.width = static_cast<int>(BigEndian(bytes, 16));
    picture.height = static_cast<int>(BigEndian(bytes, 20));
    const std::size_t pixels = headerSize + std::size_t{colours} * 12;
    if (format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24) ||
        pixels + std::size_t{bytesPerLine} * static_cast<std::size_t>(picture.height) >
            bytes.size())
        return std::nullopt;
    const std::size_t step = bitsPerPixel / 8;
    picture.rgb.reserve(static_cast<std::size_t>(picture.width * picture.height) * 3);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t at = pixels + static_cast<std::size_t>(y) * bytesPerLine +
                                   static_cast<std::size_t>(x) * step;
            std::uint32_t value = 0;
            for (std::size_t b = 0; b < step; ++b) {
                const std::size_t shift = byteOrder == 0 ? b : step - 1 - b;  // 0: LSB first
                value |= std::uint32_t{bytes[at + b]} << (8 * shift);
            }
            for (std::uint32_t mask : masks) {
                int shift = 0;
                while (mask != 0 && ((mask >> shift) & 1u) == 0)
                    ++shift;
                picture.rgb.push_back(static_cast<std::uint8_t>((value & mask) >> shift));
            }
        }
    }
    return picture;
}

std::optional<Picture> ReadPng(const fs::path& path) {
    auto png = EngineTest::PngPicture::Read(path);
    if (!png)
        return std::nullopt;
    Picture picture;
    picture.width = png->Width();
    picture.height = png->Height();
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const EngineTest::RgbPixel p = png->At(x, y);
            picture.rgb.push_back(static_cast<std::uint8_t>(p.r));
            picture.rgb.push_back(static_cast<std::uint8_t>(p.g));
            picture.rgb.push_back(static_cast<std::uint8_t>(p.b));
        }
    }
    return picture;
}

/// The share of 16 x 16 blocks of the window whose mean colour differs by more than
/// `tolerance` in a channel from the mean of the screen pixels they cover: edges drawn a
/// little apart by two renderers average out, a different text or picture does not.
double DifferentBlocks(const Picture& window, const Picture& screen, int tolerance) {
    constexpr int BLOCK = 16;
    long different = 0;
    long blocks = 0;
    for (int by = 0; by + BLOCK <= window.height; by += BLOCK) {
        for (int bx = 0; bx + BLOCK <= window.width; bx += BLOCK) {
            const int x0 = bx * screen.width / window.width;
            const int x1 = (bx + BLOCK) * screen.width / window.width;
            const int y0 = by * screen.height / window.height;
            const int y1 = (by + BLOCK) * screen.height / window.height;
            bool differs = false;
            for (int c = 0; c < 3; ++c) {
                long own = 0;
                for (int y = by; y < by + BLOCK; ++y)
                    for (int x = bx; x < bx + BLOCK; ++x)
                        own += window.rgb[(static_cast<std::size_t>(y) * window.width + x) * 3 + c];
                long theirs = 0;
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        theirs +=
                            screen.rgb[(static_cast<std::size_t>(y) * screen.width + x) * 3 + c];
                const double a = static_cast<double>(own) / (BLOCK * BLOCK);
                const double b = static_cast<double>(theirs) / ((y1 - y0) * (x1 - x0));
                differs = differs || std::abs(a - b) > tolerance;
            }
            different += differs;
            ++blocks;
        }
    }
    return static_cast<double>(different) / static_cast<double>(blocks);
}

/// The offscreen picture of a new player's game after `script`, `seconds` in, at the step
/// whose log line is `step`.
std::optional<Picture> Offscreen(const SessionScript& script, double seconds,
                                 const fs::path& folder, const std::string& step) {
    const fs::path file = folder / "lesson.script";
    std::ofstream(file) << script.Text();
    const fs::path png = folder / "offscreen.png";
    const int frames = static_cast<int>(std::lround(seconds * 60.0));
    Process game({"--frames", std::to_string(frames), "--seed", "7", "--verbose", "--script",
                  file.string(), "--screenshot", png.string(), "--data-dir",
                  (folder / "data").string()});
    EXPECT_TRUE(game.Wait(std::chrono::seconds(120)));
    EXPECT_EQ(game.exitCode, 0) << game.stderrText;
    EXPECT_NE(game.stderrText.find(step), std::string::npos) << game.stderrText;
    return ReadPng(png);
}

struct Window {
    std::string id;
    int width = 0;
    int height = 0;
};

std::optional<Window> FindWindow(int display) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
        if (auto found = RunOn(display, "xdotool search --onlyvisible --name Quillmoor")) {
            Window window;
            window.id = found->substr(0, found->find('\n'));
            auto geometry = RunOn(display, "xdotool getwindowgeometry --shell " + window.id);
            if (geometry) {
                const auto value = [&](const std::string& key) {
                    const std::size_t at = geometry->find(key + "=");
                    return at == std::string::npos
                               ? 0
                               : std::stoi(geometry->substr(at + key.size() + 1));
                };
                window.width = value("WIDTH");
                window.height = value("HEIGHT");
                if (window.width > 0 && window.height > 0)
                    return window;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return std::nullopt;
}

/// A left click at a point of the virtual screen (origin bottom-left).
bool Click(int display, const Window& window, Engine::Vector2 point) {
    const long x = std::lround(point.x * window.width / SCREEN_WIDTH);
    const long y = std::lround((SCREEN_HEIGHT - point.y) * window.height / SCREEN_HEIGHT);
    return RunOn(display, "xdotool mousemove --window " + window.id + " " + std::to_string(x) +
                              " " + std::to_string(y) + " click 1")
        .has_value();
}

/// Clicks the dialog until `next` shows in the log (a dialog takes two touches: the first
/// shows the whole text, the second completes it).
bool ClickThrough(int display, const Window& window, Process& game, const std::string& next) {
    for (int click = 0; click < 4; ++click) {
        if (!Click(display, window, DIALOG_TAP))
            return false;
        if (game.WaitForStderr(next, std::chrono::milliseconds(2500)))
            return true;
    }
    return false;
}

/// Touches the dialog once its step has been on for a moment (an earlier touch lands on the
/// lesson's dim), which shows its whole text, and dumps the window a little later.
bool ShowWholeText(int display, const Window& window, const fs::path& dump) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (!Click(display, window, DIALOG_TAP))
        return false;
    std::this_thread::sleep_for(std::chrono::duration<double>(SETTLE_SECONDS));
    return RunOn(display, "xwd -silent -id " + window.id + " -out '" + dump.string() + "'", 30)
        .has_value();
}

TEST(WindowRun, TheFirstLessonPlayedByMouseShowsWhatTheOffscreenPictureShows) {
    for (const char* tool : {"Xvfb", "xdotool", "xwd"}) {
        if (!OnPath(tool))
            GTEST_SKIP() << tool << " is not installed (scripts/packages.txt lists it): "
                         << "no X server to open the window on";
    }
    VirtualDisplay display;
    if (display.Number() < 0)
        GTEST_SKIP() << "Xvfb could not start an X server here";
    EngineTest::TempFolder folder;

    Process game({"--frames", "36000", "--seed", "7", "--verbose", "--data-dir",
                  (folder / "window").string()},
                 {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "LSAN_OPTIONS"},
                 // The X client libraries SDL loads keep allocations that the leak checker
                 // of a sanitizer build reports at exit; the headless runs check our leaks.
                 {"DISPLAY=:" + std::to_string(display.Number()), "LSAN_OPTIONS=detect_leaks=0"});
    ASSERT_TRUE(game.WaitForStderr("[ Tutorial ] group 1 row 1", std::chrono::seconds(90)))
        << game.stderrText;
    EXPECT_NE(game.stderrText.find("in a window on the wall clock"), std::string::npos);
    const std::optional<Window> window = FindWindow(display.Number());
    ASSERT_TRUE(window) << "no window named Quillmoor on the display";

    // Each dialog types its text out slowly; a touch shows it whole, and the picture is taken
    // then. The first dialog's picture shows that the comparison tells the steps apart.
    const fs::path firstDump = folder / "first.xwd";
    ASSERT_TRUE(ShowWholeText(display.Number(), *window, firstDump));
    ASSERT_TRUE(ClickThrough(display.Number(), *window, game, "[ Tutorial ] group 1 row 2"))
        << game.stderrText;
    ASSERT_TRUE(ClickThrough(display.Number(), *window, game, "[ Tutorial ] group 1 row 3"))
        << game.stderrText;
    const fs::path dump = folder / "window.xwd";
    ASSERT_TRUE(ShowWholeText(display.Number(), *window, dump));
    ASSERT_TRUE(ClickThrough(display.Number(), *window, game, "event sent: tutorial_1_clear"))
        << "the last click clears the first lesson\n"
        << game.stderrText;
    kill(game.pid, SIGTERM);
    ASSERT_TRUE(game.Wait(std::chrono::seconds(30)));
    EXPECT_EQ(game.exitCode, 0) << game.stderrText;

    const std::optional<Picture> shown = ReadXwd(dump);
    const std::optional<Picture> first = ReadXwd(firstDump);
    ASSERT_TRUE(shown && first) << "the window's dumps cannot be read";
    EXPECT_EQ(shown->width, window->width);

    // The same step offscreen: the boot, two dialogs by script, the third one's text shown.
    SessionScript script;
    script.Wait(4.0).Dialog("row 1").Dialog("row 2").Tap(DIALOG_TAP, "row 3's whole text");
    const std::optional<Picture> offscreen = Offscreen(script, script.Time() + SETTLE_SECONDS,
                                                       folder.Path(), "[ Tutorial ] group 1 row 3");
    ASSERT_TRUE(offscreen);
    // Blocks of the same step match to a rounding; a different text leaves many apart.
    EXPECT_LT(DifferentBlocks(*shown, *offscreen, BLOCK_TOLERANCE), 0.002);
    EXPECT_GT(DifferentBlocks(*first, *offscreen, BLOCK_TOLERANCE), 0.01)
        << "the first dialog's window is not the third dialog's picture";
}

}  // namespace
