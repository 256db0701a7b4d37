// The current loop's clocks, read the way game code expects:
//
//   position += velocity * Engine::Time::DeltaTime();
//
// Engine time is the unscaled frame time multiplied by TimeScale, which the battle settings
// popup sets to 0 to pause; unscaled time always runs. Game speed (the game's own scale of
// update handlers) is not the engine's business. Without a loop, every value reads 0
// (TimeScale 1).
#pragma once
#include <cstdint>

namespace Engine {

class Time {
public:
    /// Seconds of engine time this frame: UnscaledDeltaTime() × TimeScale().
    static float DeltaTime();
    /// Seconds of real frame time (1/60 headless).
    static float UnscaledDeltaTime();
    static float TimeScale();
    /// Takes effect from the next frame; 0 freezes engine time and engine-time delays.
    static void SetTimeScale(float scale);
    /// Seconds of engine time since the loop started, at the start of this frame.
    static double ElapsedTime();
    /// Seconds of unscaled time since the loop started.
    static double UnscaledElapsedTime();
    /// Frames started so far (1 during the first frame).
    static std::int64_t FrameCount();
};

}  // namespace Engine
