#include "engine/input/ScriptedInputSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using Engine::PointerEvent;
using Engine::PointerEventKind;
using Engine::ScriptedInputSource;

TEST(ScriptedInputSource, ParsesEveryKindAndDeliversInTimeOrder) {
    auto parsed = ScriptedInputSource::Parse(
        "# a session\n"
        "1.0 tap 540 960\n"
        "0.5 down 100 200   # out of order on purpose\n"
        "\n"
        "0.6 move 110 250 1\n"
        "0.7 up 110 250\n"
        "2.0 drag 0 0 0 100 0.05\n");
    ASSERT_TRUE(parsed) << parsed.Error();
    ScriptedInputSource source = std::move(parsed.Value());

    std::vector<PointerEvent> out;
    source.Poll(0.4, out);
    EXPECT_TRUE(out.empty());
    source.Poll(0.65, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, PointerEventKind::Down);
    EXPECT_EQ(out[0].position, (Engine::Vector2{100, 200}));
    EXPECT_EQ(out[1].kind, PointerEventKind::Move);
    EXPECT_EQ(out[1].pointerId, 1);

    out.clear();
    source.Poll(1.0, out);  // up at 0.7, then the tap's down and up, in written order
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].kind, PointerEventKind::Down);
    EXPECT_EQ(out[2].kind, PointerEventKind::Up);
    EXPECT_EQ(out[2].position, (Engine::Vector2{540, 960}));
    EXPECT_FALSE(source.Finished());

    out.clear();
    source.Poll(10.0, out);
    // drag of 0.05 s at 1/60 s steps: down, 3 moves, up
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out.front().kind, PointerEventKind::Down);
    EXPECT_EQ(out.back().kind, PointerEventKind::Up);
    EXPECT_EQ(out.back().position, (Engine::Vector2{0, 100}));
    EXPECT_NEAR(out[1].position.y, 100.0f / 3.0f, 1e-3f);
    EXPECT_TRUE(source.Finished());
}

TEST(ScriptedInputSource, BadLinesAreErrorsNamingTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c : {
             Case{"0.5 press 1 2", "line 1: unknown event kind 'press'"},
             Case{"\nabc down 1 2", "line 2: the time 'abc'"},
             Case{"-1 down 1 2", "line 1: the time '-1'"},
             Case{"0.1 down 1", "'down' needs x y [pointer]"},
             Case{"0.1 up 1 2 x", "'up' takes numbers only"},
             Case{"0.1 tap 1 2 0.5", "pointer id must be a whole number"},
             Case{"0.1 drag 1 2 3 4", "'drag' needs x0 y0 x1 y1 seconds"},
             Case{"0.1 drag 1 2 3 4 -1", "duration must be >= 0"},
             Case{"0.1", "an event kind is missing"},
         }) {
        auto parsed = ScriptedInputSource::Parse(c.text);
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_NE(parsed.Error().find(c.message), std::string::npos) << parsed.Error();
    }
}

TEST(ScriptedInputSource, LoadsAFileAndNamesAMissingOne) {
    auto dir = std::filesystem::temp_directory_path() / "quillmoor_input_script_test";
    std::filesystem::create_directories(dir);
    auto path = (dir / "session.txt").string();
    {
        std::ofstream file(path);
        file << "0 tap 10 20\n";
    }
    auto loaded = ScriptedInputSource::Load(path);
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_EQ(loaded->Events().size(), 2u);

    auto missing = ScriptedInputSource::Load((dir / "none.txt").string());
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("none.txt"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
