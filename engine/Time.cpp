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

}  // namespace Engine
