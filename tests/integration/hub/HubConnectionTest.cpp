// The hub connection against a scripted hub on loopback: handshake, invocations, pushes, the
// connection's end in all its forms, keep-alive, the server time-out and TLS checks.
#include "integration/hub/HubConnection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "integration/hub/HubIoThread.h"
#include "integration/hub/HubRecords.h"
#include "tests/integration/hub/support/HubEventLog.h"
#include "tests/integration/hub/support/ScriptedHubPeer.h"
#include "tests/integration/support/TestCertificate.h"

namespace {

using namespace std::chrono_literals;
using namespace Integration::Hub;
using namespace RealTime::Gateway::Shared;
using QuillmoorTest::HandshakeAnswer;
using QuillmoorTest::HubEventLog;
using QuillmoorTest::JoinAnswer;
using QuillmoorTest::ScriptedHubPeer;

using Names = std::vector<std::string>;

// Waits at most five seconds, so a connection that hangs fails its test instead of blocking the
// run. The time-out comes back as an Error like a real failure, which lets callers check one
// Result for both.
template <typename T>
Engine::Result<T> Await(const HubCompletion<T>& completion) {
    if (!completion.WaitFor(5s))
        return Engine::Error{"the test waited in vain"};
    return completion.Get();
}

// Sets just the event code and leaves the other members at their defaults. The handler in
// Connected takes the same code out again, so a text passed here can be looked for in Received().
std::string PackedNotify(const std::string& code) {
    EventStateNotify notify;
    notify.EventState.emplace().EventCode = code;
    return EncodeValue(notify);
}

// One scripted hub and one event log last for a whole test, while Make may create several
// connections in turn. Counters such as peer.Connections() and the list of events therefore add up
// over those connections.
class HubConnectionTest : public ::testing::Test {
protected:
    // Keep-alive and server time-out lie above the five seconds of Await, so they stay out of the
    // way of tests that do not shorten them. ReconnectDelays is left alone; tests that lose the
    // connection with it unset expect Closed with no Reconnecting before it.
    static HubConnectionOptions Fast() {
        HubConnectionOptions options;
        options.HandshakeTimeout = 2s;
        options.KeepAliveInterval = 10s;
        options.ServerTimeout = 10s;
        options.CloseTimeout = 500ms;
        return options;
    }

    // Puts a new, unstarted connection in place of the one in hub; an empty uri means the scripted
    // peer. Handlers are registered on the connection, so a new one needs them again.
    std::shared_ptr<HubConnection> Make(HubConnectionOptions options = Fast(),
                                        std::string uri = {}) {
        if (uri.empty())
            uri = "http://" + peer.Address() + "/hubs/game";
        auto parsed = HubUri::Parse(uri);
        EXPECT_TRUE(parsed) << parsed.Error();
        hub = HubConnection::Create(io.Executor(), parsed.Value(), std::move(options),
                                    events.Events());
        return hub;
    }

    /// A connection that has started and serves OnEventState into `received`.
    void Connected(HubConnectionOptions options = Fast()) {
        Make(std::move(options));
        hub->On<EventStateNotify>("OnEventState", [this](const std::optional<EventStateNotify>& n) {
            std::lock_guard lock(receivedMutex);
            received.push_back(n && n->EventState ? n->EventState->EventCode : "<none>");
        });
        auto started = Await(hub->StartAsync());
        ASSERT_TRUE(started) << started.Error();
    }

    std::vector<std::string> Received() {
        std::lock_guard lock(receivedMutex);
        return received;
    }

    // The handler from Connected captures this fixture and writes to received under its mutex, so
    // the connection has to be stopped before those members are destroyed. A null hub means that
    // the test never called Make.
    void TearDown() override {
        if (hub) {
            EXPECT_TRUE(hub->StopAsync().WaitFor(5s));
        }
        hub.reset();
    }

    HubIoThread io;  // first: destroyed last
    ScriptedHubPeer peer;
    HubEventLog events;
    std::shared_ptr<HubConnection> hub;
    std::mutex receivedMutex;
    std::vector<std::string> received;
};

TEST_F(HubConnectionTest, ConnectsWhetherTheHandshakeReplyComesAsTextOrBinary) {
    for (HandshakeAnswer answer : {HandshakeAnswer::Text, HandshakeAnswer::Binary}) {
        peer.AnswerHandshake(answer);
        Make();
        auto started = Await(hub->StartAsync());
        ASSERT_TRUE(started) << started.Error();
        EXPECT_EQ(hub->State(), HubConnectionState::Connected);
        // Stopping inside the loop puts this round's Closed ahead of the next round's Connected.
        EXPECT_TRUE(hub->StopAsync().WaitFor(5s));
    }
    EXPECT_EQ(peer.Handshakes(), 2);
    EXPECT_GE(peer.TextFrames(), 2) << "the handshake request goes out as text";
    EXPECT_EQ(events.Names(), (Names{"Connected", "Closed", "Connected", "Closed"}));
}

TEST_F(HubConnectionTest, AFailedStartRaisesErrorAndNeitherClosedNorARetry) {
    struct Case {
        const char* name;
        std::function<void()> script;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"refused handshake",
         [this] { peer.AnswerHandshake(HandshakeAnswer::Error, "Protocol not supported"); },
         "refused the handshake: Protocol not supported"},
        {"silent server", [this] { peer.AnswerHandshake(HandshakeAnswer::Silent); },
         "handshake timed out"},
    };
    for (const auto& c : cases) {
        c.script();
        HubConnectionOptions options = Fast();
        options.HandshakeTimeout = 300ms;
        // Two slots are on offer, so a retry would be possible; the count of connections below
        // shows that none was made.
        options.ReconnectDelays = {10ms, 10ms};
        Make(options);
        auto started = Await(hub->StartAsync());
        ASSERT_FALSE(started) << c.name;
        EXPECT_NE(started.Error().find(c.expected), std::string::npos)
            << c.name << ": " << started.Error();
        EXPECT_EQ(hub->State(), HubConnectionState::Closed) << c.name;
    }
    // Longer than both 10 ms delays together, so a retry would have shown up by now.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(events.Names(), (Names{"Error", "Error"}));
    EXPECT_EQ(peer.Connections(), 2) << "no attempt after a failed start";

    peer.StopListening();
    Make();
    auto refused = Await(hub->StartAsync());
    EXPECT_FALSE(refused) << "nothing listens";
}

TEST_F(HubConnectionTest, MessagesThatCameWithTheHandshakeReplyAreHandled) {
    // Binary bytes cannot ride in a text frame, so the reply comes as a binary one.
    peer.AnswerHandshake(HandshakeAnswer::Binary);
    // Has to be set before Connected, which waits for the handshake to be over.
    peer.SendAfterHandshake(
        ScriptedHubPeer::InvocationFrame("OnEventState", {PackedNotify("early")}));
    Connected();
    ASSERT_TRUE(peer.WaitFor([this] { return Received().size() == 1; }));
    EXPECT_EQ(Received(), (std::vector<std::string>{"early"}));
}

TEST_F(HubConnectionTest, InvokeCompletesWithTheResultNothingOrTheServersError) {
    JoinResponse answer;
    answer.ResultCode = ResultCodes::Success;
    JoinRequest request;
    request.Jwt = "jwt";

    peer.AnswerJoin(JoinAnswer::Result, EncodeValue(answer));
    Connected();
    auto result = Await(hub->Invoke<JoinResponse>("Join", request));
    // Two layers are checked: the Result says that the call succeeded, the optional inside says
    // that a value came back. A void completion gives a good Result with an empty optional.
    ASSERT_TRUE(result) << result.Error();
    ASSERT_TRUE(result.Value());
    EXPECT_EQ(result.Value()->ResultCode, ResultCodes::Success);

    peer.AnswerJoin(JoinAnswer::Void);
    auto nothing = Await(hub->Invoke<JoinResponse>("Join", request));
    ASSERT_TRUE(nothing) << nothing.Error();
    EXPECT_FALSE(nothing.Value());

    peer.AnswerJoin(JoinAnswer::Error, {}, "Join is closed today");
    auto refused = Await(hub->Invoke<JoinResponse>("Join", request));
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.Error().find("Join is closed today"), std::string::npos);

    // An answer that is not a JoinResponse fails the call and is logged by method name.
    Engine::Log::Capture log;
    // A text is valid MessagePack, so the message itself can be read and just the conversion to
    // JoinResponse fails. That is why this call fails alone and the connection is still Connected
    // at the end.
    peer.AnswerJoin(JoinAnswer::Result, EncodeValue(std::string("not a record")));
    auto unreadable = Await(hub->Invoke<JoinResponse>("Join", request));
    EXPECT_FALSE(unreadable);
    EXPECT_TRUE(log.Contains("The result of Join could not be read"));

    std::vector<std::string> ids;
    // Ids are texts counted up from "0" on one connection, and calls that failed or returned
    // nothing use one up too. An invocation sent without an id would show as "nil".
    for (const auto& invocation : peer.Invocations())
        ids.push_back(invocation.InvocationId.value_or("nil"));
    EXPECT_EQ(ids, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(peer.JoinRequests().at(0).Jwt, "jwt");
    EXPECT_EQ(hub->State(), HubConnectionState::Connected);
}

TEST_F(HubConnectionTest, InvokeFailsAtOnceWhenNotConnected) {
    Make();
    // The error names the state of the connection, here Initial because it was never started.
    auto result = Await(hub->Invoke<JoinResponse>("Join", JoinRequest()));
    ASSERT_FALSE(result);
    EXPECT_NE(result.Error().find("Initial"), std::string::npos) << result.Error();
    EXPECT_EQ(peer.Connections(), 0);
}

TEST_F(HubConnectionTest, PendingInvokesFailWhenTheConnectionEnds) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    // The lambdas look hub up when they run, so the stop case acts on the connection made in its
    // own round; no connection exists yet at this point.
    const std::vector<Case> cases = {
        {"dropped socket", [this] { peer.Drop(); }},
        {"server close", [this] { peer.SendClose(std::string("bye"), std::nullopt); }},
        {"stop", [this] { hub->Stop(); }},
    };
    peer.AnswerJoin(JoinAnswer::Silent);
    for (const auto& c : cases) {
        Connected();
        // Joins() keeps counting over the rounds, so each round compares with its own start: the
        // second begins at 1 and waits for 2.
        const int before = peer.Joins();
        auto pending = hub->Invoke<JoinResponse>("Join", JoinRequest());
        // The connection may end only after the peer has seen the call; otherwise the case would
        // test a call that was never sent.
        ASSERT_TRUE(peer.WaitFor([&] { return peer.Joins() > before; }));
        EXPECT_FALSE(pending.IsCompleted()) << c.name;
        c.end();
        auto result = Await(pending);
        ASSERT_FALSE(result) << c.name;
        EXPECT_NE(result.Error().find("ended with the connection"), std::string::npos)
            << c.name << ": " << result.Error();
        EXPECT_TRUE(hub->StopAsync().WaitFor(5s));
    }
}

TEST_F(HubConnectionTest, ALostConnectionReconnectsThroughTheDelaySlots) {
    HubConnectionOptions options = Fast();
    // An absent slot ends the list, so the fourth delay is never reached. The first drop needs one
    // slot; the second finds no listener and fails on both 20 ms slots before it comes to the
    // absent one.
    options.ReconnectDelays = {20ms, 20ms, std::nullopt, 20ms};
    Connected(options);
    ASSERT_TRUE(peer.Drop());
    ASSERT_TRUE(events.WaitFor("Reconnected"));
    EXPECT_EQ(events.Names(), (Names{"Connected", "Error", "Reconnecting", "Reconnected"}));
    EXPECT_EQ(peer.Connections(), 2);
    EXPECT_EQ(hub->State(), HubConnectionState::Connected);

    // The handlers stay: a push on the new connection arrives.
    ASSERT_TRUE(peer.Push("OnEventState", {PackedNotify("after")}));
    ASSERT_TRUE(peer.WaitFor([this] { return Received().size() == 1; }));

    // Out of slots (an absent one ends them): Closed with the last error.
    peer.StopListening();
    // The listener was stopped first, since otherwise an attempt after this drop could succeed.
    ASSERT_TRUE(peer.Drop());
    ASSERT_TRUE(events.WaitFor("Closed"));
    const auto entries = events.Entries();
    EXPECT_EQ(events.Names(), (Names{"Connected", "Error", "Reconnecting", "Reconnected", "Error",
                                     "Reconnecting", "Closed"}));
    ASSERT_TRUE(entries.back().Message.has_value()) << "closed with the last error";
    EXPECT_EQ(hub->State(), HubConnectionState::Closed);
    EXPECT_EQ(peer.Connections(), 2) << "two attempts failed, the absent slot ended it";
}

TEST_F(HubConnectionTest, AServerCloseEndsOrReconnectsAsItAllows) {
    HubConnectionOptions options = Fast();
    // A slot is available in both halves, so the server's flag alone decides whether it gets used.
    options.ReconnectDelays = {20ms};

    Connected(options);
    ASSERT_TRUE(peer.SendClose(std::string("Server is shutting down"), false));
    ASSERT_TRUE(events.WaitFor("Closed"));
    auto entries = events.Entries();
    EXPECT_EQ(events.Names(), (Names{"Connected", "Closed"}));
    EXPECT_EQ(entries.back().Message, "Server is shutting down");

    events.Clear();
    Connected(options);
    ASSERT_TRUE(peer.SendClose(std::nullopt, true));
    ASSERT_TRUE(events.WaitFor("Reconnected"));
    EXPECT_EQ(events.Names(), (Names{"Connected", "Reconnecting", "Reconnected"}))
        << "a close that allows reconnecting is not an error";
}

TEST_F(HubConnectionTest, StopClosesTheSocketAndRaisesClosedWithoutAMessage) {
    Connected();
    ASSERT_TRUE(hub->StopAsync().WaitFor(5s));
    EXPECT_EQ(events.Names(), (Names{"Connected", "Closed"}));
    EXPECT_FALSE(events.Entries().back().Message.has_value());
    EXPECT_EQ(hub->State(), HubConnectionState::Closed);
    // The peer may notice the closed socket a little later than the client's stop completes.
    EXPECT_TRUE(peer.WaitFor([this] { return peer.OpenConnections() == 0; }));
    EXPECT_TRUE(hub->StopAsync().WaitFor(1s)) << "stopping again does nothing";
    EXPECT_EQ(events.Names().size(), 2u);
}

TEST_F(HubConnectionTest, PingsGoOutWhenTheClientHasSentNothingForAWhile) {
    HubConnectionOptions options = Fast();
    options.KeepAliveInterval = 50ms;
    Connected(options);
    EXPECT_TRUE(peer.WaitFor([this] { return peer.Pings() >= 3; }));
}

TEST_F(HubConnectionTest, ASilentServerCountsAsALostConnection) {
    HubConnectionOptions options = Fast();
    options.ServerTimeout = 300ms;

    // A server that pings keeps the connection.
    peer.PingEvery(50ms);
    Connected(options);
    // More than twice the 300 ms time-out, so a timer that the 50 ms pings did not push back would
    // have fired by now.
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(hub->State(), HubConnectionState::Connected);
    EXPECT_TRUE(hub->StopAsync().WaitFor(5s));

    // One that says nothing does not.
    peer.PingEvery(std::nullopt);
    events.Clear();
    Connected(options);
    ASSERT_TRUE(events.WaitFor("Closed"));
    EXPECT_EQ(events.Names(), (Names{"Connected", "Error", "Closed"}));
    EXPECT_NE(events.Entries()[1].Message->find("sent nothing for 300 ms"), std::string::npos);
}

// Frame puts a correct length in front of the bad bytes, so the client can still find where the
// next message begins. 0xC1 is the one byte value that MessagePack never uses.
TEST_F(HubConnectionTest, AMessageThatCannotBeReadIsDroppedAndTheConnectionStays) {
    Connected();
    Engine::Log::Capture log;
    // Not msgpack at all, then a push whose argument is not the record, then a good one.
    ASSERT_TRUE(peer.SendRaw(ScriptedHubPeer::Frame("\xC1\xC1")));
    ASSERT_TRUE(peer.Push("OnEventState", {EncodeValue(5)}));
    ASSERT_TRUE(peer.Push("OnEventState", {PackedNotify("good")}));
    // The good push goes out last, so once it has arrived the two bad ones have been dealt with
    // and the log can be checked without a further wait.
    ASSERT_TRUE(peer.WaitFor([this] { return Received().size() == 1; }));
    EXPECT_EQ(Received(), (std::vector<std::string>{"good"}));
    EXPECT_EQ(hub->State(), HubConnectionState::Connected);
    EXPECT_TRUE(log.Contains("A message that could not be read was dropped"));
    EXPECT_TRUE(log.Contains("The arguments of OnEventState do not have the expected shape"));
    EXPECT_FALSE(events.Has("Error"));
}

TEST_F(HubConnectionTest, AnOversizeLengthIsAProtocolErrorThatEndsTheConnection) {
    HubConnectionOptions options = Fast();
    options.MaxMessageBytes = 1024;
    Connected(options);
    // The first byte gives seven zero bits and a continuation flag, the second 0x20 = 32, and 32 *
    // 128 = 4096, above the cap of 1024. No body is sent, so the prefix alone must be enough to
    // refuse it.
    ASSERT_TRUE(peer.SendRaw(std::string("\x80\x20", 2)));  // 4096 bytes announced
    ASSERT_TRUE(events.WaitFor("Closed"));
    EXPECT_EQ(events.Names(), (Names{"Connected", "Error", "Closed"}));
    EXPECT_NE(events.Entries()[1].Message->find("protocol error"), std::string::npos);
}

TEST_F(HubConnectionTest, ServerCallsThatWantAResultOrStreamAreRefused) {
    Connected();
    Engine::Log::Capture log;
    // The last argument is the invocation id, which marks a call that waits for a completion. The
    // other pushes in these tests leave it out.
    ASSERT_TRUE(peer.Push("OnEventState", {PackedNotify("asks")}, std::string("7")));
    ASSERT_TRUE(peer.WaitFor([this] { return peer.CompletionErrors().size() == 1; }));
    EXPECT_EQ(peer.CompletionErrors()[0], "Client didn't provide a result.");
    EXPECT_EQ(Received(), (std::vector<std::string>{"asks"})) << "the handler still ran";

    // [2, {}, "0", 1]: a stream item, and a completion for an id never used.
    ASSERT_TRUE(peer.SendRaw(ScriptedHubPeer::Frame(std::string("\x94\x02\x80\xA1\x30\x01", 6))));
    ASSERT_TRUE(
        peer.SendRaw(ScriptedHubPeer::Frame(std::string("\x94\x03\x80\xA2\x39\x39\x02", 7))));
    ASSERT_TRUE(peer.WaitFor([&] { return log.Contains("unknown invocation"); }));
    EXPECT_TRUE(log.Contains("A stream item was refused"));
    EXPECT_EQ(hub->State(), HubConnectionState::Connected);
}

TEST_F(HubConnectionTest, UnknownMethodsAreIgnored) {
    Connected();
    ASSERT_TRUE(peer.Push("OnMessageReceive", {EncodeValue(MessageNotify())}));
    ASSERT_TRUE(peer.Push("OnEventState", {PackedNotify("next")}));
    // OnMessageReceive has no handler here. The push sent after it arrives, so the unknown one
    // neither blocked nor ended the connection.
    ASSERT_TRUE(peer.WaitFor([this] { return Received().size() == 1; }));
    EXPECT_EQ(hub->State(), HubConnectionState::Connected);
}

// Works without the fixture, because each case needs a peer with a certificate of its own. The
// first two cases differ in trust alone, the first and the third in the host name alone, so each
// check is seen to decide by itself.
TEST(HubConnectionTls, VerifiesTheCertificateAndTheHostName) {
    struct Case {
        const char* name;
        std::string altNames;
        bool trustIt;
        bool connects;
    };
    const std::vector<Case> cases = {
        {"trusted, for localhost", "DNS:localhost,IP:127.0.0.1", true, true},
        {"not trusted", "DNS:localhost,IP:127.0.0.1", false, false},
        {"trusted, for another host", "DNS:other.example", true, false},
    };
    for (const auto& c : cases) {
        const auto certificate = QuillmoorTest::TestCertificate::Generate(c.altNames);
        HubIoThread io;
        ScriptedHubPeer peer({true, certificate.CertificatePem, certificate.PrivateKeyPem});
        HubConnectionOptions options;
        options.HandshakeTimeout = 3s;
        if (c.trustIt)
            options.ExtraTrustedCertificatesPem = certificate.CertificatePem;
        // The host is given by name, since that is what gets compared with the certificate:
        // localhost is covered by "DNS:localhost" but not by "DNS:other.example".
        auto uri = HubUri::Parse("https://localhost:" + std::to_string(peer.Port()) + "/hubs/game");
        ASSERT_TRUE(uri);
        auto hub = HubConnection::Create(io.Executor(), uri.Value(), options, {});
        auto started = Await(hub->StartAsync());
        EXPECT_EQ(started.Ok(), c.connects) << c.name << ": " << started.Error();
        // Zero handshakes on a refused certificate means that no handshake request reached the
        // peer before the check.
        EXPECT_EQ(peer.Handshakes(), c.connects ? 1 : 0) << c.name;
        EXPECT_TRUE(hub->StopAsync().WaitFor(5s));
    }
}

}  // namespace
