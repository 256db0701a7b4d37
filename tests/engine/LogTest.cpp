#include "engine/Log.h"

#include <gtest/gtest.h>

namespace {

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

}  // namespace
