// Pointer input played from a timed list: tests build the list in code, headless sessions
// read it from a text file (`quillmoor --script FILE`). Events come out in time order; events
// due at the same time keep their written order.
//
// File format, one event per line; times are seconds since the start, positions pixels of
// the virtual screen (origin bottom-left); `#` starts a comment:
//   0.50 down 540 300          # pointer 0 goes down
//   0.60 move 540 600 1        # pointer 1 moves (the last number is the pointer id)
//   0.70 up   540 600
//   1.00 tap  540 960          # down and up at the same time: a click
//   2.00 drag 540 200 540 900 0.5   # down, moves every 1/60 s for 0.5 s, then up
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"
#include "engine/input/IInputSource.h"

namespace Engine {

class ScriptedInputSource final : public IInputSource {
public:
    /// What a script file may ask for; beyond these a line is refused, so no script can make
    /// the source grow or wait without bound. Times in seconds, positions in pixels.
    static constexpr double MAX_TIME = 24.0 * 60.0 * 60.0;
    static constexpr double MAX_DRAG_DURATION = 10.0 * 60.0;
    static constexpr double MAX_COORDINATE = 100000.0;
    static constexpr std::size_t MAX_EVENTS = 1000000;

    ScriptedInputSource() = default;
    explicit ScriptedInputSource(std::vector<PointerEvent> events);

    /// Parses the text format above; an error names the line and what is wrong with it,
    /// including a value beyond the limits above.
    static Result<ScriptedInputSource> Parse(std::string_view text);
    /// Reads and parses a file; an error names the file (a folder is an error too).
    static Result<ScriptedInputSource> Load(const std::string& path);

    void Add(PointerEvent event);
    void Down(double time, Vector2 position, int pointerId = 0);
    void Move(double time, Vector2 position, int pointerId = 0);
    void Up(double time, Vector2 position, int pointerId = 0);
    void Tap(double time, Vector2 position, int pointerId = 0);
    /// Down at `time`, a move every `step` seconds along the line, up at `time + duration`.
    void Drag(double time, Vector2 from, Vector2 to, double duration, int pointerId = 0,
              double step = 1.0 / 60.0);

    void Poll(double now, std::vector<PointerEvent>& out) override;
    bool Finished() const override { return _next >= _events.size(); }

    const std::vector<PointerEvent>& Events() const { return _events; }
    /// Events handed out so far.
    size_t Delivered() const { return _next; }

private:
    /// Appends a drag's events in time order (at most MAX_EVENTS moves).
    static void AppendDrag(std::vector<PointerEvent>& out, double time, Vector2 from, Vector2 to,
                           double duration, int pointerId, double step);

    std::vector<PointerEvent> _events;  // sorted by time, stable
    size_t _next = 0;
};

}  // namespace Engine
