#include "integration/rpc/GameSystemServiceClient.h"

#include "integration/rpc/UnaryCall.h"

namespace Integration {

GameSystemServiceClient::GameSystemServiceClient() = default;

GameSystemServiceClient::GameSystemServiceClient(std::shared_ptr<grpc::ChannelInterface> channel)
    : GameSystemServiceClient(GameSystemServiceClientConfiguration{std::move(channel)}) {}

GameSystemServiceClient::GameSystemServiceClient(GameSystemServiceClientConfiguration configuration)
    : _configuration(std::move(configuration)) {
    if (_configuration.Channel)
        _stub = std::make_unique<grpc::GenericStub>(_configuration.Channel);
}

std::unique_ptr<GameSystemServiceClient> GameSystemServiceClient::NewInstance(
    GameSystemServiceClientConfiguration configuration) const {
    return std::unique_ptr<GameSystemServiceClient>(
        new GameSystemServiceClient(std::move(configuration)));
}

// The four forms of one rpc: the header forms build options and dispatch virtually; the option
// forms make the call on the path "/" + service name + "/" + rpc name.
#define QUILLMOOR_UNARY_FORMS(Rpc, Request, Response)                                              \
    RpcResult<Response> GameSystemServiceClient::Rpc(                                              \
        const Request& request, const Metadata& headers, std::optional<TimePoint> deadline,        \
        const CancellationToken& token) {                                                          \
        return Rpc(request, CallOptions{headers, deadline, token});                                \
    }                                                                                              \
    RpcResult<Response> GameSystemServiceClient::Rpc(const Request& request,                       \
                                                     const CallOptions& options) {                 \
        return detail::BlockingUnaryCall<Response>(_stub.get(), _configuration.Channel, PATH(Rpc), \
                                                   request, options);                              \
    }                                                                                              \
    PendingCall<Response> GameSystemServiceClient::Rpc##Async(                                     \
        const Request& request, const Metadata& headers, std::optional<TimePoint> deadline,        \
        const CancellationToken& token) {                                                          \
        return Rpc##Async(request, CallOptions{headers, deadline, token});                         \
    }                                                                                              \
    PendingCall<Response> GameSystemServiceClient::Rpc##Async(const Request& request,              \
                                                              const CallOptions& options) {        \
        return detail::StartUnaryCall<Response>(_stub.get(), _configuration.Channel, PATH(Rpc),    \
                                                request, options);                                 \
    }

#define PATH(Rpc) "/GameSystem.GameSystemService/" #Rpc

QUILLMOOR_UNARY_FORMS(Lookup, LookupRequest, LookupResponse)
QUILLMOOR_UNARY_FORMS(VersionNotice, VersionNoticeRequest, VersionNoticeResponse)
QUILLMOOR_UNARY_FORMS(CheckServerStatus, CheckServerStatusRequest, CheckServerStatusResponse)
QUILLMOOR_UNARY_FORMS(LookupLogin, LookupLoginRequest, LookupLoginResponse)
QUILLMOOR_UNARY_FORMS(MultiChannelLookUpLogin, MultiChannelLookUpLoginRequest,
                      MultiChannelLookUpLoginResponse)
QUILLMOOR_UNARY_FORMS(MultiChannelLookUp, MultiChannelLookUpRequest, MultiChannelLookUpResponse)
QUILLMOOR_UNARY_FORMS(MultiChannelChange, MultiChannelChangeRequest, MultiChannelChangeResponse)
QUILLMOOR_UNARY_FORMS(GetChannelList, GetChannelListRequest, GetChannelListResponse)
QUILLMOOR_UNARY_FORMS(StaticNoticeList, StaticNoticeListRequest, StaticNoticeListResponse)

#undef PATH
#undef QUILLMOOR_UNARY_FORMS

}  // namespace Integration
