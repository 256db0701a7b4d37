/*
 * Checks in which frame GameFlowManager initializes, enters, updates and exits the states pushed
 * to it. ScriptedState writes its hook calls to the journal that the fixture publishes through
 * g_journal, and Frame raises the frame number before it ticks the loop, so "2:A.Exit" names both
 * the hook and the frame. Comparing the whole journal also catches calls that should not have
 * happened. Initialize runs inside the push itself, while entering waits for the next run of the
 * state handler.
 */
#include "core/system/GameFlowManager.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/system/Debug.h"
#include "core/system/LobbyState.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"

using namespace Quillmoor::System;

namespace {

// Every hook call of every state lands in one journal, tagged with the frame number.
struct Journal {
    // 0 stands for everything before the first Frame call.
    int frame = 0;
    std::vector<std::string> lines;
    void Write(const std::string& state, const char* hook) {
        lines.push_back(std::to_string(frame) + ":" + state + "." + hook);
    }
};

// PushState creates the state objects itself, so they reach the journal through this pointer. The
// fixture must have set it before a hook runs.
Journal* g_journal = nullptr;

class ScriptedState : public StateBase {
public:
    std::string name;
    std::function<void(int updates)> onUpdate;
    std::function<void()> onEnter;
    int updates = 0;

    void Initialize(const std::any& data) override {
        // The cast throws unless the data holds exactly a std::string, so the tests push
        // std::string(...) and not a bare literal.
        name = std::any_cast<std::string>(data);
        g_journal->Write(name, "Initialize");
    }
    void Enter() override {
        // Written before the callback, so a push made from onEnter appears after this line.
        g_journal->Write(name, "Enter");
        if (onEnter)
            onEnter();
    }
    void Update(float) override {
        // Counted first, so the callback sees 1 on the first update.
        ++updates;
        g_journal->Write(name, "Update");
        if (onUpdate)
            onUpdate(updates);
    }
    void Exit() override { g_journal->Write(name, "Exit"); }
};

// Behaves the same but is a type of its own, so CheckState can tell which of two states was
// entered.
class OtherState : public ScriptedState {};

class GameFlowStates : public ::testing::Test {
protected:
    void SetUp() override {
        g_journal = &journal;
        flow.Initialize();
    }
    void TearDown() override { g_journal = nullptr; }
    void Frame() {
        // Raised before the tick, so hooks in the first tick carry the number 1.
        ++journal.frame;
        loop.Tick();
    }
    std::shared_ptr<ScriptedState> Push(const std::string& name) {
        return flow.PushState<ScriptedState>(std::string(name));
    }

    Journal journal;
    Engine::Loop loop;
    // Declared last, so the loop exists when the component is created.
    GameFlowManager& flow = *Engine::GameObject::Create("flow")->AddComponent<GameFlowManager>();
};

}  // namespace

TEST_F(GameFlowStates, PushWithNoCurrentStateEntersInTheNextRunWithoutAnUpdateFirst) {
    Push("A");
    EXPECT_FALSE(flow.CheckState<ScriptedState>());  // pushed, not entered
    Frame();
    EXPECT_TRUE(flow.CheckState<ScriptedState>());
    Frame();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"0:A.Initialize", "1:A.Enter", "2:A.Update"}));
}

// B is pushed during A's update in frame 2. In frame 3 A gets one more update, then exits, and B
// enters; B's own first update is in frame 4.
TEST_F(GameFlowStates, PushDuringUpdateSwitchesAfterOneMoreUpdateInTheNextFrame) {
    auto a = Push("A");
    a->onUpdate = [this](int updates) {
        if (updates == 1) {
            Push("B");
            g_journal->Write("A", "after push");
        }
    };
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"0:A.Initialize", "1:A.Enter", "2:A.Update",
                                        "2:B.Initialize", "2:A.after push", "3:A.Update",
                                        "3:A.Exit", "3:B.Enter", "4:B.Update"}));
}

TEST_F(GameFlowStates, PushFromOutsideTheLoopSwitchesInTheNextRun) {
    Push("A");
    Frame();
    Push("B");
    Frame();
    Frame();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"0:A.Initialize", "1:A.Enter", "1:B.Initialize",
                                        "2:A.Update", "2:A.Exit", "2:B.Enter", "3:B.Update"}));
}

// A push made while A is entering is not followed in the same run, so A still gets its update in
// frame 2 before it exits.
TEST_F(GameFlowStates, PushDuringEnterWaitsForTheNextRun) {
    auto a = Push("A");
    a->onEnter = [this] { Push("B"); };
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"0:A.Initialize", "1:A.Enter", "1:B.Initialize",
                                        "2:A.Update", "2:A.Exit", "2:B.Enter", "3:B.Update"}));
}

// Two pushes between two runs: the running state exits once, the middle one is dropped
// unseen, the last one is entered.
TEST_F(GameFlowStates, TwoQueuedStatesExitTheRunningOneAndEnterTheLast) {
    struct Case {
        const char* title;
        bool withCurrent;
    } cases[] = {{"while a state runs", true}, {"with no current state", false}};
    for (const auto& c : cases) {
        // Assigned in place, so g_journal still points to the right object.
        journal = Journal{};
        // Drops the state left by the previous case; without this the second case would begin with
        // a running state that has to exit.
        flow.Initialize();
        if (c.withCurrent) {
            Push("A");
            Frame();
        }
        Push("Win");
        flow.PushState<OtherState>(std::string("Defeat"));
        Frame();
        Frame();
        std::vector<std::string> expected;
        // Win is initialized by its push but gets neither Enter nor Exit.
        if (c.withCurrent) {
            expected = {"0:A.Initialize", "1:A.Enter", "1:Win.Initialize", "1:Defeat.Initialize",
                        "2:A.Update",     "2:A.Exit",  "2:Defeat.Enter",   "3:Defeat.Update"};
        } else {
            expected = {"0:Win.Initialize", "0:Defeat.Initialize", "1:Defeat.Enter",
                        "2:Defeat.Update"};
        }
        EXPECT_EQ(journal.lines, expected) << c.title;
        EXPECT_TRUE(flow.CheckState<OtherState>()) << c.title;
    }
}

// The check goes by type as a dynamic cast would: an entered OtherState also counts as its bases
// ScriptedState and StateBase, but not as the unrelated LobbyState.
TEST_F(GameFlowStates, CheckStateFollowsTheEnteredStateAndItsBases) {
    EXPECT_FALSE(flow.CheckState<StateBase>());
    flow.PushState<OtherState>(std::string("O"));
    EXPECT_FALSE(flow.CheckState<OtherState>());
    Frame();
    EXPECT_TRUE(flow.CheckState<OtherState>());
    EXPECT_TRUE(flow.CheckState<ScriptedState>());
    EXPECT_TRUE(flow.CheckState<StateBase>());
    EXPECT_FALSE(flow.CheckState<LobbyState>());
}

TEST_F(GameFlowStates, StatesRunOnGameTimeAndAThrowingStateStillSwitches) {
    Engine::Log::Capture capture;
    auto a = Push("A");
    // A throws in frame 2, while B is already waiting. The error is logged, and B is still entered
    // in that same frame.
    a->onUpdate = [](int) { throw std::runtime_error("state fault"); };
    Frame();
    Push("B");
    Frame();
    EXPECT_TRUE(capture.Contains("state fault", Engine::LogLevel::Error));
    EXPECT_EQ(journal.lines.back(), "2:B.Enter");
}

TEST_F(GameFlowStates, InitializeTwiceRegistersTheStateHandlerOnce) {
    // The fixture has already called this once. A second registration would show as two updates of
    // A in one frame.
    flow.Initialize();
    Push("A");
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"0:A.Initialize", "1:A.Enter", "2:A.Update",
                                                       "3:A.Update"}));
}

// The first tick enters one LobbyState; the second exits it and enters another, which gives two
// entries and one exit. The facade has to be on for the messages to reach the capture.
TEST(LobbyState, LogsItsEntryAndExitThroughTheFacade) {
    Engine::Log::Capture capture;
    Quillmoor::Debug::SetEnabled(true);
    Engine::Loop loop;
    GameFlowManager& flow = *Engine::GameObject::Create("flow")->AddComponent<GameFlowManager>();
    flow.Initialize();
    flow.PushState<LobbyState>();
    loop.Tick();
    flow.PushState<LobbyState>();
    loop.Tick();
    Quillmoor::Debug::SetEnabled(false);
    EXPECT_EQ(capture.Count("LobbyState OnEnter"), 2);
    EXPECT_EQ(capture.Count("LobbyState OnExit"), 1);
}
