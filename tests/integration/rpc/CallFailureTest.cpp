// Every way a call can fail reaches the caller as a failure with the runtime's status, in the
// blocking and the awaitable forms: never as a success, never as a crash.
#include <thread>

#include <gtest/gtest.h>

#include "tests/integration/support/AwaitCall.h"
#include "tests/integration/support/FakeIntegrationServer.h"
#include "tests/integration/support/RpcCases.h"

namespace {

using namespace std::chrono_literals;
using QuillmoorTest::CallForm;
using QuillmoorTest::FakeIntegrationServer;
using QuillmoorTest::ScriptedAnswer;

// A client without a channel, made through the protected constructor.
class ChannelLessClient final : public Integration::GameSystemServiceClient {
public:
    ChannelLessClient() = default;
};

// One test parameter. The function sets up the failing situation on the given server and makes the
// call in the given form; code and detail are what the caller must then see.
struct FailureCase {
    const char* label;
    CallForm form;
    std::function<Integration::RpcResult<Integration::LookupLoginResponse>(FakeIntegrationServer&,
                                                                           CallForm)>
        call;
    grpc::StatusCode code;
    const char* detail;  // nullptr: any detail
};

// Sends one fixed request in the chosen form, so the scenarios below differ only in server, client
// and options. Two forms take headers, deadline and token one by one, the other two take the whole
// options object, and a scenario's deadline or token must work through both routes.
Integration::RpcResult<Integration::LookupLoginResponse> Call(
    Integration::GameSystemServiceClient& client, const Integration::CallOptions& options,
    CallForm form) {
    Integration::LookupLoginRequest request;
    request.set_firebasetoken("identity-token");
    switch (form) {
        case CallForm::Blocking:
            return client.LookupLogin(request, options.Headers, options.Deadline,
                                      options.CancellationToken);
        case CallForm::BlockingWithOptions:
            return client.LookupLogin(request, options);
        case CallForm::Async:
            // The awaitable forms are turned back into a plain result here, so the test can check
            // the four forms alike.
            return QuillmoorTest::AwaitCall(client.LookupLoginAsync(
                request, options.Headers, options.Deadline, options.CancellationToken));
        case CallForm::AsyncWithOptions:
            return QuillmoorTest::AwaitCall(client.LookupLoginAsync(request, options));
    }
    // Reached only by a form outside the switch. No case expects UNKNOWN, so such a form fails its
    // test instead of passing unnoticed.
    return grpc::Status(grpc::StatusCode::UNKNOWN, "");
}

Integration::RpcResult<Integration::LookupLoginResponse> SleepingServerShortDeadline(
    FakeIntegrationServer& server, CallForm form) {
    // The answer is held back for 3 s against a deadline of 150 ms, so the deadline ends the call
    // long before the server's OK could.
    server.Script("LookupLogin", ScriptedAnswer{nullptr, grpc::Status::OK, 3s});
    Integration::GameSystemServiceClient client(server.InsecureChannel());
    Integration::CallOptions options;
    // Deadlines are points in time, not durations, so this one is taken just before the call.
    options.Deadline = std::chrono::system_clock::now() + 150ms;
    return Call(client, options, form);
}

Integration::RpcResult<Integration::LookupLoginResponse> DeadlineAlreadyPassed(
    FakeIntegrationServer& server, CallForm form) {
    Integration::GameSystemServiceClient client(server.InsecureChannel());
    Integration::CallOptions options;
    // One second in the past. Nothing is scripted because the expected failure does not depend on
    // an answer.
    options.Deadline = std::chrono::system_clock::now() - 1s;
    return Call(client, options, form);
}

// Cancels a call that is already in flight. This needs a second thread, since the blocking forms
// hold the calling thread until the call ends.
Integration::RpcResult<Integration::LookupLoginResponse> CancelledWhileWaiting(
    FakeIntegrationServer& server, CallForm form) {
    server.Script("LookupLogin", ScriptedAnswer{nullptr, grpc::Status::OK, 3s});
    Integration::GameSystemServiceClient client(server.InsecureChannel());
    Integration::CancellationSource source;
    Integration::CallOptions options;
    options.CancellationToken = source.Token();
    std::thread canceller([&] {
        // Waiting until the server has seen the call separates this case from
        // CancelledBeforeTheCall. The wait is bounded, and the cancel follows even if no call
        // arrives, so the thread still ends.
        server.WaitForCalls(1, 5s);
        source.Cancel();
    });
    auto result = Call(client, options, form);
    // The thread uses the local source by reference, and destroying an unjoined std::thread
    // terminates the program, so the join has to come before the return.
    canceller.join();
    return result;
}

Integration::RpcResult<Integration::LookupLoginResponse> CancelledBeforeTheCall(
    FakeIntegrationServer& server, CallForm form) {
    Integration::GameSystemServiceClient client(server.InsecureChannel());
    Integration::CancellationSource source;
    // The source is cancelled before its token is taken, so the call starts with a token that is
    // already cancelled.
    source.Cancel();
    Integration::CallOptions options;
    options.CancellationToken = source.Token();
    return Call(client, options, form);
}

Integration::RpcResult<Integration::LookupLoginResponse> ServerRefuses(
    FakeIntegrationServer& server, CallForm form) {
    // A refusal made by the server itself: both its code and its text must come through unchanged,
    // which makes this the one case with a detail to compare.
    server.Script(
        "LookupLogin",
        ScriptedAnswer{nullptr, grpc::Status(grpc::StatusCode::PERMISSION_DENIED, "banned")});
    Integration::GameSystemServiceClient client(server.InsecureChannel());
    return Call(client, {}, form);
}

Integration::RpcResult<Integration::LookupLoginResponse> ConnectionRefused(FakeIntegrationServer&,
                                                                           CallForm form) {
    const int port = QuillmoorTest::ClosedLoopbackPort();
    Integration::GameSystemServiceClient client(grpc::CreateChannel(
        "127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials()));
    Integration::CallOptions options;
    // Only a bound on the wait. The case expects UNAVAILABLE, so a call that ran into this
    // deadline instead would report DEADLINE_EXCEEDED and fail the test.
    options.Deadline = std::chrono::system_clock::now() + 10s;
    return Call(client, options, form);
}

Integration::RpcResult<Integration::LookupLoginResponse> NoChannel(FakeIntegrationServer&,
                                                                   CallForm form) {
    // There is no connection to fail here, so the status must come from the client side; the case
    // expects UNIMPLEMENTED and not a crash on the absent channel.
    ChannelLessClient client;
    return Call(client, {}, form);
}

Integration::RpcResult<Integration::LookupLoginResponse> BadAnswerBytes(
    FakeIntegrationServer& server, CallForm form) {
    // The answer holds invalid UTF-8 in a text field: the client cannot read it.
    auto answer = std::make_shared<Integration::LookupLoginResponse>();
    // Unknown fields are written to the wire under their own number, so these bytes arrive looking
    // like field 2 without passing through its setter. The byte c3 opens a two-byte UTF-8 sequence
    // and must be followed by a byte from 80 to bf; 28 is not one, so the parse fails.
    answer->GetReflection()->MutableUnknownFields(answer.get())->AddLengthDelimited(2, "\xc3\x28");
    server.Script("LookupLogin", ScriptedAnswer{answer});
    Integration::GameSystemServiceClient client(server.InsecureChannel());
    return Call(client, {}, form);
}

class CallFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CallFailureTest, ReachesTheCallerAsAFailure) {
    // Each case gets its own server, so a scripted answer or a counted call cannot carry over to
    // the next one.
    FakeIntegrationServer server;
    Integration::RpcResult<Integration::LookupLoginResponse> result =
        GetParam().call(server, GetParam().form);
    // Asserted, not just expected: the checks below read the error and only make sense for a
    // failed result.
    ASSERT_FALSE(result.Ok()) << "a failed call must never look like a success";
    EXPECT_EQ(result.Code(), GetParam().code) << result.Error();
    if (GetParam().detail != nullptr) {
        EXPECT_EQ(result.Status().error_message(), GetParam().detail);
    }
    // The error text must also name the status code, so that a logged failure can be recognised
    // without its number.
    EXPECT_NE(result.Error().find(Integration::StatusCodeName(GetParam().code)), std::string::npos);
}

// Crosses each kind of failure with each call form, so a new kind needs one row here and is then
// tested in all forms.
std::vector<FailureCase> FailureCases() {
    struct Kind {
        const char* label;
        // Takes its type from FailureCase, so the two cannot drift apart; the plain function
        // pointers below convert to it.
        decltype(FailureCase::call) call;
        grpc::StatusCode code;
        const char* detail;
    };
    const std::vector<Kind> kinds = {
        {"DeadlineExceeded", &SleepingServerShortDeadline, grpc::StatusCode::DEADLINE_EXCEEDED,
         nullptr},
        {"DeadlineAlreadyPassed", &DeadlineAlreadyPassed, grpc::StatusCode::DEADLINE_EXCEEDED,
         nullptr},
        {"CancelledWhileWaiting", &CancelledWhileWaiting, grpc::StatusCode::CANCELLED, nullptr},
        {"CancelledBeforeTheCall", &CancelledBeforeTheCall, grpc::StatusCode::CANCELLED, nullptr},
        {"StatusFromTheServer", &ServerRefuses, grpc::StatusCode::PERMISSION_DENIED, "banned"},
        {"ConnectionRefused", &ConnectionRefused, grpc::StatusCode::UNAVAILABLE, nullptr},
        {"NoChannel", &NoChannel, grpc::StatusCode::UNIMPLEMENTED, nullptr},
        {"UnreadableAnswer", &BadAnswerBytes, grpc::StatusCode::INTERNAL, nullptr},
    };
    std::vector<FailureCase> cases;
    for (const Kind& kind : kinds) {
        for (CallForm form : QuillmoorTest::ALL_CALL_FORMS) {
            cases.push_back(FailureCase{kind.label, form, kind.call, kind.code, kind.detail});
        }
    }
    return cases;
}

// Test names must be unique within the suite. The label alone repeats for each form, so the form's
// name is added to it.
INSTANTIATE_TEST_SUITE_P(Calls, CallFailureTest, ::testing::ValuesIn(FailureCases()),
                         [](const auto& info) {
                             return std::string(info.param.label) + "_" +
                                    QuillmoorTest::CallFormName(info.param.form);
                         });

}  // namespace
