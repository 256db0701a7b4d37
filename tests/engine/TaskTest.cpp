/*
 * Drives coroutine tasks with a loop stepped by hand and compares what they wrote to a shared
 * trace with an expected string, so both the order and the frame of each resumption are pinned
 * down. A task runs synchronously until its first wait that is not ready. After that it moves on
 * inside Tick or RunHeadless, or inside the call that completes a completion source. Tasks handed
 * to the scope are held there until they finish or the scope ends, while the others are held in
 * local variables and read through IsDone, IsFaulted and GetResult.
 */
#include "engine/Task.h"

#include <gtest/gtest.h>

#include "engine/Await.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using Engine::Task;
using EngineTest::Trace;

class TaskTest : public ::testing::Test {
protected:
    Trace trace;  // outlives the loop: objects write to it while the loop shuts down
    Engine::Loop loop;
    // Declared last and so destroyed first: tasks still waiting are dropped while the loop and the
    // trace they refer to exist.
    Engine::Scope scope;
};

// The tag is taken by value, so the coroutine keeps its own copy across the wait. The trace is
// only referenced and must outlive the task.
Task<void> AfterDelay(Trace& trace, std::string tag, int ms) {
    co_await Engine::Delay(ms);
    trace.Add(tag + "@" + std::to_string(Engine::Time::FrameCount()));
}

// Two frames give about 33 ms, too little for 35 and 45, so both fall to frame 3. There a45 comes
// first because it was created first, although its delay is longer.
TEST_F(TaskTest, WaitsDueInOneFrameResumeInCreationOrder) {
    // 45 ms and 35 ms are both due in frame 3 (at 50 ms); 10 ms is due in frame 1.
    scope.Run(AfterDelay(trace, "a45", 45));
    scope.Run(AfterDelay(trace, "b35", 35));
    scope.Run(AfterDelay(trace, "c10", 10));
    // The trace is passed as a parameter instead of being captured. Parameters live in the
    // coroutine, whereas captures live in the lambda object, a temporary that is gone after this
    // statement.
    scope.Run([](Trace& t) -> Task<void> {
        co_await Engine::WaitUntil([] { return Engine::Time::FrameCount() >= 3; });
        t.Add("until@" + std::to_string(Engine::Time::FrameCount()));
    }(trace));
    // A delay of 0 is still a real wait: it ends in frame 1, not inside Run.
    scope.Run(AfterDelay(trace, "d0", 0));
    loop.RunHeadless(4);
    EXPECT_EQ(trace.Joined(), "c10@1 d0@1 a45@3 b35@3 until@3");
    // Finished tasks no longer count in the scope.
    EXPECT_EQ(scope.TaskCount(), 0);
}

TEST_F(TaskTest, ReadyWaitsAndFinishedTasksContinueAtOnce) {
    auto body = [](Trace& t) -> Task<int> {
        t.Add("start");
        // The predicate is checked at the await itself, so a condition that already holds costs no
        // frame.
        co_await Engine::WaitUntil([] { return true; });
        t.Add("after-until");
        Task<int> done = Engine::FromResult(7);
        int v = co_await done;
        t.Add("awaited " + std::to_string(v));
        // Runs at once up to its own NextFrame, which is therefore registered before the one in
        // the body below. In frame 1 "slow done" is written first, and the body wakes for its
        // second wait.
        Task<int> slow = [](Trace& tt) -> Task<int> {
            co_await Engine::NextFrame();
            tt.Add("slow done");
            co_return 5;
        }(t);
        co_await Engine::NextFrame();
        co_await Engine::NextFrame();
        // A bool goes through to_string as a number, hence the "1" in the expected text.
        t.Add("slow finished: " + std::to_string(slow.IsDone()));
        int s = co_await slow;  // already finished: no frame passes
        t.Add("got " + std::to_string(s) + "@" + std::to_string(Engine::Time::FrameCount()));
        co_return v + s;
    };
    Task<int> task = body(trace);
    EXPECT_EQ(trace.Joined(), "start after-until awaited 7")
        << "ran synchronously to the first real wait";
    // The first tick ends only the first of the two NextFrame waits. The second tick ends the
    // other, and the result is 7 + 5 = 12.
    loop.Tick();
    EXPECT_FALSE(task.IsDone());
    loop.Tick();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.GetResult(), 12);
    EXPECT_EQ(trace.Joined(), "start after-until awaited 7 slow done slow finished: 1 got 5@2");
}

TEST_F(TaskTest, FaultsPropagateToTheAwaiter) {
    auto failing = []() -> Task<int> {
        co_await Engine::NextFrame();
        throw std::runtime_error("no such row");
    };
    // Kept in a named variable because the coroutine reaches failing and trace through the
    // captures after its wait, so the lambda object has to live until the loop has run.
    auto outer = [&]() -> Task<void> {
        try {
            co_await failing();
        } catch (const std::exception& e) {
            trace.Add(std::string("caught ") + e.what());
        }
    };
    Engine::Log::Capture capture;
    scope.Run(outer());
    loop.RunHeadless(2);
    EXPECT_EQ(trace.Joined(), "caught no such row");
    // Awaiting a faulted task counts as observing it, so nothing is logged even though the
    // exception was thrown in a later frame.
    EXPECT_EQ(capture.Count("Unobserved"), 0);
}

TEST_F(TaskTest, ForgottenFaultIsLoggedNotLost) {
    Engine::Log::Capture capture;
    []() -> Task<void> {
        // 100 ms is about six frames, so this fault happens during RunHeadless(10), long after
        // Forget has given up the handle.
        co_await Engine::Delay(100);
        throw std::runtime_error("save failed");
    }()
                .Forget();
    // Faults before the first wait, and a dropped finished task, are reported too.
    []() -> Task<void> {
        throw std::runtime_error("at once");
        // Unreachable, but it makes the lambda a coroutine. Without it the exception would leave
        // the call directly instead of being stored in a task.
        co_return;
    }()
                .Forget();
    {
        // Already faulted when it is created. The end of the block destroys it unobserved, and
        // that is the moment the fault is reported.
        Task<void> dropped = []() -> Task<void> {
            throw std::runtime_error("dropped");
            co_return;
        }();
    }
    EXPECT_TRUE(capture.Contains("Unobserved fault: at once", Engine::LogLevel::Exception));
    EXPECT_TRUE(capture.Contains("Unobserved fault: dropped", Engine::LogLevel::Exception));
    // The delayed task is still suspended here, so there is no fault to report yet.
    EXPECT_FALSE(capture.Contains("save failed"));
    loop.RunHeadless(10);
    EXPECT_TRUE(capture.Contains("Unobserved fault: save failed", Engine::LogLevel::Exception));
}

// The delays end in the order 2, 3, 1 while the results must come back as 1, 2, 3, so results
// follow the position in the input and not the time of completion. After two frames the 50 ms task
// is still waiting, which holds back the whole.
TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndKeepsOrder) {
    auto value = [](int ms, int v) -> Task<int> {
        co_await Engine::Delay(ms);
        co_return v;
    };
    std::vector<Task<int>> tasks;
    tasks.push_back(value(50, 1));
    tasks.push_back(value(10, 2));
    tasks.push_back(value(30, 3));
    Task<std::vector<int>> all = Engine::WhenAll(std::move(tasks));
    loop.RunHeadless(2);
    EXPECT_FALSE(all.IsDone());
    loop.RunHeadless(2);
    ASSERT_TRUE(all.IsDone());
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2, 3}));

    // A fault is rethrown only once every task has finished.
    auto fail = [](int ms) -> Task<void> {
        co_await Engine::Delay(ms);
        throw std::runtime_error("first");
    };
    auto ok = [&](int ms) -> Task<void> {
        co_await Engine::Delay(ms);
        trace.Add("ok done");
    };
    // The first task faults in frame 1 and the other needs about six frames. After three frames
    // the combined task must still be pending, and after eight it is faulted with "ok done"
    // already written.
    Task<void> mixed = Engine::WhenAll(fail(10), ok(100));
    loop.RunHeadless(3);
    EXPECT_FALSE(mixed.IsDone());
    loop.RunHeadless(5);
    ASSERT_TRUE(mixed.IsFaulted());
    EXPECT_EQ(trace.Joined(), "ok done");
    EXPECT_THROW(mixed.GetResult(), std::runtime_error);
}

}  // namespace

#include "engine/TaskCompletionSource.h"

namespace {

TEST_F(TaskTest, CompletionSourceResumesEveryWaiterInOrder) {
    Engine::TaskCompletionSource<int> source;
    // Each call gets its own task from the source, and both wait for the same value.
    auto wait = [&](std::string tag) -> Task<void> {
        int v = co_await source.GetTask();
        trace.Add(tag + "=" + std::to_string(v));
    };
    scope.Run(wait("a"));
    scope.Run(wait("b"));
    loop.RunHeadless(3);
    EXPECT_EQ(trace.Joined(), "");
    // The first completion wins and returns true. The waiters run before the call returns, so the
    // trace is complete without another tick.
    EXPECT_TRUE(source.TrySetResult(4));
    EXPECT_EQ(trace.Joined(), "a=4 b=4") << "resumed inside the call that completes";
    // A second completion is refused and changes nothing: the task taken afterwards still yields
    // 4.
    EXPECT_FALSE(source.TrySetResult(5));
    Task<int> late = source.GetTask();
    ASSERT_TRUE(late.IsDone()) << "a completed source finishes at once";
    EXPECT_EQ(late.GetResult(), 4);

    Engine::TaskCompletionSource<> failed;
    // Taken before the source fails, so the exception has to reach a task that already exists. No
    // frame is needed for that.
    Task<void> waiter = failed.GetTask();
    failed.TrySetException(std::make_exception_ptr(std::runtime_error("closed")));
    EXPECT_THROW(waiter.GetResult(), std::runtime_error);

    // A waiter whose scope was cancelled is not resumed.
    Engine::TaskCompletionSource<int> never;
    {
        // Ends with this block while its task still waits, which cancels the task before the
        // source is completed.
        Engine::Scope inner;
        inner.Run([&]() -> Task<void> {
            int v = co_await never.GetTask();
            trace.Add("never=" + std::to_string(v));
        }());
    }
    never.TrySetResult(1);
    EXPECT_EQ(trace.Joined(), "a=4 b=4");
}

}  // namespace

#include <memory>

namespace {

TEST_F(TaskTest, WaitUntilKeepsANamedPredicateWithOwningCaptures) {
    auto state = std::make_shared<int>(0);
    scope.Run([](std::shared_ptr<int> s, Trace& t) -> Task<void> {
        auto reached = [s] { return *s >= 3; };  // owns a shared_ptr: named, not a temporary
        co_await Engine::WaitUntil(reached);
        t.Add("reached");
        // The same predicate is used again, so it must survive the first wait. It is still true at
        // this point, so the task suspends until the value falls below 3.
        co_await Engine::WaitWhile(reached);
        t.Add("dropped");
    }(state, trace));
    // The values 1 and 2 leave the task waiting. The tick after 3 resumes it, and it stops again
    // at WaitWhile.
    for (int i = 1; i <= 3; ++i) {
        *state = i;
        loop.Tick();
    }
    EXPECT_EQ(trace.Joined(), "reached");
    *state = 0;
    loop.Tick();
    EXPECT_EQ(trace.Joined(), "reached dropped");
    // The finished task has released its parameter, the named predicate and whatever the waits
    // held, leaving only the local owner.
    EXPECT_EQ(state.use_count(), 1);
}

TEST_F(TaskTest, APredicateThatThrowsFaultsTheWaitingTask) {
    int checks = 0;
    Task<void> task = [](int& n) -> Task<void> {
        // Returns false twice and throws on the third check. The exception ends the task, and the
        // count staying at 3 after five frames shows that the predicate is not called again.
        co_await Engine::WaitUntil([&n]() -> bool {
            if (++n == 3)
                throw std::runtime_error("bad state");
            return false;
        });
    }(checks);
    loop.RunHeadless(5);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(checks, 3);
    EXPECT_THROW(task.GetResult(), std::runtime_error);
}

}  // namespace
