// The game's hub client against a scripted hub on loopback: Join on every connection with its
// token check, the owner's callbacks on the main thread and in order, the reconnect paths, the
// failure count, and the generation guard against replaced connections.
#include "integration/hub/RealTimeNetworkHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "tests/integration/hub/support/ScriptedHubPeer.h"
#include "tests/integration/support/RecordingUpdaters.h"

namespace {

using namespace std::chrono_literals;
using namespace RealTime::Gateway::Shared;
using Integration::Hub::EncodeValue;
using Integration::Hub::HubConnectionState;
using QuillmoorTest::JoinAnswer;
using QuillmoorTest::ScriptedHubPeer;
using Tamsel::Network::RealTime::Integration::ProtocolTypes;
using Tamsel::Network::RealTime::Integration::RealTimeNetworkHandler;
using Tamsel::Network::RealTime::Integration::RealTimeNetworkTimings;

using Seen = std::vector<std::string>;

JoinResponse Answer(ResultCodes code, std::vector<std::string> events,
                    std::vector<std::string> notices) {
    JoinResponse response;
    response.ResultCode = code;
    GameData& data = response.GameData.emplace();
    data.EventStatus.emplace();
    for (auto& code : events) {
        EventState state;
        state.EventCode = code;
        state.Active = true;
        data.EventStatus->push_back(state);
    }
    data.Notices.emplace();
    for (auto& code : notices) {
        Notice notice;
        notice.NoticeCode = code;
        data.Notices->push_back(notice);
    }
    return response;
}

class RealTimeNetworkHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        queue.BindToCurrentThread();
        queue.Clear();
        // The owner's updaters, which the event and notice handlers run on the main thread.
        QuillmoorTest::RecordUpdates({"E1", "E2", "pushed"},
                                     [this](const std::string& what) { Record(what); });
        RealTimeNetworkTimings timings;
        timings.Connection.ReconnectDelays = {20ms, 20ms, 20ms, std::nullopt};
        timings.Connection.HandshakeTimeout = 2s;
        timings.Connection.CloseTimeout = 200ms;
        timings.JoinFailureDelay = 1ms;
        timings.ReconnectLoopDelay = 20ms;
        hub.Configure(timings);
        // What the server connector does after a login.
        hub.ProtocolType = ProtocolTypes::HTTP;
        hub.SetGetJWTAction([] { return std::string("jwt-secret-1"); });
        ASSERT_TRUE(hub.UpdateUri(peer.Address()));
    }

    void TearDown() override {
        EXPECT_TRUE(hub.ShutdownAsync().WaitFor(5s));
        QuillmoorTest::StopRecordingUpdates();
        queue.Clear();
    }

    /// Main thread: records what ran, and checks it ran here.
    void Record(const std::string& what) {
        std::lock_guard lock(mutex);
        seen.push_back(what);
        if (std::this_thread::get_id() != mainThread)
            offMain.push_back(what);
    }
    RealTimeNetworkHandler::Action Recorder(std::string what) {
        return [this, what] { Record(what); };
    }
    Seen All() {
        std::lock_guard lock(mutex);
        return seen;
    }
    /// Pumps the main-thread queue until `done`, bounded.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 5s) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            queue.Drain();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    bool SeenContains(const std::string& what) {
        auto all = All();
        return std::find(all.begin(), all.end(), what) != all.end();
    }
    int CountOf(const std::string& what) {
        auto all = All();
        return static_cast<int>(std::count(all.begin(), all.end(), what));
    }
    /// Pumps for a while and lets whatever would happen happen.
    void Settle(std::chrono::milliseconds span = 150ms) {
        PumpUntil([] { return false; }, span);
    }
    std::size_t IndexOf(const std::string& what) {
        auto all = All();
        return static_cast<std::size_t>(std::find(all.begin(), all.end(), what) - all.begin());
    }

    void ConnectRecording() {
        hub.Connect(Recorder("started"), Recorder("start-fail"), Recorder("reconnected"),
                    Recorder("reconnect-fail"), Recorder("reconnecting"),
                    [this](const JoinResponse&) { Record("joined"); }, {}, {});
    }

    Engine::MainThreadQueue& queue = Engine::MainThreadQueue::Main();
    const std::thread::id mainThread = std::this_thread::get_id();
    ScriptedHubPeer peer;
    RealTimeNetworkHandler hub;  // made as the holder makes its one instance
    std::mutex mutex;
    Seen seen;
    Seen offMain;
};

TEST_F(RealTimeNetworkHandlerTest, AFirstJoinRaisesStartConnectedThenEventsThenNotices) {
    peer.AnswerJoin(JoinAnswer::Result,
                    EncodeValue(Answer(ResultCodes::Success, {"E1", "E2"}, {"Line"})));
    ConnectRecording();
    ASSERT_TRUE(PumpUntil([this] { return SeenContains("N:Line") && SeenContains("started"); }));

    const Seen all = All();
    EXPECT_LT(IndexOf("joined"), IndexOf("E:E1"));
    EXPECT_LT(IndexOf("E:E1"), IndexOf("E:E2"));
    EXPECT_LT(IndexOf("E:E2"), IndexOf("N:Line"));
    EXPECT_LT(IndexOf("joined"), IndexOf("started"));
    EXPECT_TRUE(offMain.empty()) << "every callback runs on the main thread";
    EXPECT_TRUE(RealTimeNetworkHandler::isConnected());
    EXPECT_TRUE(hub.StartConnected());

    ASSERT_EQ(peer.JoinRequests().size(), 1u);
    const JoinRequest request = peer.JoinRequests()[0];
    EXPECT_EQ(request.Jwt, "jwt-secret-1");
    EXPECT_EQ(request.OsTypeCode, "Android");
    EXPECT_EQ(request.ClientVersion, Engine::Platform::System().AppVersion());
}

TEST_F(RealTimeNetworkHandlerTest, AJoinFromTheReconnectLoopRaisesReconnectedAndSkipsNotices) {
    peer.AnswerJoin(JoinAnswer::Result,
                    EncodeValue(Answer(ResultCodes::Success, {"E1"}, {"Line"})));
    ConnectRecording();
    ASSERT_TRUE(PumpUntil([this] { return SeenContains("started") && SeenContains("N:Line"); }));

    // The server closes without letting the connection reconnect: the client's own loop
    // makes a fresh connection, whose Join is a reconnect.
    ASSERT_TRUE(peer.SendClose(std::string("maintenance"), false));
    ASSERT_TRUE(PumpUntil([this] { return SeenContains("reconnected") && CountOf("E:E1") == 2; }));
    Settle();
    EXPECT_EQ(CountOf("N:Line"), 1) << "a reconnect Join skips the notices";
    EXPECT_EQ(CountOf("started"), 1);
    EXPECT_EQ(peer.Joins(), 2);
    EXPECT_EQ(peer.Connections(), 2);
}

TEST_F(RealTimeNetworkHandlerTest, ALostConnectionReportsReconnectingThenJoinsAgain) {
    peer.AnswerJoin(JoinAnswer::Result,
                    EncodeValue(Answer(ResultCodes::Success, {"E1"}, {"Line"})));
    ConnectRecording();
    ASSERT_TRUE(PumpUntil([this] { return SeenContains("started"); }));
    EXPECT_TRUE(RealTimeNetworkHandler::isConnected());

    ASSERT_TRUE(peer.Drop());
    ASSERT_TRUE(PumpUntil([this] { return SeenContains("reconnecting"); }));
    EXPECT_FALSE(RealTimeNetworkHandler::isConnected());
    ASSERT_TRUE(PumpUntil([this] { return SeenContains("reconnected") && CountOf("E:E1") == 2; }));
    EXPECT_TRUE(RealTimeNetworkHandler::isConnected());
    Settle();
    EXPECT_EQ(CountOf("N:Line"), 1);
    EXPECT_EQ(peer.Joins(), 2);
    EXPECT_TRUE(SeenContains("reconnect-fail")) << "the lost connection was reported first";
}

TEST_F(RealTimeNetworkHandlerTest,
       AJoinThatFailsOrIsRefusedCallsNothingAndIsLoggedWithoutTheToken) {
    struct Case {
        const char* name;
        JoinAnswer answer;
        std::string result;
        std::string log;
    };
    const std::vector<Case> cases = {
        {"refused", JoinAnswer::Result,
         EncodeValue(Answer(ResultCodes::Abnormal, {"E1"}, {"Line"})), "refused: ResultCode 4"},
        {"unnamed code 2", JoinAnswer::Result,
         EncodeValue(Answer(static_cast<ResultCodes>(2), {"E1"}, {"Line"})),
         "refused: ResultCode 2"},
        {"void", JoinAnswer::Void, {}, "answered without a response"},
        {"server error", JoinAnswer::Error, {}, "The call failed"},
    };
    for (const auto& c : cases) {
        Engine::Log::Capture log;
        peer.AnswerJoin(c.answer, c.result);
        const int before = peer.Joins();
        ConnectRecording();
        ASSERT_TRUE(PumpUntil([&] { return peer.Joins() > before && log.Contains(c.log); }))
            << c.name;
        Settle(50ms);
        EXPECT_FALSE(SeenContains("joined")) << c.name;
        EXPECT_FALSE(SeenContains("E:E1")) << c.name;
        EXPECT_FALSE(SeenContains("N:Line")) << c.name;
        EXPECT_TRUE(SeenContains("started")) << c.name << ": the flow goes on as before";
        for (const auto& entry : log.Entries())
            EXPECT_EQ(entry.message.find("jwt-secret"), std::string::npos) << entry.message;
        std::lock_guard lock(mutex);
        seen.clear();
    }
}

TEST_F(RealTimeNetworkHandlerTest, WithoutATokenJoinIsNotSentAndNoHookRuns) {
    Engine::Log::Capture log;
    hub.SetGetJWTAction([] { return std::string(); });
    std::atomic<int> preJoins{0};
    hub.Connect(
        Recorder("started"), {}, {}, {}, {}, [this](const JoinResponse&) { Record("joined"); },
        [&preJoins] { ++preJoins; }, {});
    ASSERT_TRUE(PumpUntil([this] { return SeenContains("started"); }));
    Settle(50ms);
    EXPECT_EQ(peer.Joins(), 0);
    EXPECT_EQ(preJoins.load(), 0);
    EXPECT_FALSE(SeenContains("joined"));
    EXPECT_TRUE(log.Contains("Join skipped"));
}

TEST_F(RealTimeNetworkHandlerTest, ConnectAddsItsCallbacksAfterThoseAlreadyHeld) {
    std::vector<bool> connectedWhenRun;
    auto a = [&] {
        connectedWhenRun.push_back(RealTimeNetworkHandler::isConnected());
        Record("A");
    };
    hub.Connect(a);
    ASSERT_TRUE(PumpUntil([this] { return CountOf("A") == 1; }));
    hub.Connect(Recorder("B"));
    ASSERT_TRUE(PumpUntil([this] { return CountOf("B") == 1; }));
    Settle(50ms);
    EXPECT_EQ(All(), (Seen{"A", "A", "B"}));
    EXPECT_EQ(connectedWhenRun, (std::vector<bool>{true, true})) << "the default runs first";
}

TEST_F(RealTimeNetworkHandlerTest, EveryTenthFailedJoinStepRaisesTheExceptionFailActionOnce) {
    std::atomic<int> exceptionFails{0};
    std::atomic<bool> failOffMain{false};
    hub.Connect(
        {}, {}, {}, {}, {}, {}, [] { throw std::runtime_error("the pre-join hook broke"); },
        [&] {
            ++exceptionFails;
            failOffMain = std::this_thread::get_id() != mainThread;
        });
    for (int i = 1; i <= 10; ++i) {
        if (i > 1)
            hub.Connect();
        ASSERT_TRUE(PumpUntil([&] {
            return peer.Connections() == i && peer.OpenConnections() == 0 &&
                   hub.ConnectionState() == HubConnectionState::Closed;
        })) << "attempt "
            << i;
        EXPECT_EQ(exceptionFails.load(), i == 10 ? 1 : 0) << "attempt " << i;
    }
    EXPECT_EQ(hub.FailCount(), 0);
    EXPECT_TRUE(failOffMain) << "the action runs where the failure was seen";
    Settle();
    EXPECT_EQ(peer.Connections(), 10) << "a failed join step closes for good: no reconnect loop";
    EXPECT_EQ(peer.Joins(), 0);
}

TEST_F(RealTimeNetworkHandlerTest, AServerCloseRetriesUntilShutdownWhileTheServerIsDown) {
    ConnectRecording();
    ASSERT_TRUE(PumpUntil([this] { return SeenContains("started"); }));
    Engine::Log::Capture log;
    peer.StopListening();
    ASSERT_TRUE(peer.SendClose(std::nullopt, false));
    const char* retry = "Failed to connect to the server. Retry after 2 seconds...";
    ASSERT_TRUE(PumpUntil([&] { return log.Count(retry) >= 3; }));
    EXPECT_TRUE(log.Contains("disconnected from the server."));
    ASSERT_TRUE(hub.ShutdownAsync().WaitFor(5s));
    Settle(50ms);
    const int after = log.Count(retry);
    Settle();
    EXPECT_EQ(log.Count(retry), after) << "the loop ends with the shutdown";
    EXPECT_TRUE(SeenContains("start-fail") || SeenContains("reconnect-fail"));
}

TEST_F(RealTimeNetworkHandlerTest, CloseDoesNotReconnect) {
    ConnectRecording();
    ASSERT_TRUE(PumpUntil([this] { return SeenContains("started"); }));
    Engine::Log::Capture log;
    hub.Close();
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("disconnected from the server."); }));
    Settle();
    EXPECT_EQ(peer.Connections(), 1);
    EXPECT_FALSE(log.Contains("Connecting to the server..."));
}

TEST_F(RealTimeNetworkHandlerTest, ConnectingAgainReplacesTheConnectionAndTheOldOneStartsNoLoop) {
    ConnectRecording();
    ASSERT_TRUE(PumpUntil([this] { return peer.Joins() == 1 && SeenContains("started"); }));
    hub.Connect();
    ASSERT_TRUE(PumpUntil([this] { return peer.Joins() >= 2; }));
    Settle(200ms);  // ten loop delays: time enough for a stray loop to show itself
    EXPECT_EQ(peer.Connections(), 2);
    EXPECT_EQ(peer.Joins(), 2);
    EXPECT_EQ(peer.OpenConnections(), 1) << "the replaced connection is stopped";
}

TEST_F(RealTimeNetworkHandlerTest, PushedStatesReachTheHandlersAndBadOnesAreDropped) {
    ConnectRecording();
    ASSERT_TRUE(PumpUntil([this] { return SeenContains("started"); }));
    Engine::Log::Capture log;

    EventStateNotify empty;
    EventStateNotify event;
    event.EventState.emplace().EventCode = "pushed";
    NoticeNotify notice;
    notice.Notice.emplace().NoticeCode = "Popup";
    ASSERT_TRUE(peer.Push("OnEventState", {EncodeValue(5)}));  // not a record: dropped
    ASSERT_TRUE(peer.Push("OnEventState", {EncodeValue(empty)}));
    ASSERT_TRUE(peer.Push("OnEventState", {EncodeValue(event)}));
    ASSERT_TRUE(peer.Push("OnNotice", {EncodeValue(NoticeNotify())}));
    ASSERT_TRUE(peer.Push("OnNotice", {EncodeValue(notice)}));
    ASSERT_TRUE(PumpUntil([this] { return SeenContains("E:pushed") && SeenContains("N:Popup"); }));
    EXPECT_TRUE(log.Contains("event null"));
    EXPECT_TRUE(log.Contains("The arguments of OnEventState do not have the expected shape"));
    EXPECT_EQ(hub.ConnectionState(), HubConnectionState::Connected);
    EXPECT_LT(IndexOf("E:pushed"), IndexOf("N:Popup"));
}

TEST_F(RealTimeNetworkHandlerTest, UpdateUriBuildsTheHubAddressFromTheScheme) {
    struct Case {
        ProtocolTypes scheme;
        std::string url;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {ProtocolTypes::HTTPS, "gateway.example:7443", "https://gateway.example:7443/hubs/game"},
        {ProtocolTypes::HTTP, "127.0.0.1:5000", "http://127.0.0.1:5000/hubs/game"},
    };
    for (const auto& c : cases) {
        hub.ProtocolType = c.scheme;
        ASSERT_TRUE(hub.UpdateUri(c.url)) << c.url;
        EXPECT_EQ(hub.Uri(), c.expected);
    }
    EXPECT_FALSE(hub.UpdateUri("")) << "an empty server address has no host";
    EXPECT_EQ(hub.Uri(), "http://127.0.0.1:5000/hubs/game") << "a failed update keeps the old";
    hub.ProtocolType = ProtocolTypes::HTTP;
}

}  // namespace

namespace {

TEST(RealTimeNetworkHandlerAddress, APlainHubAddressOfAHostThatIsNotLoopbackIsWarnedAbout) {
    struct Case {
        ProtocolTypes scheme;
        std::string url;
        bool warned;
    };
    const std::vector<Case> cases = {
        {ProtocolTypes::HTTP, "gateway.example:5000", true},
        {ProtocolTypes::HTTP, "10.1.2.3:5000", true},
        {ProtocolTypes::HTTP, "127.0.0.1:5000", false},
        {ProtocolTypes::HTTP, "localhost:5000", false},
        {ProtocolTypes::HTTPS, "gateway.example:7443", false},
    };
    RealTimeNetworkHandler hub;
    for (const auto& c : cases) {
        Engine::Log::Capture log;
        hub.ProtocolType = c.scheme;
        ASSERT_TRUE(hub.UpdateUri(c.url)) << c.url;
        const bool warned = log.Contains("without TLS", Engine::LogLevel::Warning);
        EXPECT_EQ(warned, c.warned) << c.url;
        if (c.warned) {
            EXPECT_TRUE(log.Contains(c.url)) << "the warning names the host: " << c.url;
        }
    }
}

}  // namespace
