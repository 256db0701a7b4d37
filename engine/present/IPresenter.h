// What shows the game to the player: the headless NullPresenter or the SdlPresenter window.
// Only the composition root picks one and plugs it into the loop; the game never sees which.
//
//   std::unique_ptr<Engine::IPresenter> presenter = std::make_unique<Engine::NullPresenter>();
//   presenter->Attach(loop);
//   loop.RunHeadless(600);
//
// Once attached, the presenter handles its window's events at the start of the input phase
// (before pointer events are dispatched) and draws the frame in the present phase.
#pragma once
#include <string>

#include "engine/Connection.h"
#include "engine/Result.h"

namespace Engine {

class Loop;

class IPresenter {
public:
    virtual ~IPresenter() = default;

    /// Takes the window's events: a close request quits the application, focus and minimise
    /// become the loop's focus and pause dispatch, mouse buttons and moves become pointer
    /// events.
    virtual void PumpEvents() = 0;
    /// Draws the world and the UI as they stand now.
    virtual void Present() = 0;
    /// True when someone watches (a window): the frames should follow the wall clock.
    virtual bool ShowsWindow() const = 0;
    /// Draws the current state and writes it as a PNG file at `path`.
    virtual Result<void> SaveScreenshot(const std::string& path) = 0;

    /// Runs PumpEvents and Present in `loop`'s phases from the next frame on, until the
    /// presenter is destroyed or attached to another loop.
    void Attach(Loop& loop);

private:
    Connection _pump;
    Connection _present;
};

}  // namespace Engine
