#include "engine/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace {

using Engine::MainThreadQueue;

struct Counter : Engine::Component {
    int hits = 0;
};

// Eight producers post while the main thread keeps draining; every item arrives once, each
// producer's items in the order it posted them, and items bound to a dead target never run.
TEST(MainThreadQueue, EightThreadsDeliverEveryItemOnceInPerThreadOrder) {
    constexpr int THREADS = 8;
    constexpr int ITEMS = 2000;
    Engine::Loop loop;
    Engine::GameObject* keeper = Engine::GameObject::Create("Keeper");
    Engine::Ref<Counter> alive = keeper->AddComponent<Counter>();
    Engine::GameObject* doomed = Engine::GameObject::Create("Doomed");
    Engine::Ref<Counter> dying = doomed->AddComponent<Counter>();

    MainThreadQueue queue(THREADS * ITEMS * 2);
    std::vector<std::vector<int>> received(THREADS);  // touched only by the draining thread
    std::atomic<int> finished{0};
    std::atomic<bool> doomedIsDead{false};
    int doomedRunsAfterDeath = 0;

    std::vector<std::thread> producers;
    for (int t = 0; t < THREADS; ++t) {
        producers.emplace_back([&, t] {
            for (int i = 0; i < ITEMS; ++i) {
                auto posted = queue.Post(alive, [&received, t, i](Counter& c) {
                    ++c.hits;
                    received[t].push_back(i);
                });
                EXPECT_TRUE(posted.Ok()) << posted.Error();
                auto toDoomed = queue.Post(dying, [&](Counter&) {
                    if (doomedIsDead.load())
                        ++doomedRunsAfterDeath;
                });
                EXPECT_TRUE(toDoomed.Ok()) << toDoomed.Error();
            }
            ++finished;
        });
    }
    // Drain while the producers run, a bounded number of frames; the doomed target dies early.
    int frames = 0;
    while (finished.load() < THREADS && frames < 2000000) {
        queue.Drain();
        if (++frames == 20) {
            Engine::Object::DestroyImmediate(doomed);
            doomedIsDead = true;
        }
    }
    for (auto& producer : producers)
        producer.join();
    if (!doomedIsDead) {
        Engine::Object::DestroyImmediate(doomed);
        doomedIsDead = true;
    }
    queue.Drain();

    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_EQ(doomedRunsAfterDeath, 0);
    EXPECT_FALSE(dying.IsAlive());
    EXPECT_EQ(alive->hits, THREADS * ITEMS);
    std::vector<int> expected(ITEMS);
    std::iota(expected.begin(), expected.end(), 0);
    for (int t = 0; t < THREADS; ++t)
        EXPECT_EQ(received[t], expected) << "producer " << t;
}

struct UpdateProbe : Engine::Component {
    std::vector<std::string>* trace = nullptr;
    void Update() override { trace->push_back("Update"); }
};

TEST(MainThreadQueue, TheLoopDrainsTheMainQueueAtTheStartOfEachFrame) {
    Engine::Loop loop;
    std::vector<std::string> trace;
    Engine::GameObject::Create("Probe")->AddComponent<UpdateProbe>()->trace = &trace;
    EXPECT_TRUE(MainThreadQueue::Main().IsMainThread());

    std::thread([&] {
        EXPECT_FALSE(MainThreadQueue::Main().IsMainThread());
        (void)MainThreadQueue::Main().Post([&] { trace.push_back("posted"); });
    }).join();
    EXPECT_TRUE(trace.empty());
    loop.Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"posted", "Update"}));
    loop.Tick();
    EXPECT_EQ(trace.size(), 3u);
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
    (void)queue.Post([&] {
        trace.push_back("a");
        (void)queue.Post([&] { trace.push_back("posted by a"); });
        EXPECT_EQ(queue.Drain(), 0u);  // no nested drain
    });
    (void)queue.Post([&] { throw std::runtime_error("boom"); });
    (void)queue.Post([&] { trace.push_back("b"); });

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
