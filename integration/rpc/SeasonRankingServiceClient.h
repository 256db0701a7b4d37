// The typed client of "SeasonRanking.SeasonRankingService": each of its 8 unary rpcs in four call
// forms, on a channel given by the caller. The forms with headers, deadline and cancellation token
// build call options from them and forward, through virtual dispatch, to the forms with options, so
// a subclass that overrides an options form also receives the calls of its sibling. The blocking
// forms wait for the answer; the Async forms return at once with the call in flight.
//
//   SeasonRankingServiceClient client(channel);
//   auto pending = client.EnterLeagueAsync(request, {{"authorization", jwt}}, deadline);
//   RpcResult<EnterLeagueResponse> answer = co_await pending;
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
struct SeasonRankingServiceClientConfiguration {
    std::shared_ptr<grpc::ChannelInterface> Channel;
};

class SeasonRankingServiceClient {
public:
    explicit SeasonRankingServiceClient(std::shared_ptr<grpc::ChannelInterface> channel);
    virtual ~SeasonRankingServiceClient() = default;
    SeasonRankingServiceClient(const SeasonRankingServiceClient&) = delete;
    SeasonRankingServiceClient& operator=(const SeasonRankingServiceClient&) = delete;

    const SeasonRankingServiceClientConfiguration& Configuration() const { return _configuration; }

    /// "/SeasonRanking.SeasonRankingService/EnterLeague": blocking, blocking with options,
    /// awaitable, awaitable with options.
    virtual RpcResult<EnterLeagueResponse> EnterLeague(
        const EnterLeagueRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual RpcResult<EnterLeagueResponse> EnterLeague(const EnterLeagueRequest& request,
                                                       const CallOptions& options);
    virtual PendingCall<EnterLeagueResponse> EnterLeagueAsync(
        const EnterLeagueRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual PendingCall<EnterLeagueResponse> EnterLeagueAsync(const EnterLeagueRequest& request,
                                                              const CallOptions& options);

    /// "/SeasonRanking.SeasonRankingService/GetLeagueMembers": blocking, blocking with options,
    /// awaitable, awaitable with options.
    virtual RpcResult<GetLeagueMembersResponse> GetLeagueMembers(
        const GetLeagueMembersRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual RpcResult<GetLeagueMembersResponse> GetLeagueMembers(
        const GetLeagueMembersRequest& request, const CallOptions& options);
    virtual PendingCall<GetLeagueMembersResponse> GetLeagueMembersAsync(
        const GetLeagueMembersRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual PendingCall<GetLeagueMembersResponse> GetLeagueMembersAsync(
        const GetLeagueMembersRequest& request, const CallOptions& options);

    /// "/SeasonRanking.SeasonRankingService/UpdatePoint": blocking, blocking with options,
    /// awaitable, awaitable with options.
    virtual RpcResult<UpdatePointResponse> UpdatePoint(
        const UpdatePointRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual RpcResult<UpdatePointResponse> UpdatePoint(const UpdatePointRequest& request,
                                                       const CallOptions& options);
    virtual PendingCall<UpdatePointResponse> UpdatePointAsync(
        const UpdatePointRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual PendingCall<UpdatePointResponse> UpdatePointAsync(const UpdatePointRequest& request,
                                                              const CallOptions& options);

    /// "/SeasonRanking.SeasonRankingService/CheckLeagueIsRunning": blocking, blocking with options,
    /// awaitable, awaitable with options.
    virtual RpcResult<CheckLeagueIsRunningResponse> CheckLeagueIsRunning(
        const CheckLeagueIsRunningRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual RpcResult<CheckLeagueIsRunningResponse> CheckLeagueIsRunning(
        const CheckLeagueIsRunningRequest& request, const CallOptions& options);
    virtual PendingCall<CheckLeagueIsRunningResponse> CheckLeagueIsRunningAsync(
        const CheckLeagueIsRunningRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual PendingCall<CheckLeagueIsRunningResponse> CheckLeagueIsRunningAsync(
        const CheckLeagueIsRunningRequest& request, const CallOptions& options);

    /// "/SeasonRanking.SeasonRankingService/CheckSeasonIsRunning": blocking, blocking with options,
    /// awaitable, awaitable with options.
    virtual RpcResult<CheckSeasonIsRunningResponse> CheckSeasonIsRunning(
        const CheckSeasonIsRunningRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual RpcResult<CheckSeasonIsRunningResponse> CheckSeasonIsRunning(
        const CheckSeasonIsRunningRequest& request, const CallOptions& options);
    virtual PendingCall<CheckSeasonIsRunningResponse> CheckSeasonIsRunningAsync(
        const CheckSeasonIsRunningRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual PendingCall<CheckSeasonIsRunningResponse> CheckSeasonIsRunningAsync(
        const CheckSeasonIsRunningRequest& request, const CallOptions& options);

    /// "/SeasonRanking.SeasonRankingService/GetLeagueResult": blocking, blocking with options,
    /// awaitable, awaitable with options.
    virtual RpcResult<LeagueResultResponse> GetLeagueResult(
        const LeagueResultRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual RpcResult<LeagueResultResponse> GetLeagueResult(const LeagueResultRequest& request,
                                                            const CallOptions& options);
    virtual PendingCall<LeagueResultResponse> GetLeagueResultAsync(
        const LeagueResultRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual PendingCall<LeagueResultResponse> GetLeagueResultAsync(
        const LeagueResultRequest& request, const CallOptions& options);

    /// "/SeasonRanking.SeasonRankingService/CreateUniqueNickname": blocking, blocking with options,
    /// awaitable, awaitable with options.
    virtual RpcResult<CreateUniqueNicknameResponse> CreateUniqueNickname(
        const CreateUniqueNicknameRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual RpcResult<CreateUniqueNicknameResponse> CreateUniqueNickname(
        const CreateUniqueNicknameRequest& request, const CallOptions& options);
    virtual PendingCall<CreateUniqueNicknameResponse> CreateUniqueNicknameAsync(
        const CreateUniqueNicknameRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual PendingCall<CreateUniqueNicknameResponse> CreateUniqueNicknameAsync(
        const CreateUniqueNicknameRequest& request, const CallOptions& options);

    /// "/SeasonRanking.SeasonRankingService/GetBeforeLeagueId": blocking, blocking with options,
    /// awaitable, awaitable with options.
    virtual RpcResult<GetBeforeLeagueIdResponse> GetBeforeLeagueId(
        const GetBeforeLeagueIdRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual RpcResult<GetBeforeLeagueIdResponse> GetBeforeLeagueId(
        const GetBeforeLeagueIdRequest& request, const CallOptions& options);
    virtual PendingCall<GetBeforeLeagueIdResponse> GetBeforeLeagueIdAsync(
        const GetBeforeLeagueIdRequest& request, const Metadata& headers = NO_HEADERS,
        std::optional<TimePoint> deadline = std::nullopt,
        const CancellationToken& cancellationToken = NEVER_CANCELLED);
    virtual PendingCall<GetBeforeLeagueIdResponse> GetBeforeLeagueIdAsync(
        const GetBeforeLeagueIdRequest& request, const CallOptions& options);

protected:
    /// A client without a channel.
    SeasonRankingServiceClient();
    explicit SeasonRankingServiceClient(SeasonRankingServiceClientConfiguration configuration);
    /// A new client made from `configuration`, never this one.
    virtual std::unique_ptr<SeasonRankingServiceClient> NewInstance(
        SeasonRankingServiceClientConfiguration configuration) const;

private:
    SeasonRankingServiceClientConfiguration _configuration;
    std::unique_ptr<grpc::GenericStub> _stub;
};

}  // namespace Integration
