#include "engine/Time.h"

#include <gtest/gtest.h>

#include "engine/Await.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace {

Engine::Task<void> MarkAfter(Engine::DelayAwaiter wait, std::int64_t& frame) {
    co_await std::move(wait);
    frame = Engine::Time::FrameCount();
}

TEST(Time, ClocksAndDelaysUnderTimeScale) {
    struct Case {
        float scale;
        double elapsedAfter120;       // engine seconds after 120 frames
        std::int64_t scaledDueFrame;  // frame a 1000 ms delay resumes; 0 = not yet
    };
    const Case cases[] = {{1.0f, 2.0, 60}, {0.5f, 1.0, 120}, {0.0f, 0.0, 0}};
    for (const Case& c : cases) {
        Engine::Loop loop;
        Engine::Time::SetTimeScale(c.scale);
        std::int64_t scaledFrame = 0;
        std::int64_t unscaledFrame = 0;
        std::int64_t secondsFrame = 0;
        Engine::Scope scope;
        scope.Run(MarkAfter(Engine::Delay(1000), scaledFrame));
        scope.Run(MarkAfter(Engine::DelayUnscaled(1000), unscaledFrame));
        scope.Run(MarkAfter(Engine::WaitForSeconds(1.0f), secondsFrame));
        loop.RunHeadless(120);
        EXPECT_NEAR(Engine::Time::ElapsedTime(), c.elapsedAfter120, 1e-5) << c.scale;
        EXPECT_NEAR(Engine::Time::UnscaledElapsedTime(), 2.0, 1e-5) << c.scale;
        EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), Engine::Loop::FIXED_DELTA_TIME * c.scale);
        EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), Engine::Loop::FIXED_DELTA_TIME);
        EXPECT_EQ(scaledFrame, c.scaledDueFrame) << c.scale;
        EXPECT_EQ(secondsFrame, c.scaledDueFrame) << c.scale;
        EXPECT_EQ(unscaledFrame, 60) << "unscaled time goes on at scale " << c.scale;
        EXPECT_EQ(Engine::Time::FrameCount(), 120);
    }
}

TEST(Time, PausedDelayResumesWhenTimeScaleReturns) {
    Engine::Loop loop;
    std::int64_t frame = 0;
    Engine::Scope scope;
    scope.Run(MarkAfter(Engine::Delay(500), frame));
    loop.RunHeadless(10);  // 10/60 s spent
    Engine::Time::SetTimeScale(0.0f);
    loop.RunHeadless(100);
    EXPECT_EQ(frame, 0);
    Engine::Time::SetTimeScale(1.0f);
    loop.RunHeadless(30);
    EXPECT_EQ(frame, 130) << "20 more frames of engine time after the pause";
}

TEST(Time, RefusesBadScalesAndReadsDefaultsWithoutALoop) {
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Engine::Time::DeltaTime(), 0.0f);
    Engine::Loop loop;
    Engine::Log::Capture capture;
    Engine::Time::SetTimeScale(-1.0f);
    Engine::Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(capture.Count("TimeScale must be"), 2);
}

}  // namespace
