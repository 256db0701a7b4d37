#include "framework/debug/TamselLogMessageReceived.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

using TamselFramework::Debug::LogType;
using TamselFramework::Debug::TamselLogMessageReceived;

// Records what reaches the receiver; the receiver is removed again when the test ends, since the
// capture stays subscribed for the process.
class ErrorCapture : public testing::Test {
protected:
    void SetUp() override {
        TamselLogMessageReceived::Init(
            [this](const std::string& message, const std::string& stack) {
                std::lock_guard lock(_mutex);
                _received.emplace_back(message, stack);
            });
    }
    void TearDown() override { TamselLogMessageReceived::Init(nullptr); }

    std::vector<std::pair<std::string, std::string>> Received() {
        std::lock_guard lock(_mutex);
        return _received;
    }

    std::mutex _mutex;
    std::vector<std::pair<std::string, std::string>> _received;
};

TEST(TamselLogMessageReceivedHash, IsBase64OfSha256OverMessageThenStack) {
    struct Case {
        const char* message;
        const char* stack;
        const char* hash;
    };
    const Case cases[] = {
        {"", "", "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="},
        {"abc", "", "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="},
        {"a", "bc", "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="},  // no separator
    };
    for (const auto& c : cases) {
        auto hash = TamselLogMessageReceived::GenerateHash(c.message, c.stack);
        EXPECT_EQ(hash, c.hash);
        EXPECT_EQ(hash.size(), 44u);
    }
}

TEST_F(ErrorCapture, ANewErrorReachesTheReceiverOnceAndARepeatIsNoted) {
    Engine::Log::Capture log;
    TamselLogMessageReceived::HandleErrorLog("repeat-me", "at A()", LogType::Error);
    TamselLogMessageReceived::HandleErrorLog("repeat-me", "at A()", LogType::Exception);
    TamselLogMessageReceived::HandleErrorLog("repeat-me", "at B()", LogType::Assert);
    auto received = Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], std::make_pair(std::string("repeat-me"), std::string("at A()")));
    EXPECT_EQ(received[1].second, "at B()");
    EXPECT_EQ(log.Count("중복된 에러 : repeat-me"), 1);
    for (const auto& entry : log.Entries()) {
        if (entry.message.find("중복된 에러") != std::string::npos) {
            EXPECT_EQ(entry.level, Engine::LogLevel::Info);
        }
    }
}

TEST_F(ErrorCapture, WarningsAndInformationAreIgnoredAndNotRecorded) {
    TamselLogMessageReceived::HandleErrorLog("only-a-warning", "", LogType::Warning);
    TamselLogMessageReceived::HandleErrorLog("only-a-line", "", LogType::Log);
    EXPECT_TRUE(Received().empty());
    EXPECT_FALSE(TamselLogMessageReceived::IsDuplicateLog("only-a-warning", ""));
}

TEST_F(ErrorCapture, EngineErrorsArriveThroughTheLogAndRepeatedInitSubscribesOnce) {
    TamselLogMessageReceived::Init([this](const std::string& message, const std::string& stack) {
        std::lock_guard lock(_mutex);
        _received.emplace_back("second receiver: " + message, stack);
    });
    Engine::Log::Capture log;
    Engine::Log::Error("engine-error-once");
    Engine::Log::Warning("engine-warning");
    auto received = Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, "second receiver: engine-error-once");
    // A second subscription would have seen the same error as a repeat.
    EXPECT_EQ(log.Count("중복된 에러"), 0);
}

TEST_F(ErrorCapture, AnErrorRecordedWithoutAReceiverIsNotHandedOnLater) {
    TamselLogMessageReceived::Init(nullptr);
    TamselLogMessageReceived::HandleErrorLog("before-init", "", LogType::Error);
    SetUp();
    TamselLogMessageReceived::HandleErrorLog("before-init", "", LogType::Error);
    EXPECT_TRUE(Received().empty());
}

TEST_F(ErrorCapture, OneErrorFromEightThreadsReachesTheReceiverOnce) {
    Engine::Log::Capture log;
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            while (!go.load())
                std::this_thread::yield();
            for (int n = 0; n < 50; ++n) {
                TamselLogMessageReceived::HandleErrorLog("raced-error", "at Worker()",
                                                         LogType::Error);
            }
        });
    }
    go = true;
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(Received().size(), 1u);
    EXPECT_EQ(log.Count("중복된 에러 : raced-error"), 8 * 50 - 1);
}

TEST_F(ErrorCapture, AReceiverThatWaitsForAnotherThreadsErrorGetsIt) {
    // The receiver of one error waits for a second error logged by another thread meanwhile.
    std::condition_variable arrived;
    bool second = false;
    bool heard = false;
    std::thread other;
    TamselLogMessageReceived::Init([&](const std::string& message, const std::string&) {
        std::unique_lock lock(_mutex);
        if (message == "first-error") {
            other = std::thread([] { Engine::Log::Error("second-error"); });
            heard = arrived.wait_for(lock, std::chrono::seconds(5), [&] { return second; });
        } else if (message == "second-error") {
            second = true;
            arrived.notify_all();
        }
    });
    Engine::Log::Capture log;
    Engine::Log::Error("first-error");
    other.join();
    EXPECT_TRUE(heard) << "the other thread's error waited for the first receiver to return";
    EXPECT_TRUE(log.Contains("second-error", Engine::LogLevel::Error));
}

TEST_F(ErrorCapture, AFailingReceiverIsLoggedAsAWarningAndDoesNotEscape) {
    TamselLogMessageReceived::Init(
        [](const std::string&, const std::string&) { throw std::runtime_error("boom"); });
    Engine::Log::Capture log;
    EXPECT_NO_THROW(Engine::Log::Error("receiver-throws"));
    EXPECT_TRUE(log.Contains("the error receiver failed: boom", Engine::LogLevel::Warning));
    EXPECT_FALSE(log.Contains("the error receiver failed", Engine::LogLevel::Error));
}

}  // namespace
