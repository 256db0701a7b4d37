// Drives the frame loop for tests whose work finishes on other threads: ticks until a condition
// holds, sleeping a little between frames so the other threads get on, within a wall-clock
// bound.
#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "engine/Loop.h"

namespace FrameworkTest {

/// Ticks until `done()` or `limit` of wall-clock time; returns whether `done()` held.
inline bool TickUntil(Engine::Loop& loop, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        loop.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Ticks `frames` frames without sleeping: engine time passes, the wall clock barely does.
inline void TickFrames(Engine::Loop& loop, int frames) {
    for (int i = 0; i < frames; ++i)
        loop.Tick();
}

/// Frames of the headless step that cover `duration` of engine time, plus one.
inline int FramesFor(std::chrono::milliseconds duration) {
    return static_cast<int>(duration.count() * 60 / 1000) + 2;
}

}  // namespace FrameworkTest
