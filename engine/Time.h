// The current loop's clocks, read the way game code expects:
//
//   position += velocity * Engine::Time::DeltaTime();
//
// Three clocks, and what runs on each:
// - Engine time (DeltaTime = UnscaledDeltaTime × TimeScale; the battle settings popup sets
//   TimeScale 0 to pause): components' Update and LateUpdate, Delay, WaitForSeconds,
//   Scope::Invoke and Component::Invoke, animators (times their Speed), navigation agents
//   (at their Speed), follow cameras and tweens (times the tweens' global time scale).
// - Unscaled time: DelayUnscaled, WaitForSecondsRealtime, Scope::InvokeUnscaled, animators in
//   UnscaledTime mode, unscaled tweens, scroll views, audio, the wall-clock driver.
// - Game time: the game's own clock, engine time × the game speed, advanced once per frame
//   by the game's update loop (GameFlowManager), and not at all while that loop is paused:
//   its update handlers (their dt), WaitForGameSeconds and Scope::InvokeGameTime. The game
//   speed also reaches the tweens (their global time scale) and, through the game's
//   GameSpeedFollower, unit animators and navigation agents.
// Without a loop, every value reads 0 (TimeScale 1).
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

    /// Seconds of game time since the loop started.
    static double GameTime();
    /// Seconds of game time advanced in this frame so far.
    static float GameDeltaTime();
    /// Moves game time on by `seconds` (0 or more). The game's update loop calls it once per
    /// frame with its scaled delta time; nothing else should.
    static void AdvanceGameTime(float seconds);
};

}  // namespace Engine
