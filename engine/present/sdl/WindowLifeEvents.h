// Turns what SDL says about the window's life into the application's pause and focus events:
// focus gained or lost is focus; minimised or hidden (a device: sent to the background) is a
// pause, restored or shown again (back to the foreground) its end. The window presenter feeds
// it every event it takes and hands each change to the loop, whose components then hear
// OnApplicationPause and OnApplicationFocus as on a phone.
//
//   WindowLifeEvents life;
//   if (auto change = life.Translate(event)) WindowLifeEvents::Deliver(loop, *change);
//
// Only changes come out: one minimise that SDL reports as both minimised and hidden pauses
// once, and a window restored from maximised (never paused) resumes nothing. The first focus
// event always comes out, since the focus a window opens with is not known.
#pragma once
#include <optional>

union SDL_Event;

namespace Engine {

class Loop;

/// One change of the application's life state.
struct LifeChange {
    enum class Kind { Pause, Focus };
    Kind kind = Kind::Pause;
    /// Pause: true going to the background, false coming back. Focus: true when gained.
    bool value = false;
    bool operator==(const LifeChange&) const = default;
};

class WindowLifeEvents {
public:
    /// The change `event` makes, if it makes one; the state follows it.
    std::optional<LifeChange> Translate(const SDL_Event& event);
    /// Hands a change to the loop's pause or focus dispatch.
    static void Deliver(Loop& loop, LifeChange change);

    bool Paused() const { return _paused; }

private:
    std::optional<LifeChange> SetPaused(bool paused);
    std::optional<LifeChange> SetFocused(bool focused);

    bool _paused = false;
    std::optional<bool> _focused;
};

}  // namespace Engine
