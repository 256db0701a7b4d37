/*
 * Implements the client's rpcs from one macro, expanded once per rpc. Calls given headers, a
 * deadline and a token are packed into CallOptions and passed to the options form of the same
 * name. That form hands the stub, channel, path and request to the shared unary call helpers,
 * blocking or asynchronous. The stub is created once, in the constructor, and reused by each call.
 */
#include "integration/rpc/SeasonRankingServiceClient.h"

#include "integration/rpc/UnaryCall.h"

namespace Integration {

// Leaves both the channel and the stub null, the state in which calls fail instead of reaching a
// server.
SeasonRankingServiceClient::SeasonRankingServiceClient() = default;

// Wraps the channel in a configuration and delegates, so the stub is set up in one place only.
SeasonRankingServiceClient::SeasonRankingServiceClient(
    std::shared_ptr<grpc::ChannelInterface> channel)
    : SeasonRankingServiceClient(SeasonRankingServiceClientConfiguration{std::move(channel)}) {}

SeasonRankingServiceClient::SeasonRankingServiceClient(
    SeasonRankingServiceClientConfiguration configuration)
    : _configuration(std::move(configuration)) {
    // Tests the member, because the parameter has been moved from by now. With a null channel
    // `_stub` stays null, and the call forms pass that null on to the helpers.
    if (_configuration.Channel)
        _stub = std::make_unique<grpc::GenericStub>(_configuration.Channel);
}

std::unique_ptr<SeasonRankingServiceClient> SeasonRankingServiceClient::NewInstance(
    SeasonRankingServiceClientConfiguration configuration) const {
    // Uses plain new because this constructor is protected and std::make_unique could not reach
    // it.
    return std::unique_ptr<SeasonRankingServiceClient>(
        new SeasonRankingServiceClient(std::move(configuration)));
}

// The four forms of one rpc: the header forms build options and dispatch virtually; the option
// forms make the call on the path "/" + service name + "/" + rpc name.
#define QUILLMOOR_UNARY_FORMS(Rpc, Request, Response)                                              \
    RpcResult<Response> SeasonRankingServiceClient::Rpc(                                           \
        const Request& request, const Metadata& headers, std::optional<TimePoint> deadline,        \
        const CancellationToken& token) {                                                          \
        return Rpc(request, CallOptions{headers, deadline, token});                                \
    }                                                                                              \
    RpcResult<Response> SeasonRankingServiceClient::Rpc(const Request& request,                    \
                                                        const CallOptions& options) {              \
        return detail::BlockingUnaryCall<Response>(_stub.get(), _configuration.Channel, PATH(Rpc), \
                                                   request, options);                              \
    }                                                                                              \
    PendingCall<Response> SeasonRankingServiceClient::Rpc##Async(                                  \
        const Request& request, const Metadata& headers, std::optional<TimePoint> deadline,        \
        const CancellationToken& token) {                                                          \
        return Rpc##Async(request, CallOptions{headers, deadline, token});                         \
    }                                                                                              \
    PendingCall<Response> SeasonRankingServiceClient::Rpc##Async(const Request& request,           \
                                                                 const CallOptions& options) {     \
        return detail::StartUnaryCall<Response>(_stub.get(), _configuration.Channel, PATH(Rpc),    \
                                                request, options);                                 \
    }

// The rpc name is turned into text and joined to the prefix at compile time: PATH(EnterLeague)
// gives "/SeasonRanking.SeasonRankingService/EnterLeague". Being defined after the macro that uses
// it is fine, since it is looked up only when that macro is expanded below.
#define PATH(Rpc) "/SeasonRanking.SeasonRankingService/" #Rpc

// The first argument names the member functions and also ends the call path, so it must match the
// schema's rpc name exactly. The message types are passed separately because they need not follow
// that name: GetLeagueResult takes LeagueResultRequest.
QUILLMOOR_UNARY_FORMS(EnterLeague, EnterLeagueRequest, EnterLeagueResponse)
QUILLMOOR_UNARY_FORMS(GetLeagueMembers, GetLeagueMembersRequest, GetLeagueMembersResponse)
QUILLMOOR_UNARY_FORMS(UpdatePoint, UpdatePointRequest, UpdatePointResponse)
QUILLMOOR_UNARY_FORMS(CheckLeagueIsRunning, CheckLeagueIsRunningRequest,
                      CheckLeagueIsRunningResponse)
QUILLMOOR_UNARY_FORMS(CheckSeasonIsRunning, CheckSeasonIsRunningRequest,
                      CheckSeasonIsRunningResponse)
QUILLMOOR_UNARY_FORMS(GetLeagueResult, LeagueResultRequest, LeagueResultResponse)
QUILLMOOR_UNARY_FORMS(CreateUniqueNickname, CreateUniqueNicknameRequest,
                      CreateUniqueNicknameResponse)
QUILLMOOR_UNARY_FORMS(GetBeforeLeagueId, GetBeforeLeagueIdRequest, GetBeforeLeagueIdResponse)

#undef PATH
#undef QUILLMOOR_UNARY_FORMS

}  // namespace Integration
