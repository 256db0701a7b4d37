// The typed client of "GameSystem.GameSystemService": each of its 9 unary rpcs in four call forms,
// on a channel given by the caller. The forms with headers, deadline and cancellation token build
// call options from them and forward, through virtual dispatch, to the forms with options, so a
// subclass that overrides an options form also receives the calls of its sibling. The blocking
// forms wait for the answer; the Async forms return at once with the call in flight.
//
//   GameSystemServiceClient client(channel);
//   auto pending = client.LookupAsync(request, {{"authorization", jwt}}, deadline);
//   RpcResult<LookupResponse> answer = co_await pending;
//
// The client checks, catches and retries nothing: every failure the runtime reports (transport
// error, expired deadline, cancellation, a status from the server) is the call's result.
//
// GCC 12 destroys a class-type temporary made in a co_await operand twice. The defaults make
// none; pass the request, headers and token as named objects, never as temporaries, inside a
// co_await expression (`auto pending = client.XAsync(MakeRequest());` first is fine too).
#pragma once
#include <memory>
#include <optional>

#include <grpcpp/channel.h>
#include <grpcpp/generic/generic_stub.h>

#include "integration/rpc/CallOptions.h"
#include "integration/rpc/PendingCall.h"
#include "integration/rpc/RpcResult.h"
#include "integration/wire/Messages.h"

namespace Integration {

/// What a client is made from; a client without a channel fails every call with UNIMPLEMENTED.
struct GameSystemServiceClientConfiguration {
    std::shared_ptr<grpc::ChannelInterface> Channel;
};

class GameSystemServiceClient {
public:
    explicit GameSystemServiceClient(std::shared_ptr<grpc::ChannelInterface> channel);
    virtual ~GameSystemServiceClient() = default;
    GameSystemServiceClient(const GameSystemServiceClient&) = delete;
    GameSystemServiceClient& operator=(const GameSystemServiceClient&) = delete;

    const GameSystemServiceClientConfiguration& Configuration() const { return _configuration; }

    /// "/GameSystem.GameSystemService/Lookup": blocking, blocking with options, awaitable,
    /// awaitable with options.
    virtual RpcResult<LookupResponse> Lookup(
        const LookupRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual RpcResult<LookupResponse> Lookup(const LookupRequest& request,
                                             const CallOptions& options);
    virtual PendingCall<LookupResponse> LookupAsync(
        const LookupRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual PendingCall<LookupResponse> LookupAsync(const LookupRequest& request,
                                                    const CallOptions& options);

    /// "/GameSystem.GameSystemService/VersionNotice": blocking, blocking with options, awaitable,
    /// awaitable with options.
    virtual RpcResult<VersionNoticeResponse> VersionNotice(
        const VersionNoticeRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual RpcResult<VersionNoticeResponse> VersionNotice(const VersionNoticeRequest& request,
                                                           const CallOptions& options);
    virtual PendingCall<VersionNoticeResponse> VersionNoticeAsync(
        const VersionNoticeRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual PendingCall<VersionNoticeResponse> VersionNoticeAsync(
        const VersionNoticeRequest& request, const CallOptions& options);

    /// "/GameSystem.GameSystemService/CheckServerStatus": blocking, blocking with options,
    /// awaitable, awaitable with options.
    virtual RpcResult<CheckServerStatusResponse> CheckServerStatus(
        const CheckServerStatusRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual RpcResult<CheckServerStatusResponse> CheckServerStatus(
        const CheckServerStatusRequest& request, const CallOptions& options);
    virtual PendingCall<CheckServerStatusResponse> CheckServerStatusAsync(
        const CheckServerStatusRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual PendingCall<CheckServerStatusResponse> CheckServerStatusAsync(
        const CheckServerStatusRequest& request, const CallOptions& options);

    /// "/GameSystem.GameSystemService/LookupLogin": blocking, blocking with options, awaitable,
    /// awaitable with options.
    virtual RpcResult<LookupLoginResponse> LookupLogin(
        const LookupLoginRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual RpcResult<LookupLoginResponse> LookupLogin(const LookupLoginRequest& request,
                                                       const CallOptions& options);
    virtual PendingCall<LookupLoginResponse> LookupLoginAsync(
        const LookupLoginRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual PendingCall<LookupLoginResponse> LookupLoginAsync(const LookupLoginRequest& request,
                                                              const CallOptions& options);

    /// "/GameSystem.GameSystemService/MultiChannelLookUpLogin": blocking, blocking with options,
    /// awaitable, awaitable with options.
    virtual RpcResult<MultiChannelLookUpLoginResponse> MultiChannelLookUpLogin(
        const MultiChannelLookUpLoginRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual RpcResult<MultiChannelLookUpLoginResponse> MultiChannelLookUpLogin(
        const MultiChannelLookUpLoginRequest& request, const CallOptions& options);
    virtual PendingCall<MultiChannelLookUpLoginResponse> MultiChannelLookUpLoginAsync(
        const MultiChannelLookUpLoginRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual PendingCall<MultiChannelLookUpLoginResponse> MultiChannelLookUpLoginAsync(
        const MultiChannelLookUpLoginRequest& request, const CallOptions& options);

    /// "/GameSystem.GameSystemService/MultiChannelLookUp": blocking, blocking with options,
    /// awaitable, awaitable with options.
    virtual RpcResult<MultiChannelLookUpResponse> MultiChannelLookUp(
        const MultiChannelLookUpRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual RpcResult<MultiChannelLookUpResponse> MultiChannelLookUp(
        const MultiChannelLookUpRequest& request, const CallOptions& options);
    virtual PendingCall<MultiChannelLookUpResponse> MultiChannelLookUpAsync(
        const MultiChannelLookUpRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual PendingCall<MultiChannelLookUpResponse> MultiChannelLookUpAsync(
        const MultiChannelLookUpRequest& request, const CallOptions& options);

    /// "/GameSystem.GameSystemService/MultiChannelChange": blocking, blocking with options,
    /// awaitable, awaitable with options.
    virtual RpcResult<MultiChannelChangeResponse> MultiChannelChange(
        const MultiChannelChangeRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual RpcResult<MultiChannelChangeResponse> MultiChannelChange(
        const MultiChannelChangeRequest& request, const CallOptions& options);
    virtual PendingCall<MultiChannelChangeResponse> MultiChannelChangeAsync(
        const MultiChannelChangeRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual PendingCall<MultiChannelChangeResponse> MultiChannelChangeAsync(
        const MultiChannelChangeRequest& request, const CallOptions& options);

    /// "/GameSystem.GameSystemService/GetChannelList": blocking, blocking with options, awaitable,
    /// awaitable with options.
    virtual RpcResult<GetChannelListResponse> GetChannelList(
        const GetChannelListRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual RpcResult<GetChannelListResponse> GetChannelList(const GetChannelListRequest& request,
                                                             const CallOptions& options);
    virtual PendingCall<GetChannelListResponse> GetChannelListAsync(
        const GetChannelListRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual PendingCall<GetChannelListResponse> GetChannelListAsync(
        const GetChannelListRequest& request, const CallOptions& options);

    /// "/GameSystem.GameSystemService/StaticNoticeList": blocking, blocking with options,
    /// awaitable, awaitable with options.
    virtual RpcResult<StaticNoticeListResponse> StaticNoticeList(
        const StaticNoticeListRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual RpcResult<StaticNoticeListResponse> StaticNoticeList(
        const StaticNoticeListRequest& request, const CallOptions& options);
    virtual PendingCall<StaticNoticeListResponse> StaticNoticeListAsync(
        const StaticNoticeListRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual PendingCall<StaticNoticeListResponse> StaticNoticeListAsync(
        const StaticNoticeListRequest& request, const CallOptions& options);

protected:
    /// A client without a channel.
    GameSystemServiceClient();
    explicit GameSystemServiceClient(GameSystemServiceClientConfiguration configuration);
    /// A new client made from `configuration`, never this one.
    virtual std::unique_ptr<GameSystemServiceClient> NewInstance(
        GameSystemServiceClientConfiguration configuration) const;

private:
    GameSystemServiceClientConfiguration _configuration;
    std::unique_ptr<grpc::GenericStub> _stub;
};

}  // namespace Integration
