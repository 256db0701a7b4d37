// Both service clients against a real gRPC server on loopback: every rpc in every call form
// reaches its call path with its headers, deadline and request, and every failure the runtime
// reports reaches the caller as a failure.
#include <gtest/gtest.h>

#include "integration/wire/MessageRules.h"
#include "tests/integration/support/AwaitCall.h"
#include "tests/integration/support/FakeIntegrationServer.h"
#include "tests/integration/support/RpcCases.h"
#include "tests/integration/support/WireTestHelpers.h"

namespace {

using namespace std::chrono_literals;
using QuillmoorTest::ALL_CALL_FORMS;
using QuillmoorTest::AllRpcs;
using QuillmoorTest::CallForm;
using QuillmoorTest::CallOutcome;
using QuillmoorTest::FakeIntegrationServer;
using QuillmoorTest::RecordedCall;
using QuillmoorTest::RpcCase;
using QuillmoorTest::ScriptedAnswer;

// A missing key reads as "<absent>" rather than as an empty string, so a header that was dropped
// can be told from one that arrived empty; the EmptyValue case below depends on that.
std::string HeaderValue(const RecordedCall& call, const std::string& key) {
    auto found = call.Headers.find(key);
    return found == call.Headers.end() ? "<absent>" : found->second;
}

class ServiceClientTest : public ::testing::Test {
protected:
    // Declaration order matters: the server has to listen before a channel can be made to it, and
    // both clients share that one channel. GoogleTest builds a new fixture for each test, so every
    // test starts with an empty call log and no scripted answers.
    FakeIntegrationServer server;
    std::shared_ptr<grpc::Channel> channel = server.InsecureChannel();
    Integration::GameSystemServiceClient gameSystem{channel};
    Integration::SeasonRankingServiceClient seasonRanking{channel};
    QuillmoorTest::Clients clients{gameSystem, seasonRanking};
};

TEST_F(ServiceClientTest, EveryRpcInEveryFormReachesItsPathWithHeadersDeadlineAndRequest) {
    int seed = 1;
    for (const RpcCase& rpc : AllRpcs()) {
        for (CallForm form : ALL_CALL_FORMS) {
            SCOPED_TRACE(rpc.Rpc + " " + QuillmoorTest::CallFormName(form));
            auto request = QuillmoorTest::NewMessage(rpc.Request);
            // The seed moves on with each rpc and form, and the first call uses 2, so its token is
            // "jwt-2". As no two calls share a token, a record left by an earlier call can't
            // satisfy the checks below.
            QuillmoorTest::FillAllFields(*request, ++seed);
            Integration::CallOptions options;
            options.Headers = {{"Authorization", "jwt-" + std::to_string(seed)}, {"x-form", "f"}};
            options.Deadline = std::chrono::system_clock::now() + 10s;

            // The log grows through the whole loop, so the call is measured against the count just
            // before it. Exactly one more means it was neither lost nor sent twice. Serve logs a
            // call before it answers, so the record is there once the client has its result.
            const std::size_t before = server.Calls().size();
            CallOutcome outcome = rpc.Call(clients, *request, options, form);
            ASSERT_TRUE(outcome.Status.ok()) << outcome.Status.error_message();
            ASSERT_NE(outcome.Response, nullptr);
            // Protobuf keeps one descriptor object per message type, so equal pointers mean the
            // same type.
            EXPECT_EQ(outcome.Response->GetDescriptor(), rpc.Response);

            std::vector<RecordedCall> calls = server.Calls();
            ASSERT_EQ(calls.size(), before + 1);
            const RecordedCall& seen = calls.back();
            EXPECT_EQ(seen.Path, rpc.Path);
            // The key goes out in lower case, the bare token as its value.
            EXPECT_EQ(HeaderValue(seen, "authorization"), "jwt-" + std::to_string(seed));
            EXPECT_EQ(HeaderValue(seen, "x-form"), "f");
            // The deadline crosses the wire as time remaining, and the server rebuilds a time
            // point from its own clock. The two therefore differ slightly; one second of tolerance
            // is still far narrower than the ten seconds asked for.
            EXPECT_LT(std::chrono::abs(seen.Deadline - *options.Deadline), 1s);
            // The server logs the request it parsed, serialized again, so this compares every
            // filled field in one step.
            EXPECT_EQ(seen.RequestBytes, Integration::Encode(*request));
        }
    }
}

TEST_F(ServiceClientTest, TheServersAnswerArrivesIntact) {
    for (const RpcCase& rpc : AllRpcs()) {
        auto answer = QuillmoorTest::NewMessage(rpc.Response);
        QuillmoorTest::FillAllFields(*answer, 3);
        // The server gets a copy of its own. The check below then compares the received message
        // with an object that the server never held.
        std::shared_ptr<google::protobuf::Message> scripted(answer->New());
        scripted->CopyFrom(*answer);
        server.Script(rpc.Rpc, ScriptedAnswer{scripted});
        // One script serves both runs, because Serve copies the scripted answer and leaves it in
        // place.
        for (bool async : {false, true}) {
            SCOPED_TRACE(rpc.Rpc + (async ? " async" : " blocking"));
            auto request = QuillmoorTest::NewMessage(rpc.Request);
            CallOutcome outcome = rpc.CallBare(clients, *request, async);
            ASSERT_TRUE(outcome.Status.ok()) << outcome.Status.error_message();
            EXPECT_TRUE(Integration::Equals(*outcome.Response, *answer));
        }
    }
}

// With the request alone: no headers of ours, no deadline, a token that never fires; a request
// at its defaults is an empty payload and an empty answer reads as all defaults.
TEST_F(ServiceClientTest, ABareCallCarriesNoHeadersAndNoDeadline) {
    for (const RpcCase& rpc : AllRpcs()) {
        for (bool async : {false, true}) {
            SCOPED_TRACE(rpc.Rpc + (async ? " async" : " blocking"));
            auto request = QuillmoorTest::NewMessage(rpc.Request);
            CallOutcome outcome = rpc.CallBare(clients, *request, async);
            ASSERT_TRUE(outcome.Status.ok()) << outcome.Status.error_message();
            EXPECT_TRUE(
                Integration::Equals(*outcome.Response, *QuillmoorTest::NewMessage(rpc.Response)));

            // Taken by value because Calls() returns a temporary vector: a reference to its last
            // element would dangle after this statement.
            const RecordedCall seen = server.Calls().back();
            EXPECT_EQ(seen.Path, rpc.Path);
            EXPECT_EQ(seen.RequestBytes, "");
            EXPECT_EQ(seen.Headers.count("authorization"), 0u);
            // The gRPC library adds a few headers of its own, which are let through. Searching
            // with rfind from position 0 is a prefix test: "grpc-accept-encoding" gives 0 and
            // passes, while "x-grpc-a" gives npos and fails with the key printed.
            for (const auto& [key, value] : seen.Headers) {
                EXPECT_TRUE(key == "user-agent" || key.rfind("grpc-", 0) == 0) << key;
            }
            // A call without a deadline shows up on the server as a time point in the far future,
            // so anything more than 8760 hours ahead counts as none.
            EXPECT_GT(seen.Deadline,
                      std::chrono::system_clock::now() + std::chrono::hours(24 * 365));
        }
    }
}

TEST_F(ServiceClientTest, HeaderKeysAreLowerCasedAndBadOnesAreRefusedBeforeSending) {
    // `key` and `value` are what the server should see, and are read only where `sent` is true;
    // the refused cases leave them empty.
    struct HeaderCase {
        const char* label;
        Integration::Metadata headers;
        bool sent;
        std::string key;
        std::string value;
    };
    // Keys ending in "-bin" may carry arbitrary bytes in gRPC, other values only printable ASCII,
    // so the same kind of byte is sent in one case and refused in another. The binary strings are
    // built with an explicit length of 2, since their first byte is a NUL that would otherwise end
    // them at once.
    const std::vector<HeaderCase> cases = {
        {"UpperCaseKey", {{"Authorization", "token"}}, true, "authorization", "token"},
        {"EmptyValue", {{"authorization", ""}}, true, "authorization", ""},
        {"BinaryValue",
         {{"X-Trace-Bin", std::string("\0\xff", 2)}},
         true,
         "x-trace-bin",
         std::string("\0\xff", 2)},
        {"SpaceInKey", {{"bad key", "v"}}, false, "", ""},
        {"EmptyKey", {{"", "v"}}, false, "", ""},
        {"PseudoHeader", {{":authority", "v"}}, false, "", ""},
        {"LineBreakInValue", {{"x-note", "a\nb"}}, false, "", ""},
        {"NonAsciiValue", {{"x-note", "한국"}}, false, "", ""},
        {"OneBadEntryStopsAll", {{"x-good", "g"}, {"Bad/Key", "v"}}, false, "", ""},
    };
    Integration::VersionNoticeRequest request;
    for (const HeaderCase& c : cases) {
        for (bool async : {false, true}) {
            SCOPED_TRACE(std::string(c.label) + (async ? " async" : " blocking"));
            const std::size_t before = server.Calls().size();
            // A refused async call still has to complete. If it stayed pending, AwaitCall would
            // give up after its ten seconds and return UNKNOWN, which fails the INVALID_ARGUMENT
            // check below.
            Integration::RpcResult<Integration::VersionNoticeResponse> result =
                async ? QuillmoorTest::AwaitCall(gameSystem.VersionNoticeAsync(request, c.headers))
                      : gameSystem.VersionNotice(request, c.headers);
            if (c.sent) {
                ASSERT_TRUE(result) << result.Error();
                ASSERT_EQ(server.Calls().size(), before + 1);
                EXPECT_EQ(HeaderValue(server.Calls().back(), c.key), c.value);
            } else {
                ASSERT_FALSE(result);
                EXPECT_EQ(result.Code(), grpc::StatusCode::INVALID_ARGUMENT);
                EXPECT_EQ(server.Calls().size(), before) << "nothing goes out";
            }
        }
    }
}

// A subclass that overrides the options forms also receives the calls of the header forms.
class RecordingGameSystemClient final : public Integration::GameSystemServiceClient {
public:
    using GameSystemServiceClient::GameSystemServiceClient;
    using GameSystemServiceClient::Lookup;
    using GameSystemServiceClient::LookupAsync;
    using GameSystemServiceClient::StaticNoticeList;
    using GameSystemServiceClient::StaticNoticeListAsync;

    // Overriding one overload hides the base's others of that name, which is why the
    // using-declarations above bring the header forms back. The qualified call to the base skips
    // virtual dispatch; without the qualifier this method would call itself without end.
    Integration::RpcResult<Integration::LookupResponse> Lookup(
        const Integration::LookupRequest& request,
        const Integration::CallOptions& options) override {
        seen.push_back(options);
        return GameSystemServiceClient::Lookup(request, options);
    }
    // Finishes without touching the network. Its text tells it apart from the server's answer,
    // which has an empty message when nothing is scripted.
    Integration::PendingCall<Integration::LookupResponse> LookupAsync(
        const Integration::LookupRequest&, const Integration::CallOptions& options) override {
        seen.push_back(options);
        Integration::LookupResponse local;
        local.set_errormessage("from the override");
        return Integration::PendingCall<Integration::LookupResponse>::Completed(local);
    }
    // The status converts to a failed result. ABORTED can only come from here, as the unscripted
    // server answers OK.
    Integration::RpcResult<Integration::StaticNoticeListResponse> StaticNoticeList(
        const Integration::StaticNoticeListRequest&,
        const Integration::CallOptions& options) override {
        seen.push_back(options);
        return grpc::Status(grpc::StatusCode::ABORTED, "override");
    }
    Integration::PendingCall<Integration::StaticNoticeListResponse> StaticNoticeListAsync(
        const Integration::StaticNoticeListRequest&,
        const Integration::CallOptions& options) override {
        seen.push_back(options);
        return Integration::PendingCall<Integration::StaticNoticeListResponse>::Completed(
            grpc::Status(grpc::StatusCode::ABORTED, "override"));
    }

    std::unique_ptr<Integration::GameSystemServiceClient> MakeAnother() const {
        return NewInstance(Configuration());
    }

    // One entry per override call, in call order: 0 is Lookup, 1 LookupAsync, 2 StaticNoticeList
    // and 3 StaticNoticeListAsync.
    std::vector<Integration::CallOptions> seen;
};

TEST_F(ServiceClientTest, OverridingTheOptionsFormCatchesTheHeaderForm) {
    RecordingGameSystemClient client(channel);
    Integration::CancellationSource source;
    const auto deadline = std::chrono::system_clock::now() + 5s;
    const Integration::Metadata headers = {{"authorization", "t"}};

    ASSERT_TRUE(client.Lookup(Integration::LookupRequest(), headers, deadline, source.Token()));
    Integration::RpcResult<Integration::LookupResponse> local = QuillmoorTest::AwaitCall(
        client.LookupAsync(Integration::LookupRequest(), headers, deadline));
    ASSERT_TRUE(local);
    EXPECT_EQ(local->errormessage(), "from the override");
    EXPECT_EQ(client.StaticNoticeList(Integration::StaticNoticeListRequest()).Code(),
              grpc::StatusCode::ABORTED);
    EXPECT_EQ(QuillmoorTest::AwaitCall(
                  client.StaticNoticeListAsync(Integration::StaticNoticeListRequest()))
                  .Code(),
              grpc::StatusCode::ABORTED);

    // Stops the test on a wrong count, as the checks below index into the vector.
    ASSERT_EQ(client.seen.size(), 4u);
    EXPECT_EQ(client.seen[0].Headers.size(), 1u);
    // Exact equality holds here, unlike on the server side, because the options are recorded in
    // process before any conversion for the wire.
    EXPECT_EQ(client.seen[0].Deadline, deadline);
    EXPECT_TRUE(client.seen[0].CancellationToken.CanBeCanceled());
    EXPECT_EQ(client.seen[1].Deadline, deadline);
    // LookupAsync was called without a token, so its options hold one that can't be cancelled,
    // while the first call passed the source's.
    EXPECT_FALSE(client.seen[1].CancellationToken.CanBeCanceled());
    EXPECT_TRUE(client.seen[2].Headers.empty());
    EXPECT_FALSE(client.seen[2].Deadline.has_value());
    ASSERT_EQ(server.Calls().size(), 1u) << "only the first override passed the call on";
    EXPECT_EQ(server.Calls()[0].Path, "/GameSystem.GameSystemService/Lookup");

    // NewInstance makes a new client over the same channel, never the receiver.
    std::unique_ptr<Integration::GameSystemServiceClient> another = client.MakeAnother();
    ASSERT_NE(another, nullptr);
    EXPECT_NE(another.get(), static_cast<Integration::GameSystemServiceClient*>(&client));
    EXPECT_EQ(another->Configuration().Channel, client.Configuration().Channel);
    EXPECT_TRUE(another->Lookup(Integration::LookupRequest()));
    // Still four entries: the new client's Lookup did not go through this client's override.
    EXPECT_EQ(client.seen.size(), 4u);
}

}  // namespace

namespace {

// The caller may let go of client and channel while a call is in flight; the call still ends
// with its answer, and the channel is not torn down on a gRPC thread.
TEST(ServiceClientLifetimeTest, ACallOutlivesItsClientAndChannel) {
    FakeIntegrationServer server;
    auto answer = std::make_shared<Integration::GetBeforeLeagueIdResponse>();
    answer->set_leagueid(7);
    // The 100 ms delay keeps the call in flight while the block below ends, so client and channel
    // are released before the answer exists.
    server.Script("GetBeforeLeagueId", {answer, grpc::Status::OK, 100ms});
    std::optional<Integration::PendingCall<Integration::GetBeforeLeagueIdResponse>> pending;
    {
        // The channel is passed as a temporary, so the test keeps no pointer to it. The closing
        // brace drops the client and with it the test's last hold on the channel; only `pending`
        // remains.
        Integration::SeasonRankingServiceClient client(server.InsecureChannel());
        pending.emplace(client.GetBeforeLeagueIdAsync(Integration::GetBeforeLeagueIdRequest()));
    }
    auto result = QuillmoorTest::AwaitCall(*pending);
    ASSERT_TRUE(result) << result.Error();
    // A value other than the field's default of 0 shows that the scripted answer arrived, not an
    // empty message.
    EXPECT_EQ(result->leagueid(), 7);
}

}  // namespace
