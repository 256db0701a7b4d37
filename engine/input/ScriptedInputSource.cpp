/*
 * Plays back a list of pointer events sorted by time, with a cursor, _next, that splits the events
 * already handed out from those still due. Code fills the list through Add and its shorthands,
 * which insert in place; Parse gathers a whole script first and sorts it once. Poll then walks the
 * cursor forward and leaves the list itself intact. Both routes keep events of equal time in the
 * order they were given, which is what keeps a tap's down ahead of its up.
 */
#include "engine/input/ScriptedInputSource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/AtomicFile.h"

namespace Engine {

ScriptedInputSource::ScriptedInputSource(std::vector<PointerEvent> events) {
    for (const PointerEvent& e : events)
        Add(e);
}

// The search starts at the cursor, so an event added with a time already past becomes the next one
// delivered instead of landing among those Poll has gone by. With 1.0 delivered and 3.0 waiting,
// adding 0.5 puts it just before 3.0.
void ScriptedInputSource::Add(PointerEvent event) {
    // Insert after every event due at the same time or earlier, so written order holds.
    auto at =
        std::upper_bound(_events.begin() + static_cast<std::ptrdiff_t>(_next), _events.end(),
                         event.time, [](double t, const PointerEvent& e) { return t < e.time; });
    _events.insert(at, event);
}

void ScriptedInputSource::Down(double time, Vector2 position, int pointerId) {
    Add({PointerEventKind::Down, position, pointerId, time});
}

void ScriptedInputSource::Move(double time, Vector2 position, int pointerId) {
    Add({PointerEventKind::Move, position, pointerId, time});
}

void ScriptedInputSource::Up(double time, Vector2 position, int pointerId) {
    Add({PointerEventKind::Up, position, pointerId, time});
}

void ScriptedInputSource::Tap(double time, Vector2 position, int pointerId) {
    Down(time, position, pointerId);
    Up(time, position, pointerId);
}

void ScriptedInputSource::AppendDrag(std::vector<PointerEvent>& out, double time, Vector2 from,
                                     Vector2 to, double duration, int pointerId, double step) {
    out.push_back({PointerEventKind::Down, from, pointerId, time});
    if (duration > 0.0 && step > 0.0) {
        // The small subtraction keeps rounding in the division from adding a step: 0.5 s at 1/60 s
        // gives 30 moves even if the quotient comes out a hair above 30. The clamp comes before
        // the cast, so a huge quotient cannot overflow the int.
        const double wanted = std::ceil(duration / step - 1e-9);
        const int steps =
            static_cast<int>(std::clamp(wanted, 1.0, static_cast<double>(MAX_EVENTS)));
        for (int i = 1; i <= steps; ++i) {
            // The last move gets exactly 1, so the drag ends on the target even when the duration
            // is no multiple of the step: 0.25 s in steps of 0.1 moves at 0.1, 0.2 and 0.25.
            const double k =
                i == steps ? 1.0 : std::min(1.0, static_cast<double>(i) * step / duration);
            out.push_back({PointerEventKind::Move, Vector2::Lerp(from, to, static_cast<float>(k)),
                           pointerId, time + k * duration});
        }
    } else {
        // Without a usable duration or step, one move still carries the pointer to the target
        // before the up.
        out.push_back({PointerEventKind::Move, to, pointerId, time});
    }
    // A negative duration counts as zero here, which keeps the up from sorting before the down.
    out.push_back({PointerEventKind::Up, to, pointerId, time + std::max(0.0, duration)});
}

void ScriptedInputSource::Drag(double time, Vector2 from, Vector2 to, double duration,
                               int pointerId, double step) {
    std::vector<PointerEvent> events;
    AppendDrag(events, time, from, to, duration, pointerId, step);
    for (const PointerEvent& e : events)
        Add(e);
}

void ScriptedInputSource::Poll(double now, std::vector<PointerEvent>& out) {
    // A small tolerance: script times are written in round seconds, frame times add up floats.
    while (_next < _events.size() && _events[_next].time <= now + 1e-9) {
        out.push_back(_events[_next]);
        ++_next;
    }
}

namespace {

// Fails on a word that is not wholly a finite number, such as 12x or inf. No words at all is a
// success with an empty list, so the caller has to check the count.
bool ReadNumbers(std::istringstream& in, std::vector<double>& numbers) {
    std::string word;
    while (in >> word) {
        if (!word.empty() && word[0] == '#')
            break;
        char* end = nullptr;
        double v = std::strtod(word.c_str(), &end);
        if (end == word.c_str() || *end != '\0' || !std::isfinite(v))
            return false;
        numbers.push_back(v);
    }
    return true;
}

// The size limit also keeps the later cast to int in range.
bool IsWholeNumber(double v) {
    return std::floor(v) == v && std::fabs(v) < 1e6;
}

std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", value);
    return text;
}

}  // namespace

Result<ScriptedInputSource> ScriptedInputSource::Parse(std::string_view text) {
    // Events are gathered in written order and sorted once, stably: inserting each in time
    // order would cost the square of a long script written backwards.
    std::vector<PointerEvent> events;
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream in(line);
        std::string timeText;
        if (!(in >> timeText))
            continue;  // blank or comment
        auto fail = [&](const std::string& why) {
            return Result<ScriptedInputSource>::Fail("input script line " +
                                                     std::to_string(lineNumber) + ": " + why);
        };
        char* end = nullptr;
        double time = std::strtod(timeText.c_str(), &end);
        if (end == timeText.c_str() || *end != '\0' || !std::isfinite(time) || time < 0.0) {
            return fail("the time '" + timeText + "' is not a number of seconds >= 0");
        }
        if (time > MAX_TIME)
            return fail("the time '" + timeText + "' is later than " + Seconds(MAX_TIME));
        std::string kind;
        if (!(in >> kind))
            return fail("an event kind is missing after the time");
        std::vector<double> n;
        if (!ReadNumbers(in, n))
            return fail("'" + kind + "' takes numbers only");

        // A missing optional id is accepted and leaves the pointer at its preset 0.
        auto pointerAt = [&](size_t index, int& pointer) {
            if (n.size() <= index)
                return true;
            if (!IsWholeNumber(n[index]) || n[index] < 0)
                return false;
            pointer = static_cast<int>(n[index]);
            return true;
        };
        // Reads the list without a size check, so the count of numbers has to be verified first.
        auto positionsFit = [&](size_t count) {
            for (size_t i = 0; i < count; ++i) {
                if (std::fabs(n[i]) > MAX_COORDINATE)
                    return false;
            }
            return true;
        };
        const std::string offScreen = "a position is farther than " +
                                      std::to_string(static_cast<int>(MAX_COORDINATE)) +
                                      " pixels from the screen";
        int pointer = 0;
        if (kind == "down" || kind == "move" || kind == "up" || kind == "tap") {
            if (n.size() != 2 && n.size() != 3) {
                return fail("'" + kind + "' needs x y [pointer]");
            }
            if (!pointerAt(2, pointer))
                return fail("the pointer id must be a whole number >= 0");
            if (!positionsFit(2))
                return fail(offScreen);
            Vector2 p{static_cast<float>(n[0]), static_cast<float>(n[1])};
            if (kind == "down" || kind == "tap")
                events.push_back({PointerEventKind::Down, p, pointer, time});
            if (kind == "move")
                events.push_back({PointerEventKind::Move, p, pointer, time});
            if (kind == "up" || kind == "tap")
                events.push_back({PointerEventKind::Up, p, pointer, time});
        } else if (kind == "drag") {
            if (n.size() != 5 && n.size() != 6) {
                return fail("'drag' needs x0 y0 x1 y1 seconds [pointer]");
            }
            if (n[4] < 0.0)
                return fail("the drag's duration must be >= 0");
            if (n[4] > MAX_DRAG_DURATION)
                return fail("the drag's duration must be at most " + Seconds(MAX_DRAG_DURATION));
            if (!pointerAt(5, pointer))
                return fail("the pointer id must be a whole number >= 0");
            if (!positionsFit(4))
                return fail(offScreen);
            AppendDrag(events, time, {static_cast<float>(n[0]), static_cast<float>(n[1])},
                       {static_cast<float>(n[2]), static_cast<float>(n[3])}, n[4], pointer,
                       1.0 / 60.0);
        } else {
            return fail("unknown event kind '" + kind + "' (down, move, up, tap or drag)");
        }
        // Checked after each line, so the list can pass the limit by one line's events at most:
        // the longest drag, 600 s, adds 36000 moves plus its down and up.
        if (events.size() > MAX_EVENTS)
            return fail("the script holds more than " + std::to_string(MAX_EVENTS) + " events");
    }
    // Needed because lines may be out of time order, and a drag's moves can run past the start of
    // later lines.
    std::stable_sort(events.begin(), events.end(),
                     [](const PointerEvent& a, const PointerEvent& b) { return a.time < b.time; });
    ScriptedInputSource source;
    // Already sorted, so the list goes in directly, without Add; the cursor is still 0.
    source._events = std::move(events);
    return source;
}

Result<ScriptedInputSource> ScriptedInputSource::Load(const std::string& path) {
    // A folder opens as a stream that reads nothing; the file reader names it as an error.
    auto text = AtomicFile::Read(path);
    if (!text)
        return Result<ScriptedInputSource>::Fail("cannot read input script " + path + ": " +
                                                 text.Error());
    auto parsed = Parse(*text);
    // The message from Parse already names the line, so only the path is put in front.
    if (!parsed)
        return Result<ScriptedInputSource>::Fail(path + ": " + parsed.Error());
    return parsed;
}

}  // namespace Engine
