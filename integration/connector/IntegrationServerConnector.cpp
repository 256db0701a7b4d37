/*
 * Makes the calls to the integration service and keeps the login token they share. Each public
 * call fills its request and passes it to the one coroutine, Call, which gets a client over the
 * process's channel, applies the token rule, sets the deadline and awaits the answer. A login
 * answer then stores its token and points the real-time hub at its server, so calls that require a
 * token need a login before them. The token is a plain string without a lock, so its reads and
 * writes have to stay on one thread.
 */
#include "integration/connector/IntegrationServerConnector.h"

#include <atomic>
#include <utility>

#include "engine/Log.h"
#include "integration/connector/IntegrationChannelProvider.h"
#include "integration/hub/RealTimeNetworkHandler.h"

namespace Tamsel::Network::Integration {

namespace Wire = ::Integration;
using Wire::RpcResult;

namespace {

std::string jwtToken;
// Held as a bare millisecond count in an atomic, so the span can be changed while another thread
// reads it.
std::atomic<std::chrono::milliseconds::rep> callDeadlineMs{
    IntegrationServerConnector::CALL_DEADLINE.count()};

enum class Token {
    None,      // the call carries no token
    Required,  // without a token the call is not made
    Always,    // the header goes out, empty before any login
};

// A pointer to one of the client's Async methods. It ties the request type to the response type,
// so passing a method that does not match the request fails to compile.
template <typename Response, typename Request>
using AsyncForm = Wire::PendingCall<Response> (Wire::GameSystemServiceClient::*)(
    const Request&, const Wire::Metadata&, std::optional<Wire::TimePoint>,
    const Wire::CancellationToken&);

// Protobuf gives an empty name for a number the schema does not list; the log line prints the
// number beside it, as in "unnamed (999)".
const char* ResultName(Wire::ResultCodes code) {
    const std::string& name = ::Common::ResultCodes_Name(code);
    return name.empty() ? "unnamed" : name.c_str();
}

/// The Url of the first "RE" entry.
template <typename Urls>
std::optional<std::string> RealTimeUrl(const Urls& urls) {
    // Entries of other server types are skipped. An "RE" entry with an empty url still counts as
    // found, and UpdateUri is left to judge it; only a list without "RE" gives nullopt.
    for (const Wire::ServerUrl& url : urls) {
        if (url.servertypecode() == "RE")
            return url.url();
    }
    return std::nullopt;
}

/// One call: a client over the process's channel, the token check, the deadline, the call and,
/// for the logins, the hand-over of token and hub address.
template <typename Response, bool Login, typename Request>
Engine::Task<RpcResult<Response>> Call(const char* rpc, AddressInfo address, Request request,
                                       AsyncForm<Response, Request> form, Token token) {
    // The parameters are taken by value so that they live in the coroutine frame and outlast the
    // caller's own copies while the call is awaited. Getting the channel reads the provider's
    // Instance(), which belongs to the main thread.
    std::unique_ptr<Wire::GameSystemServiceClient> client =
        IntegrationServerConnector::CreateClient(address);
    // A client is made even over a null channel, so this test has to come before its first use.
    // GetChannel has already logged the reason.
    if (!client->Configuration().Channel) {
        co_return RpcResult<Response>(grpc::Status(
            grpc::StatusCode::UNAVAILABLE, "there is no channel to the integration server"));
    }
    if (token == Token::Required && IntegrationServerConnector::JwtToken().empty()) {
        Engine::Log::Warning(std::string("[ IntegrationServerConnector ] ") + rpc +
                             " not sent: there is no login token yet");
        // The caller gets an ordinary answer with the code Abnormal, not a gRPC error, so it must
        // read the result code to notice. A response type without that field comes back with its
        // defaults.
        Response local;
        if constexpr (requires { local.set_resultcode(Wire::Values::ResultCodes::Abnormal); })
            local.set_resultcode(Wire::Values::ResultCodes::Abnormal);
        co_return RpcResult<Response>(std::move(local));
    }
    // The headers hold a copy of the token as it is now; a login that finishes later does not
    // change a call already under way.
    const Wire::Metadata headers =
        token == Token::None ? Wire::Metadata{}
                             : IntegrationServerConnector::GetAuthorizationSettingHeader();
    // gRPC takes a point in time, not a span: 5000 ms counted from 12:00:00 ends at 12:00:05. It
    // is worked out just before the call starts, so SetCallDeadline affects later calls only.
    const std::optional<Wire::TimePoint> deadline =
        std::chrono::system_clock::now() + IntegrationServerConnector::CallDeadline();
    Wire::PendingCall<Response> pending =
        (client.get()->*form)(request, headers, deadline, Wire::NEVER_CANCELLED);
    RpcResult<Response> result = co_await pending;
    // Decided at compile time, because the other responses need not have jwt() or serverurls().
    if constexpr (Login) {
        if (result) {
            // Reached only when the call itself succeeded, so a transport error keeps the former
            // token and hub address. The hand-over comes before the result code is read: the token
            // is replaced whatever that code says.
            Engine::Result<void> handed = IntegrationServerConnector::SettingJwtAndRealTimeUrl(
                result->jwt(), RealTimeUrl(result->serverurls()));
            if (!handed) {
                Engine::Log::Error(std::string("[ IntegrationServerConnector ] ") + rpc + ": " +
                                   handed.Error());
                // The login answer is dropped here, and the caller sees INTERNAL although the
                // server did reply.
                co_return RpcResult<Response>(
                    grpc::Status(grpc::StatusCode::INTERNAL, handed.Error()));
            }
            // A refusal is only logged; the response still goes back as a successful call, so
            // callers must check its result code as well as the status.
            if (result->resultcode() != Wire::Values::ResultCodes::Success) {
                Engine::Log::Warning(std::string("[ IntegrationServerConnector ] ") + rpc +
                                     " was refused: ResultCode " +
                                     ResultName(result->resultcode()) + " (" +
                                     std::to_string(result->resultcode()) + ")");
            }
        }
    }
    co_return result;
}

}  // namespace

IntegrationServerConnector::Answer<Wire::VersionNoticeResponse>
IntegrationServerConnector::GetVersionNotice(std::string projectCode, std::string countryCode,
                                             std::string osTypeCode, std::string appVersion,
                                             AddressInfo addressInfo) {
    Wire::VersionNoticeRequest request;
    request.set_projectcode(std::move(projectCode));
    request.set_countrycode(std::move(countryCode));
    request.set_ostypecode(std::move(osTypeCode));
    request.set_appversion(std::move(appVersion));
    return Call<Wire::VersionNoticeResponse, false>(
        "VersionNotice", std::move(addressInfo), std::move(request),
        &Wire::GameSystemServiceClient::VersionNoticeAsync, Token::None);
}

// The identity token travels in the request body, not in a header, as no login token exists yet.
// The true argument makes Call store the token and hub address from the answer.
IntegrationServerConnector::Answer<Wire::LookupLoginResponse>
IntegrationServerConnector::LookupLogin(std::string projectCode, std::string countryCode,
                                        std::string osTypeCode, std::string appVersion,
                                        std::string identityToken, AddressInfo addressInfo) {
    Wire::LookupLoginRequest request;
    request.set_projectcode(std::move(projectCode));
    request.set_countrycode(std::move(countryCode));
    request.set_ostypecode(std::move(osTypeCode));
    request.set_appversion(std::move(appVersion));
    request.set_firebasetoken(std::move(identityToken));
    return Call<Wire::LookupLoginResponse, true>(
        "LookupLogin", std::move(addressInfo), std::move(request),
        &Wire::GameSystemServiceClient::LookupLoginAsync, Token::None);
}

IntegrationServerConnector::Answer<Wire::MultiChannelLookUpLoginResponse>
IntegrationServerConnector::MultiChannelLookUpLogin(std::string projectCode,
                                                    std::string countryCode, std::string osTypeCode,
                                                    std::string appVersion,
                                                    std::string identityToken,
                                                    AddressInfo addressInfo) {
    Wire::MultiChannelLookUpLoginRequest request;
    request.set_projectcode(std::move(projectCode));
    request.set_countrycode(std::move(countryCode));
    request.set_ostypecode(std::move(osTypeCode));
    request.set_appversion(std::move(appVersion));
    request.set_firebasetoken(std::move(identityToken));
    return Call<Wire::MultiChannelLookUpLoginResponse, true>(
        "MultiChannelLookUpLogin", std::move(addressInfo), std::move(request),
        &Wire::GameSystemServiceClient::MultiChannelLookUpLoginAsync, Token::None);
}

// Before a login this reaches no server: Call answers it locally.
IntegrationServerConnector::Answer<Wire::MultiChannelLookUpResponse>
IntegrationServerConnector::MultiChannelLookUp(std::string projectCode, AddressInfo addressInfo) {
    Wire::MultiChannelLookUpRequest request;
    request.set_projectcode(std::move(projectCode));
    return Call<Wire::MultiChannelLookUpResponse, false>(
        "MultiChannelLookUp", std::move(addressInfo), std::move(request),
        &Wire::GameSystemServiceClient::MultiChannelLookUpAsync, Token::Required);
}

// The channel number and character id are sent as given, with no range check here.
IntegrationServerConnector::Answer<Wire::MultiChannelChangeResponse>
IntegrationServerConnector::MultiChannelChange(std::string projectCode, int32_t channelNumber,
                                               int32_t characterId, AddressInfo addressInfo) {
    Wire::MultiChannelChangeRequest request;
    request.set_projectcode(std::move(projectCode));
    request.set_channelnumber(channelNumber);
    request.set_characterid(characterId);
    return Call<Wire::MultiChannelChangeResponse, false>(
        "MultiChannelChange", std::move(addressInfo), std::move(request),
        &Wire::GameSystemServiceClient::MultiChannelChangeAsync, Token::Required);
}

IntegrationServerConnector::Answer<Wire::CheckServerStatusResponse>
IntegrationServerConnector::CheckServerStatus(std::string projectCode, std::string countryCode,
                                              std::string osTypeCode, std::string version,
                                              AddressInfo addressInfo) {
    Wire::CheckServerStatusRequest request;
    request.set_projectcode(std::move(projectCode));
    request.set_countrycode(std::move(countryCode));
    request.set_appversion(std::move(version));
    request.set_ostypecode(std::move(osTypeCode));
    return Call<Wire::CheckServerStatusResponse, false>(
        "CheckServerStatus", std::move(addressInfo), std::move(request),
        &Wire::GameSystemServiceClient::CheckServerStatusAsync, Token::None);
}

// The caller supplies the finished request. Unlike the Required calls, this one is also sent
// before a login, with an empty token in its header.
IntegrationServerConnector::Answer<Wire::StaticNoticeListResponse>
IntegrationServerConnector::StaticNoticeListAsync(Wire::StaticNoticeListRequest request,
                                                  AddressInfo addressInfo) {
    return Call<Wire::StaticNoticeListResponse, false>(
        "StaticNoticeList", std::move(addressInfo), std::move(request),
        &Wire::GameSystemServiceClient::StaticNoticeListAsync, Token::Always);
}

std::shared_ptr<grpc::Channel> IntegrationServerConnector::GetChannel(
    const AddressInfo& addressInfo) {
    IntegrationChannelProvider* provider = IntegrationChannelProvider::Instance();
    if (provider == nullptr) {
        Engine::Log::Error("[ IntegrationServerConnector ] No channel: no engine loop is running");
        return nullptr;
    }
    // Once a channel exists, addressInfo is ignored, even if it names another host.
    if (provider->Channel())
        return provider->Channel();
    std::shared_ptr<grpc::Channel> channel = provider->CreateChannel(addressInfo);
    // With no cached channel, a null here comes from the provider's shutdown flag, hence the
    // wording of the message.
    if (!channel)
        Engine::Log::Error("[ IntegrationServerConnector ] No channel: it has been shut down");
    return channel;
}

std::unique_ptr<Wire::GameSystemServiceClient> IntegrationServerConnector::CreateClient(
    const AddressInfo& addressInfo) {
    return CreateClient(GetChannel(addressInfo));
}

std::unique_ptr<Wire::GameSystemServiceClient> IntegrationServerConnector::CreateClient(
    std::shared_ptr<grpc::ChannelInterface> channel) {
    return std::make_unique<Wire::GameSystemServiceClient>(std::move(channel));
}

Wire::Metadata IntegrationServerConnector::GetAuthorizationSettingHeader() {
    return Wire::Metadata{{HEADER_AUTH_KEY, jwtToken}};
}

// The token and the hub's token source are set before the address is checked, so an error about
// the address does not undo them.
Engine::Result<void> IntegrationServerConnector::SettingJwtAndRealTimeUrl(
    const std::string& jwt, const std::optional<std::string>& realTimeUrl) {
    jwtToken = jwt;
    auto& hub = RealTime::Integration::RealTimeNetworkHandler::Instance();
    // The lambda owns a copy of the token, so the hub never reads jwtToken itself; each login has
    // to install a new one.
    hub.SetGetJWTAction([jwt] { return jwt; });
    if (!realTimeUrl)
        return Engine::Error{"the answer names no real-time server (\"RE\")"};
    Engine::Result<void> updated = hub.UpdateUri(*realTimeUrl);
    if (!updated)
        return Engine::Error{"the real-time server address is not usable: " + updated.Error()};
    return Engine::Ok();
}

// Refers to the shared string, which the next login overwrites; copy it to keep a value across an
// await.
const std::string& IntegrationServerConnector::JwtToken() {
    return jwtToken;
}

// The span is not checked: zero or less gives a deadline that has already passed when the call
// starts.
void IntegrationServerConnector::SetCallDeadline(std::chrono::milliseconds span) {
    callDeadlineMs.store(span.count());
}

std::chrono::milliseconds IntegrationServerConnector::CallDeadline() {
    return std::chrono::milliseconds(callDeadlineMs.load());
}

}  // namespace Tamsel::Network::Integration
