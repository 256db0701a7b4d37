#include "framework/sdk/MainThread.h"

#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Loop.h"
#include "framework/sdk/SdkWorker.h"
#include "tests/framework/sdk/FrameDriver.h"

namespace {

using namespace TamselFramework::Sdk;
using namespace std::chrono_literals;

struct Seen {
    bool done = false;
    std::thread::id thread;
    std::string value;
    std::string error;
};

Engine::Task<void> Await(SdkFuture<std::string> future, std::chrono::milliseconds timeout,
                         Seen& seen) {
    auto outcome = co_await OnMainThread(future, timeout);
    seen.thread = std::this_thread::get_id();
    try {
        seen.value = outcome.Get();
    } catch (const std::exception& e) {
        seen.error = e.what();
    }
    seen.done = true;
}

TEST(OnMainThread, AnAnswerFromAnotherThreadResumesOnTheMainThreadAtTheNextFrame) {
    Engine::Loop loop;
    SdkPromise<std::string> promise;
    Seen seen;
    Await(promise.GetFuture(), 1000ms, seen).Forget();
    SdkWorker worker;
    worker.Run([promise]() mutable { promise.SetValue("answer"); });
    worker.WaitIdle();
    EXPECT_FALSE(seen.done);  // waits for the main thread
    loop.Tick();
    ASSERT_TRUE(seen.done);
    EXPECT_EQ(seen.value, "answer");
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    EXPECT_NE(worker.ThreadId(), std::this_thread::get_id());
}

TEST(OnMainThread, AnAnswerAlreadyThereContinuesAtOnce) {
    Engine::Loop loop;
    Seen seen;
    Await(SdkFuture<std::string>::FromValue("ready"), 1000ms, seen).Forget();
    EXPECT_TRUE(seen.done);
    EXPECT_EQ(seen.value, "ready");
}

TEST(OnMainThread, NoAnswerInTimeEndsWithATimeOutAndALateAnswerIsIgnored) {
    Engine::Loop loop;
    SdkPromise<std::string> promise;
    Seen seen;
    Await(promise.GetFuture(), 500ms, seen).Forget();
    FrameworkTest::TickFrames(loop, 20);
    EXPECT_FALSE(seen.done);
    FrameworkTest::TickFrames(loop, FrameworkTest::FramesFor(500ms));
    ASSERT_TRUE(seen.done);
    EXPECT_EQ(seen.error, "no answer within 500 ms");
    std::thread late([promise]() mutable { promise.SetValue("late"); });
    late.join();
    loop.Tick();
    EXPECT_EQ(seen.value, "");
}

TEST(OnMainThread, TheTimeOutRunsOnUnscaledTime) {
    Engine::Loop loop;
    loop.SetTimeScale(0.0f);
    SdkPromise<std::string> promise;
    Seen seen;
    Await(promise.GetFuture(), 500ms, seen).Forget();
    FrameworkTest::TickFrames(loop, FrameworkTest::FramesFor(500ms));
    EXPECT_TRUE(seen.done);  // a paused game does not hold a lost answer forever
}

TEST(OnMainThread, AnExceptionReachesTheAwaiterWithItsNestedMessage) {
    Engine::Loop loop;
    SdkPromise<std::string> promise;
    Seen seen;
    Await(promise.GetFuture(), 1000ms, seen).Forget();
    try {
        try {
            throw std::runtime_error("inner cause");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("outer failure"));
        }
    } catch (...) {
        EXPECT_EQ(ExceptionText(std::current_exception()), "outer failure\ninner cause");
        promise.SetException(std::current_exception());
    }
    ASSERT_TRUE(seen.done);
    EXPECT_EQ(seen.error, "outer failure");
}

}  // namespace
