// Event states reach the updater registered for their code on the main thread, with their
// dates, whatever thread hands them over; other codes are dropped without a word.
#include "integration/logic/EventHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace {

using Network::Logic::DateTime;
using Network::Logic::EventHandler;
using Network::Logic::EventState;
using Network::Logic::EventUpdater;
using Network::Logic::IUpdater;
using Network::Logic::NewEventUpdater;

// The end date is built with an extra 500, so tests that compare DueDate must pass it too; this
// shows that the part below a second is kept.
EventState State(std::string code, bool active, int value, std::int64_t start, std::int64_t end) {
    EventState state;
    state.EventCode = std::move(code);
    state.Active = active;
    state.Value = value;
    state.StartDateTime = DateTime::FromUnixSeconds(start);
    state.EndDateTime = DateTime::FromUnixSeconds(end, 500);
    return state;
}

// The tests share EventHandler::Instance(), where a code can be registered just once, so each test
// uses codes of its own.
class EventHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        queue.BindToCurrentThread();
        // Starts from an empty queue, so the counts that Drain returns belong to this test alone.
        queue.Clear();
    }
    // Registered actions capture the fixture, so nothing still queued may run once it is gone.
    void TearDown() override { queue.Clear(); }

    /// Hands `state` over from a thread of its own, as the hub does.
    void UpdateFromAnotherThread(const EventState& state) {
        std::thread hub([&] { ASSERT_TRUE(EventHandler::Instance().Update(state)); });
        // Joining here means Update has returned before the test goes on. That lets the thread use
        // state by reference and fixes the order of successive calls.
        hub.join();
    }

    /// A NewEventUpdater registered under a code of this test, recording what ran where.
    std::shared_ptr<NewEventUpdater> Register(const std::string& code) {
        auto updater = std::make_shared<NewEventUpdater>();
        updater->ActivateAction = [this](const EventState& s) { Ran("on:" + s.EventCode, s); };
        updater->DeactivateAction = [this](const EventState& s) { Ran("off:" + s.EventCode, s); };
        EXPECT_TRUE(EventHandler::Instance().Add(code, updater));
        return updater;
    }
    void Ran(std::string what, const EventState& state) {
        ran.push_back(std::move(what));
        values.push_back(state.Value);
        // Once an action has run on another thread this stays false, so one check at the end of a
        // test covers all the actions.
        onMain = onMain && std::this_thread::get_id() == mainThread;
    }

    Engine::MainThreadQueue& queue = Engine::MainThreadQueue::Main();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> ran;
    std::vector<int> values;
    bool onMain = true;
};

TEST_F(EventHandlerTest, AStateReachesItsUpdaterOnTheMainThreadWithItsDates) {
    struct Case {
        const char* code;
        bool active;
        const char* ran;
    };
    const Case cases[] = {
        {"EventHandlerTest.Active", true, "on:EventHandlerTest.Active"},
        {"EventHandlerTest.Inactive", false, "off:EventHandlerTest.Inactive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ran.clear();
        auto updater = Register(c.code);
        UpdateFromAnotherThread(State(c.code, c.active, 7, 1700000000, 1700086400));
        // Has to be checked before Drain, or it would say nothing about which thread ran the
        // action.
        EXPECT_TRUE(ran.empty()) << "nothing runs before the main thread drains its queue";
        EXPECT_EQ(queue.Drain(), 1u);
        EXPECT_EQ(ran, (std::vector<std::string>{c.ran}));
        EXPECT_EQ(values.back(), 7) << "the action gets the state itself";
        EXPECT_EQ(updater->Active(), c.active);
        EXPECT_EQ(updater->StartDate(), DateTime::FromUnixSeconds(1700000000));
        EXPECT_EQ(updater->DueDate(), DateTime::FromUnixSeconds(1700086400, 500));
        EXPECT_EQ(EventHandler::Instance().GetEventUpdater(c.code), updater);
    }
    EXPECT_TRUE(onMain);
}

TEST_F(EventHandlerTest, StatesOfOneCodeApplyInOrderAndTheLastOneStays) {
    const std::string code = "EventHandlerTest.Order";
    auto updater = Register(code);
    UpdateFromAnotherThread(State(code, true, 1, 100, 200));
    UpdateFromAnotherThread(State(code, false, 2, 300, 400));
    // Both states are queued before this single Drain, so it tests the order within the queue, not
    // two separate rounds.
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"on:" + code, "off:" + code}));
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
    EXPECT_FALSE(updater->Active());
    EXPECT_EQ(updater->StartDate(), DateTime::FromUnixSeconds(300));
    EXPECT_EQ(updater->DueDate(), DateTime::FromUnixSeconds(400, 500));
}

TEST_F(EventHandlerTest, AStateWithoutAnUpdaterIsDroppedWithoutALog) {
    Engine::Log::Capture log;
    const Engine::LogLevel level = Engine::Log::MinimumLevel();
    // With the level at its lowest, an empty capture means that nothing was logged, not that a
    // message was filtered out. The old level is put back before the checks, as other tests share
    // it.
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Verbose);
    UpdateFromAnotherThread(State("EventHandlerTest.Unknown", true, 1, 0, 0));
    // The state is queued even though its code has no updater; it is dropped when the queue runs.
    EXPECT_EQ(queue.Drain(), 1u);
    Engine::Log::SetMinimumLevel(level);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(EventHandler::Instance().GetEventUpdater("EventHandlerTest.Unknown"), nullptr);
}

TEST_F(EventHandlerTest, AnUpdaterWithoutTheChosenActionStillRecordsTheFlag) {
    const std::string code = "EventHandlerTest.NoActions";
    auto updater = std::make_shared<NewEventUpdater>();
    ASSERT_TRUE(EventHandler::Instance().Add(code, updater));
    // The state is active but no ActivateAction is set, so this also shows that a missing action
    // is skipped without failing.
    UpdateFromAnotherThread(State(code, true, 1, 10, 20));
    queue.Drain();
    EXPECT_TRUE(updater->Active());
    EXPECT_EQ(updater->StartDate(), DateTime::FromUnixSeconds(10));
}

TEST_F(EventHandlerTest, ASecondRegistrationForACodeFailsAndTheFirstStays) {
    const std::string code = "EventHandlerTest.Twice";
    auto first = Register(code);
    auto second = std::make_shared<NewEventUpdater>();
    bool secondRan = false;
    second->ActivateAction = [&](const EventState&) { secondRan = true; };
    auto again = EventHandler::Instance().Add(code, second);
    ASSERT_FALSE(again);
    // The error text must name the code that was registered twice.
    EXPECT_NE(again.Error().find(code), std::string::npos) << again.Error();
    EXPECT_FALSE(EventHandler::Instance().Add("EventHandlerTest.Null", nullptr));

    // A state sent after the failed Add shows which updater the handler really kept: the first
    // one's action runs, the second one's doesn't.
    UpdateFromAnotherThread(State(code, true, 3, 0, 0));
    queue.Drain();
    EXPECT_EQ(EventHandler::Instance().GetEventUpdater(code), first);
    EXPECT_EQ(ran, (std::vector<std::string>{"on:" + code}));
    EXPECT_FALSE(secondRan);
}

TEST_F(EventHandlerTest, AnUpdaterThatKeepsNoDatesStillGetsTheState) {
    const std::string code = "EventHandlerTest.Legacy";
    auto updater = std::make_shared<EventUpdater>();
    std::vector<std::string> seen;
    updater->SetUpdaterDataAction = [&](const EventState& s) {
        seen.push_back("data:" + s.EventCode);
    };
    updater->ActivateAction = [&](const EventState&) { seen.push_back("activate"); };
    ASSERT_TRUE(EventHandler::Instance().Add(code, updater));
    // GetEventUpdater finds no NewEventUpdater under this code, so it returns null although the
    // code is registered; the update below still arrives.
    EXPECT_EQ(EventHandler::Instance().GetEventUpdater(code), nullptr);

    UpdateFromAnotherThread(State(code, true, 1, 0, 0));
    queue.Drain();
    // The data action runs before ActivateAction, so an owner has the state's data by the time it
    // is activated.
    EXPECT_EQ(seen, (std::vector<std::string>{"data:" + code, "activate"}));
    EXPECT_TRUE(updater->Active());
}

TEST(EventUpdater, ActivateAndDeactivateRunTheStartAndEndActions) {
    struct Case {
        const char* call;
        bool active;
        const char* ran;
    };
    // Activate follows the state's flag, while Deactivate ends the event whatever the flag says.
    const Case cases[] = {
        {"Activate", true, "start"},
        {"Activate", false, "end"},  // an inactive state ends the event
        {"Deactivate", true, "end"},
        {"Deactivate", false, "end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.call) + (c.active ? " active" : " inactive"));
        EventUpdater updater;
        std::vector<std::string> ran;
        updater.OnStart = [&] { ran.push_back("start"); };
        updater.OnEnd = [&] { ran.push_back("end"); };
        // Set so that the exact comparison below fails if Activate or Deactivate were to run it;
        // it belongs to Update.
        updater.ActivateAction = [&](const EventState&) { ran.push_back("activate-action"); };
        EventState state;
        state.Active = c.active;
        if (std::string(c.call) == "Activate")
            updater.Activate(state);
        else
            updater.Deactivate(state);
        EXPECT_EQ(ran, (std::vector<std::string>{c.ran}));
        EXPECT_FALSE(updater.Active()) << "only Update records the flag";
    }
}

TEST(EventUpdater, IsActiveAsksTheOwnerWhenItCan) {
    EventUpdater updater;
    EventState state;
    state.Active = true;
    updater.Update(state);
    EXPECT_TRUE(updater.IsActive()) << "without an action, the recorded flag";
    // The action receives the recorded flag and its answer wins: the flag is true here, so the
    // negation gives false.
    updater.IsActiveAction = [](bool active) { return !active; };
    EXPECT_FALSE(updater.IsActive());
    std::shared_ptr<IUpdater<EventState>> asUpdater = std::make_shared<EventUpdater>();
    std::shared_ptr<EventUpdater> typed;
    EXPECT_TRUE(EventHandler::TryCast(asUpdater, typed));
    EXPECT_EQ(typed, asUpdater);
    std::shared_ptr<IUpdater<EventState>> newer = std::make_shared<NewEventUpdater>();
    // typed still points to the updater from the successful cast, so the null check below proves
    // that a failed cast clears it.
    EXPECT_FALSE(EventHandler::TryCast(newer, typed));
    EXPECT_EQ(typed, nullptr);
}

}  // namespace
