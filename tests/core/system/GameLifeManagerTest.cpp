/*
 * Sends application pause, focus and quit through the engine loop and checks which callbacks of
 * the life manager fire. The fixture's subscribers turn callbacks into entries of one list, which
 * the tests compare whole, so an extra event fails as surely as a missing one. The loop's messages
 * reach the callbacks through the live component, so a test that expects them has to call
 * Instance() before it dispatches.
 */
#include "core/system/GameLifeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Connection.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"

using Quillmoor::System::GameLifeManager;

namespace {

class GameLifeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameLifeManager::ResetForTesting();
        connections.push_back(
            GameLifeManager::OnPausedCallback.Connect([this] { events.push_back("paused"); }));
        connections.push_back(
            GameLifeManager::OnFocusedCallback.Connect([this] { events.push_back("focused"); }));
        // Records what Instance() gives while the callback runs. That tells a quit raised by the
        // loop, where the holder is already spent, from a direct InvokeQuitCallback().
        connections.push_back(GameLifeManager::OnQuitedCallback.Connect([this] {
            events.push_back(std::string("quit, instance ") +
                             (GameLifeManager::Instance() == nullptr ? "null" : "alive"));
        }));
    }
    void TearDown() override { GameLifeManager::ResetForTesting(); }

    std::vector<std::string> events;
    std::vector<Engine::Connection> connections;  // outlive the loop: quit may fire at its end
    Engine::Loop loop;
};

}  // namespace

TEST_F(GameLifeManagerTest, RaisesOnlyOnGoingAwayAndOnFocus) {
    struct Case {
        const char* title;
        void (*notify)(Engine::Loop&);
        std::vector<std::string> events;
    } cases[] = {
        {"to the background",
         [](Engine::Loop& l) { l.DispatchApplicationPause(true); },
         {"paused"}},
        {"back from the background",
         [](Engine::Loop& l) { l.DispatchApplicationPause(false); },
         {}},
        {"focus gained", [](Engine::Loop& l) { l.DispatchApplicationFocus(true); }, {"focused"}},
        {"focus lost", [](Engine::Loop& l) { l.DispatchApplicationFocus(false); }, {}},
    };
    ASSERT_NE(GameLifeManager::Instance(), nullptr);
    loop.Tick();
    for (const auto& c : cases) {
        // Cleared per case, so an empty expected list means that this one message raised nothing.
        events.clear();
        c.notify(loop);
        EXPECT_EQ(events, c.events) << c.title;
    }
}

TEST_F(GameLifeManagerTest, QuitSpendsTheHolderThenRaisesInSubscriptionOrder) {
    std::vector<std::string> order;
    Engine::Connection save =
        GameLifeManager::OnQuitedCallback.Connect([&] { order.push_back("save"); });
    Engine::Connection sound =
        GameLifeManager::OnQuitedCallback.Connect([&] { order.push_back("sound"); });

    GameLifeManager* life = GameLifeManager::Instance();
    ASSERT_NE(life, nullptr);
    Engine::SceneManager::RegisterScene("Other", [](Engine::Scene&) {});
    Engine::AsyncOperation op = Engine::SceneManager::LoadScene("Other");
    for (int i = 0; i < 10 && !op.IsDone(); ++i)
        loop.Tick();
    ASSERT_EQ(GameLifeManager::Instance(), life) << "kept across the scene change";

    loop.DispatchApplicationQuit();
    // Null here means a quit handler cannot reach the manager through Instance(); it needs a
    // pointer taken earlier.
    EXPECT_EQ(events, std::vector<std::string>{"quit, instance null"});
    EXPECT_EQ(order, (std::vector<std::string>{"save", "sound"}));
    EXPECT_EQ(GameLifeManager::Instance(), nullptr);
    EXPECT_FALSE(GameLifeManager::IsAlive());
}

TEST_F(GameLifeManagerTest, WithoutTheComponentNothingHearsTheQuit) {
    loop.DispatchApplicationQuit();
    EXPECT_TRUE(events.empty());
    // The direct call needs no component and spends nothing: the subscriber's own Instance() call
    // still gets a live one.
    GameLifeManager::InvokeQuitCallback();
    EXPECT_EQ(events, std::vector<std::string>{"quit, instance alive"});
}
