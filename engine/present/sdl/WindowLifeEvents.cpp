/*
 * Reduces SDL's window and app events to changes of two remembered states. Translate maps an event
 * to a wanted state, a setter compares it with the one kept, and nullopt comes back when nothing
 * moved. Events must arrive in order, since each answer depends on what the earlier ones left.
 */
#include "engine/present/sdl/WindowLifeEvents.h"

#include <SDL2/SDL.h>

#include "engine/Loop.h"

namespace Engine {

std::optional<LifeChange> WindowLifeEvents::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return SetFocused(true);
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return SetFocused(false);
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    return SetPaused(true);
                // A minimised window comes back restored, or maximised if it was before.
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    return SetPaused(false);
                default:
                    return std::nullopt;
            }
        case SDL_APP_WILLENTERBACKGROUND:
            return SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND:
            return SetPaused(false);
        default:
            return std::nullopt;
    }
}

// _paused starts out false, so a shown event at window opening gives nothing until some event has
// paused.
std::optional<LifeChange> WindowLifeEvents::SetPaused(bool paused) {
    if (_paused == paused)
        return std::nullopt;
    _paused = paused;
    return LifeChange{LifeChange::Kind::Pause, paused};
}

// An empty optional equals neither true nor false, so the first event passes the comparison
// whichever way it goes; from then on only a flip does.
std::optional<LifeChange> WindowLifeEvents::SetFocused(bool focused) {
    if (_focused == focused)
        return std::nullopt;
    _focused = focused;
    return LifeChange{LifeChange::Kind::Focus, focused};
}

void WindowLifeEvents::Deliver(Loop& loop, LifeChange change) {
    if (change.kind == LifeChange::Kind::Pause) {
        loop.DispatchApplicationPause(change.value);
    } else {
        loop.DispatchApplicationFocus(change.value);
    }
}

}  // namespace Engine
