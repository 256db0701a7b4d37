/*
 * Checks the engine, unscaled and game clocks, and the waits that follow them, by running a
 * headless loop for a fixed number of frames. Each frame is 1/60 s, so due times can be stated as
 * exact frame numbers. The waiting tasks write the frame in which they resumed into a local
 * variable, which stays 0 while they are still waiting. The time scale affects the engine clock,
 * whereas the game clock moves only through AdvanceGameTime.
 */
#include "engine/Time.h"

#include <gtest/gtest.h>

#include "engine/Await.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace {

// Takes any of the delay kinds, as they share one awaiter type, and moves it into the await. The
// frame is written through a reference, so the variable must outlive the task.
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
    // At scale 0.5, 120 frames give 120 / 60 × 0.5 = 1 s of engine time, so a 1000 ms delay ends
    // exactly in the last frame. At scale 0 it never gets closer.
    const Case cases[] = {{1.0f, 2.0, 60}, {0.5f, 1.0, 120}, {0.0f, 0.0, 0}};
    for (const Case& c : cases) {
        // A new loop for each case starts the frame count and the clocks from zero again.
        Engine::Loop loop;
        Engine::Time::SetTimeScale(c.scale);
        std::int64_t scaledFrame = 0;
        std::int64_t unscaledFrame = 0;
        std::int64_t secondsFrame = 0;
        // Declared after the frame variables and the loop, so at scale 0 the tasks still waiting
        // are dropped before what they refer to.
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
    // Frames are still counted during the pause. The delay of 30 frames has 20 left, so it ends in
    // frame 10 + 100 + 20 = 130.
    Engine::Time::SetTimeScale(0.0f);
    loop.RunHeadless(100);
    EXPECT_EQ(frame, 0);
    Engine::Time::SetTimeScale(1.0f);
    loop.RunHeadless(30);
    EXPECT_EQ(frame, 130) << "20 more frames of engine time after the pause";
}

// Game time moves only as the game advances it: here a system stands in for the game's update
// loop, advancing engine time × a game speed each frame.
TEST(Time, GameTimeWaitsFollowOnlyTheGameClock) {
    struct Case {
        float speed;
        std::int64_t gameDueFrame;  // a 1 s game-time wait resumes; 0 = not yet
        double gameTimeAfter120;
    };
    const Case cases[] = {{1.0f, 60, 2.0}, {0.5f, 120, 1.0}, {0.0f, 0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Engine::Loop loop;
        // DeltaTime is already scaled by engine time, and the speed comes on top. At speed 0.5
        // each frame adds 1/120 s, so one game second takes 120 frames.
        Engine::Connection game = loop.AddSystem(Engine::Phase::Update, [&c] {
            Engine::Time::AdvanceGameTime(Engine::Time::DeltaTime() * c.speed);
        });
        std::int64_t gameFrame = 0;
        std::int64_t engineFrame = 0;
        std::int64_t invokedFrame = 0;
        Engine::Scope scope;
        scope.Run(MarkAfter(Engine::WaitForGameSeconds(1.0f), gameFrame));
        scope.Run(MarkAfter(Engine::WaitForSeconds(1.0f), engineFrame));
        // The name identifies the pending call, and IsInvoking below looks it up. After the call
        // has run the name is no longer pending, so it remains so only at speed 0.
        scope.InvokeGameTime("game", 1.0f, [&] { invokedFrame = Engine::Time::FrameCount(); });
        loop.RunHeadless(120);
        EXPECT_EQ(gameFrame, c.gameDueFrame);
        EXPECT_EQ(invokedFrame, c.gameDueFrame);
        EXPECT_EQ(engineFrame, 60) << "engine time knows nothing of the game speed";
        EXPECT_NEAR(Engine::Time::GameTime(), c.gameTimeAfter120, 1e-5);
        EXPECT_FLOAT_EQ(Engine::Time::GameDeltaTime(), Engine::Loop::FIXED_DELTA_TIME * c.speed);
        EXPECT_EQ(scope.IsInvoking("game"), c.gameDueFrame == 0);
    }
}

TEST(Time, WithoutTheGameAdvancingItGameTimeStandsStill) {
    Engine::Loop loop;
    std::int64_t frame = 0;
    Engine::Scope scope;
    scope.Run(MarkAfter(Engine::WaitForGameSeconds(0.5f), frame));
    loop.RunHeadless(100);
    EXPECT_EQ(frame, 0);
    EXPECT_EQ(Engine::Time::GameTime(), 0.0);
    Engine::Time::AdvanceGameTime(-1.0f);  // refused: the clock never runs back
    // Had the negative step counted, the clock would now stand at -0.5 and the wait would go on.
    // As it is, the clock reaches 0.5 and the next tick, frame 101, ends the wait.
    Engine::Time::AdvanceGameTime(0.5f);
    loop.Tick();
    EXPECT_EQ(frame, 101);
    // The advance was made between frames, so it moved the total but is not part of the delta of
    // the frame just run.
    EXPECT_EQ(Engine::Time::GameDeltaTime(), 0.0f) << "nothing advanced in this frame";
}

TEST(Time, RefusesBadScalesAndReadsDefaultsWithoutALoop) {
    // These reads come before the loop is created and must give neutral values: scale 1 and no
    // time passed.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Engine::Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Engine::Time::GameTime(), 0.0);
    Engine::Loop loop;
    Engine::Log::Capture capture;
    Engine::Time::SetTimeScale(-1.0f);
    // Every ordered comparison with NaN is false, so a check for negative values alone would let
    // it through.
    Engine::Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(capture.Count("TimeScale must be"), 2);
}

}  // namespace
