/*
 * Forwards each call to the loop that is current at that moment, keeping no state of its own, so
 * values follow a change of loop at once. Engine and unscaled values come from the loop's clock,
 * game time from its scheduler.
 */
#include "engine/Time.h"

#include "engine/Loop.h"

namespace Engine {

float Time::DeltaTime() {
    Loop* loop = Loop::Current();
    return loop != nullptr ? loop->Clock().deltaTime : 0.0f;
}

float Time::UnscaledDeltaTime() {
    Loop* loop = Loop::Current();
    return loop != nullptr ? loop->Clock().unscaledDeltaTime : 0.0f;
}

float Time::TimeScale() {
    Loop* loop = Loop::Current();
    return loop != nullptr ? loop->Clock().timeScale : 1.0f;
}

// Without a current loop the scale is dropped, not remembered for a later one.
void Time::SetTimeScale(float scale) {
    if (Loop* loop = Loop::Current())
        loop->SetTimeScale(scale);
}

double Time::ElapsedTime() {
    Loop* loop = Loop::Current();
    return loop != nullptr ? loop->Clock().time : 0.0;
}

double Time::UnscaledElapsedTime() {
    Loop* loop = Loop::Current();
    return loop != nullptr ? loop->Clock().unscaledTime : 0.0;
}

std::int64_t Time::FrameCount() {
    Loop* loop = Loop::Current();
    return loop != nullptr ? loop->Clock().frameCount : 0;
}

double Time::GameTime() {
    Loop* loop = Loop::Current();
    return loop != nullptr ? loop->Scheduler().Now(TimeKind::Game) : 0.0;
}

float Time::GameDeltaTime() {
    Loop* loop = Loop::Current();
    // The scheduler sums the delta as a double; it is narrowed only here.
    return loop != nullptr ? static_cast<float>(loop->Scheduler().GameDeltaTime()) : 0.0f;
}

void Time::AdvanceGameTime(float seconds) {
    if (Loop* loop = Loop::Current())
        loop->Scheduler().AdvanceGameTime(seconds);
}

}  // namespace Engine
