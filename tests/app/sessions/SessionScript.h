// Builds the text of a `quillmoor --script` file from the layout headers' tap points, so a
// session test never hand-types a coordinate and a moved control fails its own template's test
// instead of a session three features later. Times move forward with each event:
//
//   SessionScript script;
//   script.Wait(3.0).Dialog().Tap(LobbyLayout::MenuButtonTap(LobbyMenuType::Shop)).Wait(1.0);
//   WriteFile(folder / "session.script", script.Text());
//
// Every step of a lesson waits for its action as long as it takes, so the script waits
// generously: a touch that comes early lands on the lesson's dim and is eaten.
#pragma once
#include <cstdio>
#include <string>

#include "engine/Vector2.h"
#include "lobby/tutorial/templates/TutorialLayout.h"

namespace AppTest {

class SessionScript {
public:
    /// Seconds between a dialog's two touches: the arrow shows 0.25 s after the whole text.
    static constexpr double DIALOG_GAP = 0.4;
    /// Seconds after any touch before the next event, so what it opened is on screen.
    static constexpr double AFTER_TAP = 0.5;

    /// Lets `seconds` pass.
    SessionScript& Wait(double seconds) {
        _time += seconds;
        return *this;
    }
    /// A tap at `point` (virtual-screen pixels from the bottom-left corner).
    SessionScript& Tap(Engine::Vector2 point, const std::string& comment = {}) {
        Line(Format("tap %.1f %.1f", point.x, point.y), comment);
        _time += AFTER_TAP;
        return *this;
    }
    /// A drag from `from` to `to` over `seconds`: the finger goes down at `from`.
    SessionScript& Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds,
                        const std::string& comment = {}) {
        Line(Format("drag %.1f %.1f %.1f %.1f %.3f", from.x, from.y, to.x, to.y, seconds), comment);
        _time += seconds + AFTER_TAP;
        return *this;
    }
    /// A dialog step: the first touch shows the whole text, the second completes it.
    SessionScript& Dialog(const std::string& comment = {}) {
        Line(Format("tap %.1f %.1f", Quillmoor::System::TutorialLayout::DIALOG_TAP.x,
                    Quillmoor::System::TutorialLayout::DIALOG_TAP.y),
             comment.empty() ? "dialog" : comment);
        _time += DIALOG_GAP;
        return Tap(Quillmoor::System::TutorialLayout::DIALOG_TAP);
    }

    /// Seconds from the start to the end of the last event and waits.
    double Time() const { return _time; }
    /// The script file's text.
    const std::string& Text() const { return _text; }

private:
    template <typename... Args>
    static std::string Format(const char* format, Args... args) {
        char buffer[160];
        std::snprintf(buffer, sizeof buffer, format, args...);
        return buffer;
    }
    void Line(const std::string& event, const std::string& comment) {
        _text += Format("%.3f ", _time) + event + (comment.empty() ? "" : "  # " + comment) + "\n";
    }

    double _time = 0.0;
    std::string _text;
};

}  // namespace AppTest
