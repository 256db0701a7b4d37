#include "engine/Log.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(Log, CaptureSeesMessagesAtOrAboveTheLevel) {
    Engine::Log::Capture capture;
    Engine::Log::Info("hello");
    Engine::Log::Error("[ Loader ] 실패");
    EXPECT_TRUE(capture.Contains("hello"));
    EXPECT_TRUE(capture.Contains("실패", Engine::LogLevel::Error));
    EXPECT_FALSE(capture.Contains("hello", Engine::LogLevel::Warning));
}

TEST(Log, ListenerMayRemoveItselfWhileCalled) {
    Engine::Log::Capture capture;
    int calls = 0;
    int id = 0;
    id = Engine::Log::AddListener([&](const Engine::LogEntry&) {
        ++calls;
        Engine::Log::RemoveListener(id);
    });
    Engine::Log::Info("one");
    Engine::Log::Info("two");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(capture.Count("two"), 1);
}

TEST(Log, ListenersAreCalledInTheOrderTheyWereAdded) {
    Engine::Log::Capture capture;
    std::vector<int> order;
    std::vector<int> ids;
    for (int n = 1; n <= 3; ++n) {
        ids.push_back(Engine::Log::AddListener([&order, n](const Engine::LogEntry& entry) {
            if (entry.message == "ordered")
                order.push_back(n);
        }));
    }
    Engine::Log::Info("ordered");
    Engine::Log::RemoveListener(ids[1]);
    Engine::Log::Info("ordered");
    Engine::Log::RemoveListener(ids[0]);
    Engine::Log::RemoveListener(ids[2]);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 3}));
}

// A listener that holds on to one message until released (or 10 s have passed).
class HeldListener {
public:
    explicit HeldListener(std::string held) : _held(std::move(held)) {
        _id = Engine::Log::AddListener([this](const Engine::LogEntry& entry) {
            if (entry.message != _held)
                return;
            std::unique_lock lock(_mutex);
            _inside = true;
            _changed.notify_all();
            _changed.wait_for(lock, 10s, [this] { return _released; });
            _inside = false;
        });
    }
    ~HeldListener() {
        Release();
        Engine::Log::RemoveListener(_id);
    }

    int Id() const { return _id; }
    bool WaitUntilInside() {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, 10s, [this] { return _inside; });
    }
    bool Inside() {
        std::lock_guard lock(_mutex);
        return _inside;
    }
    void Release() {
        std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }

private:
    std::string _held;
    int _id = 0;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _inside = false;
    bool _released = false;
};

TEST(Log, ASlowListenerHoldsUpOnlyTheThreadThatLogged) {
    Engine::Log::Capture capture;
    HeldListener listener("slow");
    std::thread slow([] { Engine::Log::Info("slow"); });
    ASSERT_TRUE(listener.WaitUntilInside());

    auto other = std::async(std::launch::async, [] { Engine::Log::Warning("meanwhile"); });
    const bool otherWrote = other.wait_for(5s) == std::future_status::ready;
    listener.Release();
    slow.join();
    other.wait();
    EXPECT_TRUE(otherWrote) << "another thread's message waited for the slow listener";
    EXPECT_TRUE(capture.Contains("meanwhile", Engine::LogLevel::Warning));
}

TEST(Log, AListenerMayWaitForAMessageOfAnotherThread) {
    Engine::Log::Capture capture;
    std::promise<void> answered;
    std::future<void> answer = answered.get_future();
    std::thread helper;
    bool heard = false;
    int id = Engine::Log::AddListener([&](const Engine::LogEntry& entry) {
        if (entry.message == "question") {
            helper = std::thread([] { Engine::Log::Info("answer"); });
            heard = answer.wait_for(5s) == std::future_status::ready;
        } else if (entry.message == "answer") {
            answered.set_value();
        }
    });
    Engine::Log::Info("question");
    helper.join();
    Engine::Log::RemoveListener(id);
    EXPECT_TRUE(heard) << "the other thread could not log while the listener waited";
    EXPECT_EQ(capture.Count("answer"), 1);
}

TEST(Log, RemovingAListenerWaitsForItsCallOnAnotherThread) {
    Engine::Log::Capture capture;
    auto listener = std::make_unique<HeldListener>("held");
    std::thread logging([] { Engine::Log::Info("held"); });
    ASSERT_TRUE(listener->WaitUntilInside());

    auto removal = std::async(std::launch::async, [&] {
        Engine::Log::RemoveListener(listener->Id());
        return listener->Inside();
    });
    EXPECT_EQ(removal.wait_for(100ms), std::future_status::timeout)
        << "the removal returned while the listener was still running";
    listener->Release();
    EXPECT_FALSE(removal.get()) << "the call had ended when the removal returned";
    logging.join();
    Engine::Log::Info("held");  // removed: not called, nothing waits
    listener.reset();
    EXPECT_EQ(capture.Count("held"), 2);
}

}  // namespace
