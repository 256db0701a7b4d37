// The way in, end to end on loopback: a gRPC login server of the test tree answers the lookup-
// login with a token and the hub's address; the connector stores the token and points the
// game's one hub client at the hub; the hub client connects over TLS (the shipped https scheme)
// to the scripted hub peer, whose Join carries that token; and the event states and notices of
// the Join answer and of later pushes reach the owner's updaters on the main thread, in order.
// A login that is not a success (an expired deadline, an Abnormal answer) never passes for one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "integration/connector/IntegrationServerConnector.h"
#include "integration/hub/RealTimeNetworkHandler.h"
#include "tests/integration/connector/ConnectorTestSupport.h"
#include "tests/integration/hub/support/ScriptedHubPeer.h"
#include "tests/integration/support/RecordingUpdaters.h"
#include "tests/integration/support/TestCertificate.h"

namespace {

using namespace std::chrono_literals;
using namespace RealTime::Gateway::Shared;
using Integration::Hub::EncodeValue;
using QuillmoorTest::JoinAnswer;
using QuillmoorTest::LoginAnswer;
using QuillmoorTest::LoopbackAddress;
using QuillmoorTest::RunToEnd;
using QuillmoorTest::TickUntil;
using Tamsel::Network::Integration::IntegrationServerConnector;
using Tamsel::Network::RealTime::Integration::RealTimeNetworkHandler;
using Tamsel::Network::RealTime::Integration::RealTimeNetworkTimings;
namespace ResultCode = Integration::Values::ResultCodes;
using Seen = std::vector<std::string>;

constexpr const char* JWT = "jwt-end-to-end-0123456789";

JoinResponse JoinAnswerWithGameData() {
    JoinResponse response;
    response.ResultCode = ResultCodes::Success;
    GameData& data = response.GameData.emplace();
    data.EventStatus.emplace();
    for (auto [code, active] : {std::pair{"E2E.first", true}, std::pair{"E2E.second", false}}) {
        EventState state;
        state.EventCode = code;
        state.Active = active;
        data.EventStatus->push_back(state);
    }
    Notice notice;
    notice.NoticeCode = "Line";
    notice.Active = true;
    data.Notices.emplace().push_back(notice);
    return response;
}

class ConnectorHubEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        IntegrationServerConnector::SetCallDeadline(IntegrationServerConnector::CALL_DEADLINE);
        QuillmoorTest::RecordUpdates({"E2E.first", "E2E.second", "E2E.pushed"},
                                     [this](const std::string& what) { Record(what); });
    }
    void TearDown() override {
        QuillmoorTest::StopRecordingUpdates();
        IntegrationServerConnector::SetCallDeadline(IntegrationServerConnector::CALL_DEADLINE);
        Engine::MainThreadQueue::Main().Clear();
    }

    /// What the callbacks saw. The hub client is the process's and keeps every Connect's
    /// callbacks, so they hold this record, never the fixture, which a later test outlives.
    struct Sightings {
        std::thread::id mainThread = std::this_thread::get_id();
        Seen seen;
        Seen offMain;

        void Add(const std::string& what) {
            seen.push_back(what);
            if (std::this_thread::get_id() != mainThread)
                offMain.push_back(what);
        }
    };

    void Record(const std::string& what) { record->Add(what); }
    RealTimeNetworkHandler::Action Recorder(std::string what) {
        return [held = record, what] { held->Add(what); };
    }
    bool Saw(const std::string& what) const {
        return std::find(seen.begin(), seen.end(), what) != seen.end();
    }

    Engine::Loop loop;
    QuillmoorTest::FakeIntegrationServer loginServer;
    std::shared_ptr<Sightings> record = std::make_shared<Sightings>();
    Seen& seen = record->seen;
    Seen& offMain = record->offMain;
};

TEST_F(ConnectorHubEndToEndTest, ALoginLeadsToAJoinWithItsTokenAndTheHubsStatesReachTheUpdaters) {
    const auto certificate = QuillmoorTest::TestCertificate::Generate();
    QuillmoorTest::ScriptedHubPeer peer(
        {true, certificate.CertificatePem, certificate.PrivateKeyPem});
    peer.AnswerJoin(JoinAnswer::Result, EncodeValue(JoinAnswerWithGameData()));
    auto& hub = RealTimeNetworkHandler::Instance();
    RealTimeNetworkTimings timings;
    timings.Connection.ExtraTrustedCertificatesPem = certificate.CertificatePem;
    timings.Connection.HandshakeTimeout = 5s;
    timings.Connection.CloseTimeout = 200ms;
    hub.Configure(timings);
    Engine::Log::Capture log;

    loginServer.Script(
        "MultiChannelLookUpLogin",
        {LoginAnswer<Integration::MultiChannelLookUpLoginResponse>(
            ResultCode::Success, JWT, {{"GS", "game.example:1"}, {"RE", peer.Address()}})});
    auto answer = RunToEnd(loop, IntegrationServerConnector::MultiChannelLookUpLogin(
                                     "quillmoor", "KR", RealTimeNetworkHandler::OsType(), "1.0",
                                     "id-token", LoopbackAddress(loginServer.Port())));
    ASSERT_TRUE(answer) << answer.Error();
    ASSERT_EQ(answer->resultcode(), ResultCode::Success);
    EXPECT_EQ(IntegrationServerConnector::JwtToken(), JWT);
    EXPECT_EQ(hub.Uri(), "https://" + peer.Address() + "/hubs/game");

    hub.Connect(Recorder("started"), Recorder("start-fail"), {}, {}, {},
                [held = record](const JoinResponse&) { held->Add("joined"); });
    ASSERT_TRUE(TickUntil(loop, [&] { return Saw("N:Line") && Saw("started"); }))
        << ::testing::PrintToString(seen);
    ASSERT_EQ(peer.JoinRequests().size(), 1u);
    EXPECT_EQ(peer.JoinRequests()[0].Jwt, JWT) << "the Join carries the login's token";
    EXPECT_EQ(peer.JoinRequests()[0].OsTypeCode, "Android");

    EventStateNotify pushedEvent;
    EventState& state = pushedEvent.EventState.emplace();
    state.EventCode = "E2E.pushed";
    state.Active = true;
    NoticeNotify pushedNotice;
    pushedNotice.Notice.emplace().NoticeCode = "Popup";
    ASSERT_TRUE(peer.Push("OnEventState", {EncodeValue(pushedEvent)}));
    ASSERT_TRUE(peer.Push("OnNotice", {EncodeValue(pushedNotice)}));
    ASSERT_TRUE(TickUntil(loop, [&] { return Saw("N:Popup"); })) << ::testing::PrintToString(seen);

    const Seen updates = [&] {
        Seen only;
        std::copy_if(seen.begin(), seen.end(), std::back_inserter(only),
                     [](const std::string& s) { return s != "started"; });
        return only;
    }();
    EXPECT_EQ(updates,
              (Seen{"joined", "E:E2E.first", "E:E2E.second", "N:Line", "E:E2E.pushed", "N:Popup"}));
    EXPECT_FALSE(Saw("start-fail"));
    EXPECT_TRUE(offMain.empty()) << ::testing::PrintToString(offMain);
    EXPECT_TRUE(RealTimeNetworkHandler::isConnected());
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find(JWT), std::string::npos) << entry.message;

    EXPECT_TRUE(hub.ShutdownAsync().WaitFor(5s));
    ASSERT_TRUE(peer.WaitFor([&] { return peer.OpenConnections() == 0; }));
}

TEST_F(ConnectorHubEndToEndTest, ALoginThatIsNotASuccessNeverPassesForOne) {
    QuillmoorTest::ScriptedHubPeer peer;
    struct Case {
        const char* what;
        Integration::ResultCodes code;
        std::chrono::milliseconds delay;
        std::string jwt;
    };
    const std::vector<Case> cases = {
        {"the deadline passes", ResultCode::Success, 3s, "jwt-too-late"},
        {"an Abnormal answer", ResultCode::Abnormal, 0ms, "jwt-of-a-refusal"},
    };
    IntegrationServerConnector::SetCallDeadline(300ms);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(IntegrationServerConnector::SettingJwtAndRealTimeUrl("jwt-before", "old:1"));
        loginServer.Script("MultiChannelLookUpLogin",
                           {LoginAnswer<Integration::MultiChannelLookUpLoginResponse>(
                                c.code, c.jwt, {{"RE", peer.Address()}}),
                            grpc::Status::OK, c.delay});
        Engine::Log::Capture log;
        auto answer = RunToEnd(loop, IntegrationServerConnector::MultiChannelLookUpLogin(
                                         "quillmoor", "KR", "Android", "1.0", "id-token",
                                         LoopbackAddress(loginServer.Port())));
        const bool success = answer.Ok() && answer->resultcode() == ResultCode::Success;
        EXPECT_FALSE(success);
        if (c.delay > 0ms) {
            EXPECT_EQ(answer.Code(), grpc::StatusCode::DEADLINE_EXCEEDED) << answer.Error();
            EXPECT_EQ(IntegrationServerConnector::JwtToken(), "jwt-before");
            EXPECT_EQ(RealTimeNetworkHandler::Instance().Uri(), "https://old:1/hubs/game");
        } else {
            ASSERT_TRUE(answer) << answer.Error();
            EXPECT_EQ(answer->resultcode(), ResultCode::Abnormal);
            EXPECT_TRUE(log.Contains("refused", Engine::LogLevel::Warning));
            // The answer's token and address are kept for whoever looks at the result.
            EXPECT_EQ(IntegrationServerConnector::JwtToken(), c.jwt);
        }
    }
    EXPECT_EQ(peer.Connections(), 0) << "a login alone never connects the hub";
}

}  // namespace
