/*
 * Drives the tween system by hand, without the engine loop, by calling its update with chosen time
 * steps. Tweens live in shared static state, so the fixture empties it and restores the global
 * speed around each test. The tests capture local variables by reference as tween targets, step
 * whole frames of 1/60 s and compare the values with hand-worked points on the ease. Sequences,
 * loops, delays, kills and dead targets are covered the same way.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Ease;
using Engine::Tweens;

constexpr float FRAME = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
protected:
    // Both ends reset the shared state: tweens left over from a test hold references to its locals
    // and must not be updated after it returns.
    void SetUp() override {
        Tweens::KillAll();
        Tweens::SetTimeScale(1.0f);
    }
    void TearDown() override {
        Tweens::KillAll();
        Tweens::SetTimeScale(1.0f);
    }
    // Passes the same step as scaled and unscaled time; a test that needs them to differ calls
    // Update itself.
    static void Frames(int n, float dt = FRAME) {
        for (int i = 0; i < n; ++i)
            Tweens::Update(dt, dt);
    }
};

TEST_F(TweenTest, FloatTweenFollowsItsEaseAndCompletesOnce) {
    float value = 10.0f;
    int completions = 0;
    // The start is read through the getter, so the tween runs from 10 to 20 and is at 10 + 10 *
    // 0.75 = 17.5 halfway.
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 20.0f, 1.0f)
        .SetEase(Ease::OutQuad)
        .OnComplete([&] { ++completions; });
    Frames(30);
    EXPECT_NEAR(value, 17.5f, 1e-3f);  // OutQuad(0.5) = 0.75
    Frames(30);
    EXPECT_FLOAT_EQ(value, 20.0f);
    EXPECT_EQ(completions, 1);
    // Extra frames past the end show that a finished tween neither fires again nor stays in the
    // active list.
    Frames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, GlobalTimeScaleFreezesAndSlows) {
    struct Case {
        float scale;
        int frames;
        float expected;
    };
    for (const Case& c : {Case{0.0f, 60, 0.0f}, Case{0.2f, 60, 0.2f}, Case{1.0f, 30, 0.5f}}) {
        // The slowed and frozen tweens are still running when their case ends, and their setters
        // refer to that case's `value`, so they must go before the next pass.
        Tweens::KillAll();
        Tweens::SetTimeScale(c.scale);
        float value = 0.0f;
        Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
        Frames(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-4f) << "scale " << c.scale;
    }
}

TEST_F(TweenTest, EngineTimeScaleStopsAllButUnscaledTweens) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; })
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // Scaled time stands still while real time advances by half a second, as in a paused game.
    for (int i = 0; i < 30; ++i)
        Tweens::Update(0.0f, FRAME);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
}

TEST_F(TweenTest, DelayAndZeroDurationApplyAtTheNextUpdate) {
    float value = 0.0f;
    bool done = false;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 5.0f, 0.0f).OnComplete([&] {
        done = true;
    });
    EXPECT_FALSE(done);  // configured in this frame, applied in the tween phase
    Frames(1);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_TRUE(done);

    float delayed = 1.0f;
    Tweens::To([&] { return delayed; }, [&](float v) { delayed = v; }, 3.0f, 0.5f)
        .SetDelay(0.5f)
        .SetEase(Ease::Linear);
    delayed = 2.0f;  // the start value is read when the delay ends
    // Thirty frames use up exactly the delay, so nothing has been written yet. The next 15 are
    // half the duration, from 2 towards 3, giving 2.5; a start value read at creation would give
    // 2.
    Frames(30);
    EXPECT_FLOAT_EQ(delayed, 2.0f);
    Frames(15);
    EXPECT_NEAR(delayed, 2.5f, 1e-3f);
}

TEST_F(TweenTest, YoyoLoopsReturnAlongTheSamePath) {
    float value = 0.0f;
    int completions = 0;
    Tweens::Value(0.0f, 1.0f, 0.5f, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .OnComplete([&] { ++completions; });
    Frames(15);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(value, 1.0f, 1e-3f);
    // 42 frames are 0.7 s: one full loop of 0.5 s and 0.2 s of the way back, so 1 - 0.2 / 0.5 =
    // 0.6.
    Frames(12);
    EXPECT_NEAR(value, 0.6f, 1e-3f);
    Frames(18);
    // OnComplete belongs to the whole run of loops, so the turn at 0.5 s does not count as a
    // completion.
    EXPECT_NEAR(value, 0.0f, 1e-4f);
    EXPECT_EQ(completions, 1);

    // Endless yoyo keeps going.
    Engine::Tween endless = Tweens::Value(0.0f, 1.0f, 0.5f, [&](float v) { value = v; })
                                .SetEase(Ease::Linear)
                                .SetLoops(-1, Engine::LoopType::Yoyo);
    // 600 frames are 20 loops of half a second, an even number, so the value is back at 0 and
    // rising; 15 more frames bring it to 0.5.
    Frames(600 + 15);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_NEAR(value, 0.5f, 1e-3f);
}

TEST_F(TweenTest, SequenceAppendsJoinsAndFiresCallbacksInOrder) {
    std::vector<std::string> trace;
    float a = 0.0f;
    float b = 0.0f;
    Engine::Sequence seq = Tweens::CreateSequence();
    // Timeline in seconds: `a` rises from 0 to 0.5 while the joined `b` runs from 0 to 0.25,
    // "middle" fires at 0.5, and `a` falls from 0.5 to 1. The inserted callback takes an absolute
    // time, so adding it last does not put it at the end.
    seq.AppendCallback([&] { trace.push_back("start"); })
        .Append(Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f)
                    .SetEase(Ease::Linear)
                    .OnComplete([&] { trace.push_back("a"); }))
        .Join(Tweens::To([&] { return b; }, [&](float v) { b = v; }, 2.0f, 0.25f)
                  .SetEase(Ease::Linear)
                  .OnComplete([&] { trace.push_back("b"); }))
        .AppendCallback([&] { trace.push_back("middle"); })
        .Append(Tweens::To([&] { return a; }, [&](float v) { a = v; }, 0.0f, 0.5f)
                    .SetEase(Ease::Linear))
        .InsertCallback(0.1f, [&] { trace.push_back("at 0.1"); });
    seq.OnComplete([&] { trace.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    // Tweens handed to a sequence no longer count on their own; only the sequence is active.
    EXPECT_EQ(Tweens::ActiveCount(), 1);

    Frames(15);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_NEAR(b, 2.0f, 1e-3f);
    Frames(30);  // 0.75 s: the second move starts from where the first ended
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(a, 0.0f, 1e-4f);
    // The order follows the timeline and not the order of the calls: 0, 0.1, 0.25, 0.5, 0.5, 1. At
    // 0.5 the ending tween reports before the callback appended after it.
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "at 0.1", "b", "a", "middle", "done"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, KillByTargetReachesTweensAndSequencesButNotOthers) {
    int targetA = 0;
    int targetB = 0;
    float value = 0.0f;
    bool completed = false;
    bool killed = false;
    Engine::Tween own = Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
                            .SetId(&targetA)
                            .OnComplete([&] { completed = true; })
                            .OnKill([&] { killed = true; });
    Engine::Sequence seq = Tweens::CreateSequence();
    // The id is set on the inner tween alone, and a kill by that id takes the whole sequence with
    // it.
    seq.Append(Tweens::Value(0.0f, 1.0f, 1.0f, nullptr).SetId(&targetA));
    Engine::Tween other = Tweens::Value(0.0f, 1.0f, 1.0f, nullptr).SetId(&targetB);
    Frames(10);
    // The two are `own` and the sequence; the inner tween is not counted separately.
    EXPECT_EQ(Tweens::Kill(&targetA), 2);
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
    float frozen = value;
    Frames(10);
    EXPECT_FLOAT_EQ(value, frozen);

    // Kill with complete jumps to the end and completes.
    Tweens::Kill(&targetB, true);
    EXPECT_TRUE(other.IsComplete());
}

TEST_F(TweenTest, DeadTargetKillsWithoutCompleting) {
    bool alive = true;
    bool completed = false;
    float value = 0.0f;
    // The last argument tells whether the target still lives. It turns false after 10 of 60
    // frames, and the 100 frames that follow would be enough to complete the tween if it were
    // still running.
    Tweens::MakeValue<float>(
        [&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1.0f,
        [](const float& a, const float& b, float k) { return a + (b - a) * k; }, nullptr, &value,
        [&] { return alive; })
        .OnComplete([&] { completed = true; });
    Frames(10);
    alive = false;
    Frames(100);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
