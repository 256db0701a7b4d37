#include "engine/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace {

using Engine::MainThreadQueue;

// Eight producers post while the main thread keeps draining; every item arrives once, each
// producer's items in the order it posted them, and items bound to a dead target never run.
TEST(MainThreadQueue, EightThreadsDeliverEveryItemOnceInPerThreadOrder) {
    constexpr int THREADS = 8;
    constexpr int ITEMS = 2000;
    MainThreadQueue queue(THREADS * ITEMS);
    std::vector<std::vector<int>> received(THREADS);  // touched only by the draining thread
    auto alive = std::make_shared<std::atomic<bool>>(true);
    auto dead = std::make_shared<std::atomic<bool>>(false);
    std::atomic<int> deadRuns{0};
    std::atomic<int> finished{0};

    std::vector<std::thread> producers;
    for (int t = 0; t < THREADS; ++t) {
        producers.emplace_back([&, t] {
            for (int i = 0; i < ITEMS; ++i) {
                auto target = i % 5 == 0 ? dead : alive;
                auto posted = queue.Post([&received, t, i] { received[t].push_back(i); },
                                         [target] { return target->load(); });
                ASSERT_TRUE(posted.Ok()) << posted.Error();
                if (i % 7 == 0) {
                    ASSERT_TRUE(
                        queue.Post([&deadRuns] { ++deadRuns; }, [dead] { return dead->load(); })
                            .Ok());
                }
            }
            ++finished;
        });
    }
    // Drain while the producers run: a bounded number of frames, like the loop would.
    int frames = 0;
    while (finished.load() < THREADS && frames < 1000000) {
        queue.Drain();
        ++frames;
    }
    for (auto& producer : producers)
        producer.join();
    queue.Drain();

    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_EQ(deadRuns.load(), 0);
    for (int t = 0; t < THREADS; ++t) {
        std::vector<int> expected;
        for (int i = 0; i < ITEMS; ++i) {
            if (i % 5 != 0)
                expected.push_back(i);
        }
        EXPECT_EQ(received[t], expected) << "producer " << t;
    }
}

TEST(MainThreadQueue, AFullQueueRefusesWithAClearError) {
    MainThreadQueue queue(3);
    int runs = 0;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(queue.Post([&] { ++runs; }).Ok());
    Engine::Log::Capture capture;
    auto refused = queue.Post([&] { ++runs; });
    ASSERT_FALSE(refused.Ok());
    EXPECT_NE(refused.Error().find("full"), std::string::npos);
    EXPECT_NE(refused.Error().find("3"), std::string::npos);
    EXPECT_TRUE(capture.Contains("Queue full", Engine::LogLevel::Error));
    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(queue.Post([&] { ++runs; }).Ok());  // room again after the drain
    EXPECT_FALSE(queue.Post(nullptr).Ok());
}

TEST(MainThreadQueue, EntriesPostedWhileDrainingWaitForTheNextFrame) {
    MainThreadQueue queue;
    std::vector<std::string> trace;
    queue.Post([&] {
        trace.push_back("a");
        queue.Post([&] { trace.push_back("posted by a"); });
        EXPECT_EQ(queue.Drain(), 0u);  // no nested drain
    });
    queue.Post([&] { throw std::runtime_error("boom"); });
    queue.Post([&] { trace.push_back("b"); });

    Engine::Log::Capture capture;
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(capture.Contains("boom", Engine::LogLevel::Exception));
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(trace.back(), "posted by a");
}

TEST(MainThreadQueue, KnowsTheMainThread) {
    MainThreadQueue queue;
    EXPECT_TRUE(queue.IsMainThread());
    bool otherIsMain = true;
    std::thread([&] { otherIsMain = queue.IsMainThread(); }).join();
    EXPECT_FALSE(otherIsMain);
}

}  // namespace
