#include "framework/common/AwaitForSignal.h"

#include <thread>

#include <gtest/gtest.h>

#include "engine/Loop.h"

namespace {

using TamselFramework::Common::AwaitForSignal;

TEST(AwaitForSignal, ASignalGivenBeforeTheWaitCompletesItWithoutAFrame) {
    Engine::Loop loop;
    AwaitForSignal waiter;
    waiter.Signal();
    auto task = waiter.WaitTask();
    EXPECT_TRUE(task.IsDone());
    EXPECT_FALSE(waiter.IsSignalled());
}

TEST(AwaitForSignal, AWaitEndsOnTheFrameTheSignalIsSeenAndOneSignalReleasesOneWait) {
    Engine::Loop loop;
    AwaitForSignal waiter;
    auto first = waiter.WaitTask();
    auto second = waiter.WaitTask();
    for (int i = 0; i < 5; ++i)
        loop.Tick();
    EXPECT_FALSE(first.IsDone());
    std::thread callback([&] { waiter.Signal(); });
    callback.join();
    loop.Tick();
    EXPECT_NE(first.IsDone(), second.IsDone());
    EXPECT_FALSE(waiter.IsSignalled());
    waiter.Signal();
    loop.Tick();
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsDone());
}

TEST(AwaitForSignal, TheDetachedWaitConsumesTheNextSignal) {
    Engine::Loop loop;
    AwaitForSignal waiter;
    waiter.Wait();
    loop.Tick();
    waiter.Signal();
    loop.Tick();
    EXPECT_FALSE(waiter.IsSignalled());
    waiter.Signal();
    loop.Tick();
    EXPECT_TRUE(waiter.IsSignalled());  // nobody waits any more
}

}  // namespace
