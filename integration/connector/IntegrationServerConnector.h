// The client's door to the game-system integration service: each operation is one unary call
// over the process's one channel (IntegrationChannelProvider), with a deadline of 10 seconds
// from when the request is ready and, where the call needs it, the login token (JWT) as the
// "authorization" header. After a lookup-login, whatever its result code, the token is stored
// and handed to the real-time hub client together with the hub address the answer names.
//
//   Engine::Task<void> Login(AddressInfo address) {
//       auto answer = co_await IntegrationServerConnector::MultiChannelLookUpLogin(
//           projectCode, countryCode, RealTimeNetworkBase::OsType(), appVersion, idToken,
//           address);
//       if (!answer) { Log("API Call Failed: " + answer.Error()); co_return; }
//       if (answer->resultcode() != Integration::Values::ResultCodes::Success) ...
//   }
//
// Results: a call that could not be made or answered (transport error, refused connection,
// expired deadline, the server's status) is a failed RpcResult; an answer is a successful one,
// and its ResultCode says whether the server granted the request. A login answer that names no
// usable hub address fails the call after the token was stored.
//
// Threads: start the operations on the main thread, from an Engine::Task; they resume there
// (the hand-over to the hub client included). The token is never logged.
#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <grpcpp/channel.h>

#include "engine/Result.h"
#include "engine/Task.h"
#include "integration/address/AddressInfo.h"
#include "integration/rpc/GameSystemServiceClient.h"
#include "integration/rpc/Metadata.h"
#include "integration/rpc/RpcResult.h"
#include "integration/wire/Messages.h"

namespace Tamsel::Network::Integration {

class IntegrationServerConnector {
public:
    template <typename Response>
    using Answer = Engine::Task<::Integration::RpcResult<Response>>;

    /// The header key of the login token (it travels lower-cased, as HTTP/2 requires).
    static constexpr const char* HEADER_AUTH_KEY = "Authorization";
    /// How long a call may take from when its request is ready.
    static constexpr std::chrono::milliseconds CALL_DEADLINE{10000};

    static Answer<::Integration::VersionNoticeResponse> GetVersionNotice(std::string projectCode,
                                                                         std::string countryCode,
                                                                         std::string osTypeCode,
                                                                         std::string appVersion,
                                                                         AddressInfo addressInfo);

    /// Stores the answer's token and hub address before completing.
    static Answer<::Integration::LookupLoginResponse> LookupLogin(
        std::string projectCode, std::string countryCode, std::string osTypeCode,
        std::string appVersion, std::string identityToken, AddressInfo addressInfo);

    /// Stores the answer's token and hub address before completing.
    static Answer<::Integration::MultiChannelLookUpLoginResponse> MultiChannelLookUpLogin(
        std::string projectCode, std::string countryCode, std::string osTypeCode,
        std::string appVersion, std::string identityToken, AddressInfo addressInfo);

    /// Sends the token. Before any login (no token) nothing is sent and the answer is a local
    /// one with ResultCode Abnormal.
    static Answer<::Integration::MultiChannelLookUpResponse> MultiChannelLookUp(
        std::string projectCode, AddressInfo addressInfo);

    /// Sends the token. Before any login (no token) nothing is sent and the answer is a local
    /// one with ResultCode Abnormal.
    static Answer<::Integration::MultiChannelChangeResponse> MultiChannelChange(
        std::string projectCode, int32_t channelNumber, int32_t characterId,
        AddressInfo addressInfo);

    static Answer<::Integration::CheckServerStatusResponse> CheckServerStatus(
        std::string projectCode, std::string countryCode, std::string osTypeCode,
        std::string version, AddressInfo addressInfo);

    /// Sends `request` as it is, always with the token header (empty before any login).
    static Answer<::Integration::StaticNoticeListResponse> StaticNoticeListAsync(
        ::Integration::StaticNoticeListRequest request, AddressInfo addressInfo);

    /// Main thread. The provider's channel, made from `addressInfo` if there is none yet; null
    /// when it cannot be had (no engine loop, or the channel was shut down).
    static std::shared_ptr<grpc::Channel> GetChannel(const AddressInfo& addressInfo);
    /// A new client over GetChannel(addressInfo).
    static std::unique_ptr<::Integration::GameSystemServiceClient> CreateClient(
        const AddressInfo& addressInfo);
    static std::unique_ptr<::Integration::GameSystemServiceClient> CreateClient(
        std::shared_ptr<grpc::ChannelInterface> channel);

    /// One entry: HEADER_AUTH_KEY with the stored token, bare.
    static ::Integration::Metadata GetAuthorizationSettingHeader();

    /// Main thread. Stores `jwt`, gives the hub client a getter for it, then points the hub at
    /// `realTimeUrl`; fails, with the token already stored, when there is no usable address.
    static Engine::Result<void> SettingJwtAndRealTimeUrl(
        const std::string& jwt, const std::optional<std::string>& realTimeUrl);

    /// The token of the last lookup-login answer; empty before the first. Main thread.
    static const std::string& JwtToken();

    /// Replaces CALL_DEADLINE for later calls (tests make it short). Any thread.
    static void SetCallDeadline(std::chrono::milliseconds span);
    static std::chrono::milliseconds CallDeadline();

    IntegrationServerConnector() = delete;
};

}  // namespace Tamsel::Network::Integration
