// The server connector against a gRPC server of the test tree on loopback: each operation's
// call path, request, token header and deadline; the token and hub address taken from a login
// answer; the local answer without a token; the one channel of the process; and the failures
// (expired deadline, refused connection, an answer without a usable hub address).
#include "integration/connector/IntegrationServerConnector.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "integration/connector/IntegrationChannelProvider.h"
#include "integration/hub/RealTimeNetworkHandler.h"
#include "integration/rpc/CompletionDispatch.h"
#include "tests/integration/connector/ConnectorTestSupport.h"

namespace {

using namespace std::chrono_literals;
using Integration::RpcResult;
using QuillmoorTest::LoginAnswer;
using QuillmoorTest::LoopbackAddress;
using QuillmoorTest::RunToEnd;
using Tamsel::Network::Integration::AddressInfo;
using Tamsel::Network::Integration::ChannelCredentials;
using Tamsel::Network::Integration::IntegrationChannelProvider;
using Tamsel::Network::Integration::IntegrationServerConnector;
using Tamsel::Network::RealTime::Integration::RealTimeNetworkHandler;
namespace ResultCode = Integration::Values::ResultCodes;

class IntegrationServerConnectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        IntegrationServerConnector::SetCallDeadline(IntegrationServerConnector::CALL_DEADLINE);
    }
    void TearDown() override {
        IntegrationServerConnector::SetCallDeadline(IntegrationServerConnector::CALL_DEADLINE);
        Engine::MainThreadQueue::Main().Clear();
    }

    AddressInfo Address() const { return LoopbackAddress(server.Port()); }

    /// Logs in with an answer carrying `jwt`, so the connector holds that token afterwards.
    void LoginWith(const std::string& jwt) {
        server.Script("MultiChannelLookUpLogin",
                      {LoginAnswer<Integration::MultiChannelLookUpLoginResponse>(
                          ResultCode::Success, jwt, {{"RE", "127.0.0.1:5000"}})});
        auto answer =
            RunToEnd(loop, IntegrationServerConnector::MultiChannelLookUpLogin(
                               "quillmoor", "KR", "Android", "1.0", "id-token", Address()));
        ASSERT_TRUE(answer) << answer.Error();
        ASSERT_EQ(IntegrationServerConnector::JwtToken(), jwt);
    }

    Engine::Loop loop;  // each test has its own provider, so its own channel
    QuillmoorTest::FakeIntegrationServer server;
};

enum class Auth { None, Token, EmptyToken };

struct OperationCase {
    const char* rpc;
    std::function<std::string(Engine::Loop&, const AddressInfo&)> run;  // "" or the error
    std::string requestBytes;
    Auth auth;
    std::shared_ptr<google::protobuf::Message> answer;  // none: an empty one
};

template <typename T>
std::string ErrorOf(Engine::Loop& loop, Engine::Task<RpcResult<T>> task) {
    return RunToEnd(loop, std::move(task)).Error();
}

std::vector<OperationCase> Operations() {
    using C = IntegrationServerConnector;
    Integration::VersionNoticeRequest version;
    version.set_projectcode("quillmoor");
    version.set_countrycode("KR");
    version.set_ostypecode("Android");
    version.set_appversion("1.2.3");
    Integration::LookupLoginRequest lookupLogin;
    lookupLogin.set_projectcode("quillmoor");
    lookupLogin.set_countrycode("KR");
    lookupLogin.set_ostypecode("Android");
    lookupLogin.set_appversion("1.2.3");
    lookupLogin.set_firebasetoken("id-token");
    Integration::MultiChannelLookUpLoginRequest multiLogin;
    multiLogin.set_projectcode("quillmoor");
    multiLogin.set_countrycode("KR");
    multiLogin.set_ostypecode("Android");
    multiLogin.set_appversion("1.2.3");
    multiLogin.set_firebasetoken("id-token");
    Integration::MultiChannelLookUpRequest lookUp;
    lookUp.set_projectcode("quillmoor");
    Integration::MultiChannelChangeRequest change;
    change.set_projectcode("quillmoor");
    change.set_channelnumber(3);
    change.set_characterid(77);
    Integration::CheckServerStatusRequest status;
    status.set_projectcode("quillmoor");
    status.set_countrycode("KR");
    status.set_ostypecode("Android");
    status.set_appversion("1.2.3");
    Integration::StaticNoticeListRequest notices;
    notices.set_projectcode("quillmoor");
    notices.set_languagecode("ko");
    return {
        {"VersionNotice",
         [](Engine::Loop& l, const AddressInfo& a) {
             return ErrorOf(l, C::GetVersionNotice("quillmoor", "KR", "Android", "1.2.3", a));
         },
         version.SerializeAsString(), Auth::None, nullptr},
        {"CheckServerStatus",
         [](Engine::Loop& l, const AddressInfo& a) {
             return ErrorOf(l, C::CheckServerStatus("quillmoor", "KR", "Android", "1.2.3", a));
         },
         status.SerializeAsString(), Auth::None, nullptr},
        {"MultiChannelLookUp",
         [](Engine::Loop& l, const AddressInfo& a) {
             return ErrorOf(l, C::MultiChannelLookUp("quillmoor", a));
         },
         lookUp.SerializeAsString(), Auth::Token, nullptr},
        {"MultiChannelChange",
         [](Engine::Loop& l, const AddressInfo& a) {
             return ErrorOf(l, C::MultiChannelChange("quillmoor", 3, 77, a));
         },
         change.SerializeAsString(), Auth::Token, nullptr},
        {"StaticNoticeList",
         [notices](Engine::Loop& l, const AddressInfo& a) {
             return ErrorOf(l, C::StaticNoticeListAsync(notices, a));
         },
         notices.SerializeAsString(), Auth::Token, nullptr},
        // The logins last: their (empty) answers replace the token.
        {"LookupLogin",
         [](Engine::Loop& l, const AddressInfo& a) {
             return ErrorOf(l,
                            C::LookupLogin("quillmoor", "KR", "Android", "1.2.3", "id-token", a));
         },
         lookupLogin.SerializeAsString(), Auth::None,
         LoginAnswer<Integration::LookupLoginResponse>(ResultCode::Success, "",
                                                       {{"RE", "127.0.0.1:5000"}})},
        {"MultiChannelLookUpLogin",
         [](Engine::Loop& l, const AddressInfo& a) {
             return ErrorOf(l, C::MultiChannelLookUpLogin("quillmoor", "KR", "Android", "1.2.3",
                                                          "id-token", a));
         },
         multiLogin.SerializeAsString(), Auth::None,
         LoginAnswer<Integration::MultiChannelLookUpLoginResponse>(ResultCode::Success, "",
                                                                   {{"RE", "127.0.0.1:5000"}})},
    };
}

TEST_F(IntegrationServerConnectorTest, EachCallGoesToItsRpcWithItsRequestTokenAndDeadline) {
    LoginWith("jwt-of-the-table");
    for (const auto& c : Operations()) {
        SCOPED_TRACE(c.rpc);
        server.Script(c.rpc, {c.answer});
        const std::size_t before = server.Calls().size();
        const auto sent = std::chrono::system_clock::now();
        EXPECT_EQ(c.run(loop, Address()), "");
        const auto answered = std::chrono::system_clock::now();
        const auto calls = server.Calls();
        ASSERT_EQ(calls.size(), before + 1);
        const QuillmoorTest::RecordedCall& call = calls.back();
        EXPECT_EQ(call.Path, std::string("/GameSystem.GameSystemService/") + c.rpc);
        EXPECT_EQ(call.RequestBytes, c.requestBytes);
        const auto header = call.Headers.find("authorization");
        if (c.auth == Auth::None) {
            EXPECT_EQ(header, call.Headers.end());
        } else {
            ASSERT_NE(header, call.Headers.end());
            EXPECT_EQ(header->second, "jwt-of-the-table") << "the bare token, no scheme word";
            EXPECT_EQ(call.Headers.count("authorization"), 1u);
        }
        // Ten seconds from when the request was ready, as the server sees it.
        EXPECT_GE(call.Deadline, sent + 10s - 250ms);
        EXPECT_LE(call.Deadline, answered + 10s + 250ms);
    }
}

TEST_F(IntegrationServerConnectorTest, WithoutATokenTheChannelCallsAreAnsweredAbnormalLocally) {
    LoginWith("");  // an answer without a token leaves the connector without one
    Engine::Log::Capture log;
    const std::size_t before = server.Calls().size();
    auto lookUp =
        RunToEnd(loop, IntegrationServerConnector::MultiChannelLookUp("quillmoor", Address()));
    auto change = RunToEnd(
        loop, IntegrationServerConnector::MultiChannelChange("quillmoor", 1, 2, Address()));
    ASSERT_TRUE(lookUp) << lookUp.Error();
    ASSERT_TRUE(change) << change.Error();
    EXPECT_EQ(lookUp->resultcode(), ResultCode::Abnormal);
    EXPECT_EQ(lookUp->channelstatuses_size(), 0);
    EXPECT_EQ(change->resultcode(), ResultCode::Abnormal);
    EXPECT_EQ(server.Calls().size(), before) << "nothing was sent";
    EXPECT_TRUE(log.Contains("MultiChannelLookUp not sent", Engine::LogLevel::Warning));

    // The notice list goes out all the same, with an empty token.
    const Integration::StaticNoticeListRequest request;
    auto notices =
        RunToEnd(loop, IntegrationServerConnector::StaticNoticeListAsync(request, Address()));
    ASSERT_TRUE(notices) << notices.Error();
    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), before + 1);
    const auto header = calls.back().Headers.find("authorization");
    ASSERT_NE(header, calls.back().Headers.end());
    EXPECT_EQ(header->second, "");
}

TEST_F(IntegrationServerConnectorTest, ALoginHandsTheTokenAndTheFirstRealTimeServerToTheHub) {
    auto& hub = RealTimeNetworkHandler::Instance();
    const std::vector<std::pair<std::string, std::string>> urls = {{"GS", "game.example:1"},
                                                                   {"re", "lower.example:2"},
                                                                   {"RE", "first.example:3"},
                                                                   {"RE", "second.example:4"}};
    struct Case {
        const char* rpc;
        std::string jwt;
    };
    const Case cases[] = {{"LookupLogin", "jwt-lookup-login"},
                          {"MultiChannelLookUpLogin", "jwt-multi-channel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rpc);
        Engine::Log::Capture log;
        ASSERT_TRUE(hub.UpdateUri("previous.example:9"));
        std::string error;
        if (std::string(c.rpc) == "LookupLogin") {
            server.Script(c.rpc, {LoginAnswer<Integration::LookupLoginResponse>(ResultCode::Success,
                                                                                c.jwt, urls)});
            error = RunToEnd(loop, IntegrationServerConnector::LookupLogin(
                                       "quillmoor", "KR", "Android", "1.0", "id-token", Address()))
                        .Error();
        } else {
            server.Script(c.rpc, {LoginAnswer<Integration::MultiChannelLookUpLoginResponse>(
                                     ResultCode::Success, c.jwt, urls)});
            error = RunToEnd(loop, IntegrationServerConnector::MultiChannelLookUpLogin(
                                       "quillmoor", "KR", "Android", "1.0", "id-token", Address()))
                        .Error();
        }
        EXPECT_EQ(error, "");
        EXPECT_EQ(IntegrationServerConnector::JwtToken(), c.jwt);
        EXPECT_EQ(hub.GetJWT(), c.jwt);
        EXPECT_EQ(hub.Uri(), "https://first.example:3/hubs/game");
        for (const auto& entry : log.Entries())
            EXPECT_EQ(entry.message.find(c.jwt), std::string::npos) << entry.message;
    }
}

TEST_F(IntegrationServerConnectorTest, ALoginAnswerWithoutAUsableHubAddressFailsAfterStoringIt) {
    auto& hub = RealTimeNetworkHandler::Instance();
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> urls;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"no RE entry", {{"GS", "game.example:1"}}, "names no real-time server"},
        {"no entry at all", {}, "names no real-time server"},
        {"an empty RE url", {{"RE", ""}}, "real-time server address is not usable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(hub.UpdateUri("previous.example:9"));
        const std::string jwt = std::string("jwt-") + c.what;
        server.Script("MultiChannelLookUpLogin",
                      {LoginAnswer<Integration::MultiChannelLookUpLoginResponse>(
                          ResultCode::Success, jwt, c.urls)});
        Engine::Log::Capture log;
        auto answer =
            RunToEnd(loop, IntegrationServerConnector::MultiChannelLookUpLogin(
                               "quillmoor", "KR", "Android", "1.0", "id-token", Address()));
        ASSERT_FALSE(answer) << "a login the hub cannot follow is a failure";
        EXPECT_EQ(answer.Code(), grpc::StatusCode::INTERNAL);
        EXPECT_NE(answer.Error().find(c.error), std::string::npos) << answer.Error();
        EXPECT_TRUE(log.Contains(c.error, Engine::LogLevel::Error));
        EXPECT_EQ(IntegrationServerConnector::JwtToken(), jwt) << "stored before the failure";
        EXPECT_EQ(hub.GetJWT(), jwt);
        EXPECT_EQ(hub.Uri(), "https://previous.example:9/hubs/game");
    }
}

TEST_F(IntegrationServerConnectorTest, AnAbnormalLoginAnswerIsReportedRefusedAndStillHandedOver) {
    server.Script("MultiChannelLookUpLogin",
                  {LoginAnswer<Integration::MultiChannelLookUpLoginResponse>(
                      ResultCode::Abnormal, "jwt-of-a-refusal", {{"RE", "refused.example:7"}})});
    Engine::Log::Capture log;
    auto answer = RunToEnd(loop, IntegrationServerConnector::MultiChannelLookUpLogin(
                                     "quillmoor", "KR", "Android", "1.0", "id-token", Address()));
    ASSERT_TRUE(answer) << answer.Error();
    EXPECT_EQ(answer->resultcode(), ResultCode::Abnormal) << "never turned into a success";
    EXPECT_TRUE(log.Contains("MultiChannelLookUpLogin was refused: ResultCode Abnormal (2)",
                             Engine::LogLevel::Warning));
    EXPECT_FALSE(log.Contains("jwt-of-a-refusal"));
    // What the login that follows relies on: the answer's token and hub address are kept.
    EXPECT_EQ(IntegrationServerConnector::JwtToken(), "jwt-of-a-refusal");
    EXPECT_EQ(RealTimeNetworkHandler::Instance().Uri(), "https://refused.example:7/hubs/game");
}

TEST_F(IntegrationServerConnectorTest, AnExpiredDeadlineFailsTheCallAndKeepsTheToken) {
    LoginWith("jwt-kept");
    IntegrationServerConnector::SetCallDeadline(200ms);
    server.Script("MultiChannelLookUpLogin",
                  {LoginAnswer<Integration::MultiChannelLookUpLoginResponse>(
                       ResultCode::Success, "jwt-too-late", {{"RE", "127.0.0.1:5000"}}),
                   grpc::Status::OK, 5s});
    const auto sent = std::chrono::system_clock::now();
    auto answer = RunToEnd(loop, IntegrationServerConnector::MultiChannelLookUpLogin(
                                     "quillmoor", "KR", "Android", "1.0", "id-token", Address()));
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.Code(), grpc::StatusCode::DEADLINE_EXCEEDED) << answer.Error();
    EXPECT_EQ(IntegrationServerConnector::JwtToken(), "jwt-kept");
    EXPECT_LE(server.Calls().back().Deadline, sent + 200ms + 1s);
}

TEST_F(IntegrationServerConnectorTest, ARefusedConnectionFailsTheCallAndKeepsTheToken) {
    LoginWith("jwt-before-refusal");
    // The engine destroys the provider; the next call makes another, with a channel to the
    // closed port.
    Engine::Object::Destroy(IntegrationChannelProvider::Instance()->gameObject());
    loop.Tick();
    auto answer = RunToEnd(loop, IntegrationServerConnector::MultiChannelLookUpLogin(
                                     "quillmoor", "KR", "Android", "1.0", "id-token",
                                     LoopbackAddress(QuillmoorTest::ClosedLoopbackPort())));
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.Code(), grpc::StatusCode::UNAVAILABLE) << answer.Error();
    EXPECT_EQ(IntegrationServerConnector::JwtToken(), "jwt-before-refusal");
}

TEST_F(IntegrationServerConnectorTest, TheFirstAddressServesEveryLaterCall) {
    QuillmoorTest::FakeIntegrationServer other;
    Engine::Log::Capture log;
    auto first = RunToEnd(loop, IntegrationServerConnector::CheckServerStatus(
                                    "quillmoor", "KR", "Android", "1.0", Address()));
    auto second =
        RunToEnd(loop, IntegrationServerConnector::CheckServerStatus(
                           "quillmoor", "KR", "Android", "1.0", LoopbackAddress(other.Port())));
    ASSERT_TRUE(first) << first.Error();
    ASSERT_TRUE(second) << second.Error();
    EXPECT_EQ(server.Calls().size(), 2u);
    EXPECT_TRUE(other.Calls().empty());
    EXPECT_EQ(log.Count("server address http://127.0.0.1:" + std::to_string(server.Port())), 1);
    EXPECT_EQ(log.Count("server address"), 1);
}

TEST_F(IntegrationServerConnectorTest, AfterShutdownCallsFailWithoutOpeningAnotherChannel) {
    auto before = RunToEnd(loop, IntegrationServerConnector::CheckServerStatus(
                                     "quillmoor", "KR", "Android", "1.0", Address()));
    ASSERT_TRUE(before) << before.Error();
    IntegrationChannelProvider::Instance()->Shutdown();
    EXPECT_EQ(IntegrationChannelProvider::Instance()->Channel(), nullptr);
    auto after = RunToEnd(loop, IntegrationServerConnector::CheckServerStatus(
                                    "quillmoor", "KR", "Android", "1.0", Address()));
    ASSERT_FALSE(after);
    EXPECT_EQ(after.Code(), grpc::StatusCode::UNAVAILABLE);
    EXPECT_EQ(server.Calls().size(), 1u);
}

TEST(IntegrationChannelProvider, TheLoggedAddressNamesTheSchemeOfItsCredentials) {
    struct Case {
        const char* what;
        std::shared_ptr<const ChannelCredentials> credentials;
        std::string host;
        std::string logged;
        bool warned;
    };
    const std::vector<Case> cases = {
        {"no credentials", nullptr, "integration.example",
         "server address https://integration.example:42410", false},
        {"TLS", ChannelCredentials::Ssl(), "integration.example",
         "server address https://integration.example:42410", false},
        {"plain loopback", ChannelCredentials::Insecure(), "127.0.0.1",
         "server address http://127.0.0.1:42410", false},
        {"plain remote", ChannelCredentials::Insecure(), "game.example",
         "server address http://game.example:42410", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Loop loop;
        Engine::Log::Capture log;
        AddressInfo address;
        address.Credentials = c.credentials;
        address.Host = c.host;
        auto channel = IntegrationServerConnector::GetChannel(address);
        ASSERT_NE(channel, nullptr);
        EXPECT_TRUE(log.Contains(c.logged, Engine::LogLevel::Info));
        EXPECT_EQ(log.Contains("without TLS", Engine::LogLevel::Warning), c.warned);
        EXPECT_EQ(IntegrationServerConnector::GetChannel(AddressInfo{}), channel);
    }
}

TEST(IntegrationChannelProvider, IsMadeByTheFirstCallAndRoutesCompletionsToTheMainThread) {
    ASSERT_EQ(Integration::CompletionDispatch::Installed(), nullptr);
    {
        Engine::Loop loop;
        EXPECT_TRUE(Engine::Object::FindObjectsOfType<IntegrationChannelProvider>().empty());
        (void)IntegrationServerConnector::CreateClient(LoopbackAddress(1));
        auto providers = Engine::Object::FindObjectsOfType<IntegrationChannelProvider>();
        ASSERT_EQ(providers.size(), 1u);
        EXPECT_EQ(providers[0]->gameObject()->Name(),
                  "Tamsel.Network.Integration.IntegrationChannelProvider");
        EXPECT_TRUE(providers[0]->gameObject()->IsKeptAcrossScenes());
        EXPECT_EQ(Integration::CompletionDispatch::Installed(), &Engine::MainThreadQueue::Main());
    }
    EXPECT_EQ(Integration::CompletionDispatch::Installed(), nullptr)
        << "with the loop gone, nothing waits for a main thread that no longer drains";
    EXPECT_EQ(IntegrationServerConnector::GetChannel(AddressInfo{}), nullptr)
        << "without an engine loop there is no provider";
}

TEST(IntegrationChannelProvider, ChannelTargetsBracketIpv6Literals) {
    struct Case {
        const char* host;
        const char* target;
    };
    const Case cases[] = {{"game.example", "game.example:42410"},
                          {"127.0.0.1", "127.0.0.1:42410"},
                          {"::1", "[::1]:42410"},
                          {"[::1]", "[::1]:42410"}};
    for (const auto& c : cases) {
        AddressInfo address;
        address.Host = c.host;
        EXPECT_EQ(IntegrationChannelProvider::ChannelTarget(address), c.target) << c.host;
    }
}

}  // namespace
