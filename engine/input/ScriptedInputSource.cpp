#include "engine/input/ScriptedInputSource.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Engine {

ScriptedInputSource::ScriptedInputSource(std::vector<PointerEvent> events) {
    for (const PointerEvent& e : events)
        Add(e);
}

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

void ScriptedInputSource::Drag(double time, Vector2 from, Vector2 to, double duration,
                               int pointerId, double step) {
    Down(time, from, pointerId);
    if (duration > 0.0 && step > 0.0) {
        int steps = std::max(1, static_cast<int>(std::ceil(duration / step - 1e-9)));
        for (int i = 1; i <= steps; ++i) {
            double k = std::min(1.0, static_cast<double>(i) * step / duration);
            Move(time + k * duration, Vector2::Lerp(from, to, static_cast<float>(k)), pointerId);
        }
    } else {
        Move(time, to, pointerId);
    }
    Up(time + std::max(0.0, duration), to, pointerId);
}

void ScriptedInputSource::Poll(double now, std::vector<PointerEvent>& out) {
    // A small tolerance: script times are written in round seconds, frame times add up floats.
    while (_next < _events.size() && _events[_next].time <= now + 1e-9) {
        out.push_back(_events[_next]);
        ++_next;
    }
}

namespace {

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

bool IsWholeNumber(double v) {
    return std::floor(v) == v && std::fabs(v) < 1e6;
}

}  // namespace

Result<ScriptedInputSource> ScriptedInputSource::Parse(std::string_view text) {
    ScriptedInputSource source;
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
        std::string kind;
        if (!(in >> kind))
            return fail("an event kind is missing after the time");
        std::vector<double> n;
        if (!ReadNumbers(in, n))
            return fail("'" + kind + "' takes numbers only");

        auto pointerAt = [&](size_t index, int& pointer) {
            if (n.size() <= index)
                return true;
            if (!IsWholeNumber(n[index]) || n[index] < 0)
                return false;
            pointer = static_cast<int>(n[index]);
            return true;
        };
        int pointer = 0;
        if (kind == "down" || kind == "move" || kind == "up" || kind == "tap") {
            if (n.size() != 2 && n.size() != 3) {
                return fail("'" + kind + "' needs x y [pointer]");
            }
            if (!pointerAt(2, pointer))
                return fail("the pointer id must be a whole number >= 0");
            Vector2 p{static_cast<float>(n[0]), static_cast<float>(n[1])};
            if (kind == "down")
                source.Down(time, p, pointer);
            if (kind == "move")
                source.Move(time, p, pointer);
            if (kind == "up")
                source.Up(time, p, pointer);
            if (kind == "tap")
                source.Tap(time, p, pointer);
        } else if (kind == "drag") {
            if (n.size() != 5 && n.size() != 6) {
                return fail("'drag' needs x0 y0 x1 y1 seconds [pointer]");
            }
            if (n[4] < 0.0)
                return fail("the drag's duration must be >= 0");
            if (!pointerAt(5, pointer))
                return fail("the pointer id must be a whole number >= 0");
            source.Drag(time, {static_cast<float>(n[0]), static_cast<float>(n[1])},
                        {static_cast<float>(n[2]), static_cast<float>(n[3])}, n[4], pointer);
        } else {
            return fail("unknown event kind '" + kind + "' (down, move, up, tap or drag)");
        }
    }
    return source;
}

Result<ScriptedInputSource> ScriptedInputSource::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Result<ScriptedInputSource>::Fail("cannot read input script " + path);
    std::ostringstream text;
    text << file.rdbuf();
    auto parsed = Parse(text.str());
    if (!parsed)
        return Result<ScriptedInputSource>::Fail(path + ": " + parsed.Error());
    return parsed;
}

}  // namespace Engine
