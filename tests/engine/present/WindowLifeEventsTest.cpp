/*
 * Checks in two halves how SDL events become pause and focus calls on components. The first feeds
 * event sequences to WindowLifeEvents::Translate, which remembers the state and returns a change
 * only when it differs; the second hands ready-made changes to Deliver and listens with a
 * LifeProbe. No window or presenter is opened, so the events are plain structs that never enter
 * SDL's queue.
 */
#include "engine/present/sdl/WindowLifeEvents.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "tests/engine/present/LifeProbe.h"

namespace {

using Engine::LifeChange;
using Engine::WindowLifeEvents;
using EngineTest::LifeProbe;

// Leaves the window id at 0, as no window exists here.
SDL_Event Window(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

SDL_Event App(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// Uses the same wording as LifeProbe, so both tests compare against the same strings.
std::string Describe(const LifeChange& change) {
    return std::string(change.kind == LifeChange::Kind::Pause ? "pause " : "focus ") +
           (change.value ? "true" : "false");
}

TEST(WindowLifeEvents, WindowAndDeviceEventsBecomeChangesOnlyWhenTheStateChanges) {
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEMOTION;
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        std::vector<std::string> changes;
    };
    // The first two cases together show that the focus starts out unknown: a first gain and a
    // first loss are both reported, while a repeated gain is not. Pause starts as not paused, so
    // shown, maximised or restored on their own give nothing. The will and did events of a device
    // collapse into one change per direction.
    const std::vector<Case> cases = {
        {"the focus the window opens with comes out",
         {Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {"focus true"}},
        {"focus lost and gained",
         {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {"focus false", "focus true"}},
        {"minimised and restored",
         {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED),
          Window(SDL_WINDOWEVENT_HIDDEN), Window(SDL_WINDOWEVENT_SHOWN),
          Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {"focus false", "pause true", "pause false", "focus true"}},
        {"minimised while maximised comes back maximised",
         {Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_MAXIMIZED)},
         {"pause true", "pause false"}},
        {"restored or shown without a pause resumes nothing",
         {Window(SDL_WINDOWEVENT_SHOWN), Window(SDL_WINDOWEVENT_MAXIMIZED),
          Window(SDL_WINDOWEVENT_RESTORED)},
         {}},
        {"a device sends the game to the background and back",
         {App(SDL_APP_WILLENTERBACKGROUND), App(SDL_APP_DIDENTERBACKGROUND),
          App(SDL_APP_WILLENTERFOREGROUND), App(SDL_APP_DIDENTERFOREGROUND)},
         {"pause true", "pause false"}},
        {"other events change nothing",
         {mouse, Window(SDL_WINDOWEVENT_MOVED), Window(SDL_WINDOWEVENT_EXPOSED),
          Window(SDL_WINDOWEVENT_CLOSE)},
         {}},
    };
    for (const Case& c : cases) {
        // A new translator for each case, because the remembered focus and pause would otherwise
        // swallow the first changes of the next one.
        WindowLifeEvents life;
        std::vector<std::string> changes;
        for (const SDL_Event& event : c.events) {
            // Translate yields at most one change per event, and an empty optional when nothing
            // changed.
            if (auto change = life.Translate(event))
                changes.push_back(Describe(*change));
        }
        EXPECT_EQ(changes, c.changes) << c.name;
    }
}

// No frame is run: the probe must have heard each change by the time Deliver returns, and in the
// order of the calls.
TEST(WindowLifeEvents, ChangesReachTheComponentsThroughTheLoop) {
    // Outlives the loop, because the probe writes to it through a reference.
    std::vector<std::string> heard;
    Engine::Loop loop;
    Engine::GameObject::Create("life")->AddComponent<LifeProbe>(heard);
    for (const LifeChange change :
         {LifeChange{LifeChange::Kind::Focus, false}, LifeChange{LifeChange::Kind::Pause, true},
          LifeChange{LifeChange::Kind::Pause, false}, LifeChange{LifeChange::Kind::Focus, true}})
        WindowLifeEvents::Deliver(loop, change);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"focus false", "pause true", "pause false", "focus true"}));
}

}  // namespace
