/*
 * Drives a signal awaitable through a manually ticked engine loop and reads the outcome from
 * IsDone, GetResult and IsSignalled. A signal is remembered until a wait consumes it, so it may
 * come before the wait, and it releases a single wait. Each test creates the loop before it starts
 * waiting, because a pending wait finishes during a tick.
 */
#include "framework/common/AwaitForSignal.h"

#include <chrono>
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
    // The signal comes from another thread. Joining before the tick makes sure it is set when that
    // frame looks for it.
    std::thread callback([&] { waiter.Signal(); });
    callback.join();
    loop.Tick();
    // Two unequal flags mean exactly one wait finished, without fixing which one.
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

TEST(AwaitForSignal, ABoundedWaitTellsASignalFromATimeOut) {
    using namespace std::chrono_literals;
    Engine::Loop loop;
    AwaitForSignal waiter;
    auto signalled = waiter.WaitTask(10s);
    loop.Tick();
    waiter.Signal();
    loop.Tick();
    ASSERT_TRUE(signalled.IsDone());
    EXPECT_TRUE(signalled.GetResult());

    auto silent = waiter.WaitTask(50ms);
    // The real-time limit of 5 s ends the loop even if the 50 ms wait never gives up; the
    // assertion below then reports it.
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (!silent.IsDone() && std::chrono::steady_clock::now() < giveUp) {
        loop.Tick();
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(silent.IsDone());
    EXPECT_FALSE(silent.GetResult());
    waiter.Signal();
    EXPECT_TRUE(waiter.IsSignalled()) << "a wait that gave up consumes no later signal";
}

}  // namespace
