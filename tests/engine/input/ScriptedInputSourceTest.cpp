/*
 * Checks the text format of input scripts: what Parse accepts, the messages it gives for bad
 * lines, the limits it enforces, and Load, which reads a script from disk. A parsed script is a
 * list of timed pointer events, with taps and drags expanded into several. Poll takes a time and
 * hands over the events due by then that were not delivered before, until Finished() holds.
 */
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
    // Must come before Value(), which is meaningful on success.
    ASSERT_TRUE(parsed) << parsed.Error();
    ScriptedInputSource source = std::move(parsed.Value());

    std::vector<PointerEvent> out;
    // Nothing is due yet, as the earliest event is at 0.5 although it stands second in the script.
    source.Poll(0.4, out);
    EXPECT_TRUE(out.empty());
    source.Poll(0.65, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, PointerEventKind::Down);
    EXPECT_EQ(out[0].position, (Engine::Vector2{100, 200}));
    EXPECT_EQ(out[1].kind, PointerEventKind::Move);
    EXPECT_EQ(out[1].pointerId, 1);

    // Emptied between polls so that the counts below cover one poll each.
    out.clear();
    source.Poll(1.0, out);  // up at 0.7, then the tap's down and up, in written order
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].kind, PointerEventKind::Down);
    EXPECT_EQ(out[2].kind, PointerEventKind::Up);
    EXPECT_EQ(out[2].position, (Engine::Vector2{540, 960}));
    // The drag at 2.0 is still waiting.
    EXPECT_FALSE(source.Finished());

    out.clear();
    source.Poll(10.0, out);
    // drag of 0.05 s at 1/60 s steps: down, 3 moves, up
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out.front().kind, PointerEventKind::Down);
    EXPECT_EQ(out.back().kind, PointerEventKind::Up);
    EXPECT_EQ(out.back().position, (Engine::Vector2{0, 100}));
    // The first of three moves is a third of the way along the 100 pixels, about 33.3.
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
    // Creating a directory that already exists is no error, and opening the file for writing
    // truncates it, so leftovers of an earlier run do no harm.
    auto dir = std::filesystem::temp_directory_path() / "quillmoor_input_script_test";
    std::filesystem::create_directories(dir);
    auto path = (dir / "session.txt").string();
    {
        // The inner scope closes the stream, which flushes the line to disk before Load opens the
        // file.
        std::ofstream file(path);
        file << "0 tap 10 20\n";
    }
    auto loaded = ScriptedInputSource::Load(path);
    ASSERT_TRUE(loaded) << loaded.Error();
    // One tap line yields two events, a down and an up.
    EXPECT_EQ(loaded->Events().size(), 2u);

    auto missing = ScriptedInputSource::Load((dir / "none.txt").string());
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("none.txt"), std::string::npos);

    // A folder opens as a stream that reads nothing; it is no empty script.
    std::filesystem::create_directories(dir / "scripts");
    auto folder = ScriptedInputSource::Load((dir / "scripts").string());
    ASSERT_FALSE(folder);
    EXPECT_NE(folder.Error().find("scripts"), std::string::npos) << folder.Error();
    std::filesystem::remove_all(dir);
}

TEST(ScriptedInputSource, ValuesBeyondTheLimitsAreRefusedWithTheirLine) {
    struct Case {
        // A std::string, because the last case builds its text at run time.
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"0 drag 0 0 1 1 1000000", "line 1: the drag's duration must be at most 600 s"},
        {"0 tap 1 1\n0 drag 0 0 1 1 1e9", "line 2: the drag's duration must be at most"},
        {"0 drag 0 0 1 1 600.5 2", "line 1: the drag's duration must be at most"},
        {"1e9 tap 1 1", "line 1: the time '1e9' is later than 86400 s"},
        {"86400.5 down 1 1", "line 1: the time '86400.5' is later than"},
        {"0 tap 1e9 1", "line 1: a position is farther than 100000 pixels"},
        {"0 move 5 -100001", "line 1: a position is farther than"},
        {"0 drag 0 0 1e30 1 1", "line 1: a position is farther than"},
        // Drags of 600 s at 60 moves a second, 30 of them: more events than a script may hold.
        {[] {
             // One drag makes 600 * 60 = 36000 moves plus a down and an up. Thirty of them come to
             // 1080060 events, over the limit of 1000000, although no single line breaks a limit.
             std::string many;
             for (int i = 0; i < 30; ++i)
                 many += std::to_string(i) + " drag 0 0 1 1 600\n";
             return many;
         }(),
         "the script holds more than 1000000 events"},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters because the generated script runs to thirty lines.
        SCOPED_TRACE(c.text.substr(0, 40));
        auto parsed = ScriptedInputSource::Parse(c.text);
        ASSERT_FALSE(parsed);
        EXPECT_NE(parsed.Error().find(c.message), std::string::npos) << parsed.Error();
    }

    // The limits themselves are accepted.
    auto edge = ScriptedInputSource::Parse("86400 drag -100000 0 100000 1 600 3");
    ASSERT_TRUE(edge) << edge.Error();
    EXPECT_EQ(edge->Events().size(), 2u + 36000u);
    // The limit of 86400 s applies to the time written on the line, so a drag's later events may
    // pass it, here up to 87000. Whole numbers of this size are exact in a double, which permits
    // the exact comparison.
    EXPECT_EQ(edge->Events().back().time, 86400.0 + 600.0);
}

}  // namespace
