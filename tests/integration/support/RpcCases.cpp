/*
 * Builds the rpc table from one macro, so that each row differs only in its client, service, rpc
 * and message types. A row's two lambdas take the request as a generic message, cast it to the
 * row's type, make the call through the matching client and wait for it if it is asynchronous.
 * Outcome then turns the typed result into a CallOutcome, which lets tests loop over rpcs with
 * unrelated response types.
 */
#include "tests/integration/support/RpcCases.h"

#include "tests/integration/support/AwaitCall.h"

namespace QuillmoorTest {
namespace {

// A failed call keeps its status and gets a null response. On success the typed response moves to
// the heap behind the base Message pointer, and the status is a plain OK.
template <typename Response>
CallOutcome Outcome(Integration::RpcResult<Response> result) {
    if (!result)
        return {result.Status(), nullptr};
    return {grpc::Status::OK, std::make_unique<Response>(std::move(result).Value())};
}

}  // namespace

const char* CallFormName(CallForm form) {
    switch (form) {
        case CallForm::Blocking:
            return "Blocking";
        case CallForm::BlockingWithOptions:
            return "BlockingWithOptions";
        case CallForm::Async:
            return "Async";
        case CallForm::AsyncWithOptions:
            return "AsyncWithOptions";
    }
    // Reached only by a value outside the enumeration, since each named form returns above.
    return "?";
}

// Rpc is used three ways: as text (#Rpc), as the blocking method's name, and joined to Async for
// the asynchronous one. Service must be a string literal, because neighbouring literals merge into
// the path: "/" "GameSystem.GameSystemService" "/" "Lookup". Client names the member of Clients to
// call through. The static_cast is unchecked, so the caller must pass a message of the row's own
// Request type. A form outside the enumeration falls out of the switch and yields a default
// CallOutcome with no response.
#define QUILLMOOR_RPC_CASE(Client, Service, Rpc, Request, Response)                                          \
    RpcCase {                                                                                                \
#Rpc, "/" Service "/" #Rpc, Integration::Request::descriptor(), Integration::Response::descriptor(),       \
            [](Clients& clients, const google::protobuf::Message& message, const Integration::CallOptions& options, \
               CallForm form) -> CallOutcome {                                                                    \
                const auto& request = static_cast<const Integration::Request&>(message);                          \
                auto& client = clients.Client;                                                                    \
                switch (form) {                                                                                   \
                    case CallForm::Blocking:                                                                      \
                        return Outcome(client.Rpc(request, options.Headers, options.Deadline,                     \
                                                  options.CancellationToken));                                    \
                    case CallForm::BlockingWithOptions: return Outcome(client.Rpc(request, options));             \
                    case CallForm::Async:                                                                         \
                        return Outcome(AwaitCall(client.Rpc##Async(request, options.Headers, options.Deadline,    \
                                                                   options.CancellationToken)));                  \
                    case CallForm::AsyncWithOptions: return Outcome(AwaitCall(client.Rpc##Async(request, options))); \
                }                                                                                                 \
                return {};                                                                                        \
            },                                                                                                    \
            [](Clients& clients, const google::protobuf::Message& message, bool async) -> CallOutcome {           \
                const auto& request = static_cast<const Integration::Request&>(message);                          \
                if (async) return Outcome(AwaitCall(clients.Client.Rpc##Async(request)));                         \
                return Outcome(clients.Client.Rpc(request));                                                      \
            } \
    }

// GS and SR fix the client member and the service part of the path, which have to agree with each
// other.
#define GS(Rpc, Request, Response) \
    QUILLMOOR_RPC_CASE(GameSystem, "GameSystem.GameSystemService", Rpc, Request, Response)
#define SR(Rpc, Request, Response) \
    QUILLMOOR_RPC_CASE(SeasonRanking, "SeasonRanking.SeasonRankingService", Rpc, Request, Response)

// Built once on the first call, so the reference and the rows stay valid between tests. Message
// types are written out because they cannot always be derived from the rpc name: GetLeagueResult
// takes LeagueResultRequest.
const std::vector<RpcCase>& AllRpcs() {
    static const std::vector<RpcCase> cases = {
        GS(Lookup, LookupRequest, LookupResponse),
        GS(VersionNotice, VersionNoticeRequest, VersionNoticeResponse),
        GS(CheckServerStatus, CheckServerStatusRequest, CheckServerStatusResponse),
        GS(LookupLogin, LookupLoginRequest, LookupLoginResponse),
        GS(MultiChannelLookUpLogin, MultiChannelLookUpLoginRequest,
           MultiChannelLookUpLoginResponse),
        GS(MultiChannelLookUp, MultiChannelLookUpRequest, MultiChannelLookUpResponse),
        GS(MultiChannelChange, MultiChannelChangeRequest, MultiChannelChangeResponse),
        GS(GetChannelList, GetChannelListRequest, GetChannelListResponse),
        GS(StaticNoticeList, StaticNoticeListRequest, StaticNoticeListResponse),
        SR(EnterLeague, EnterLeagueRequest, EnterLeagueResponse),
        SR(GetLeagueMembers, GetLeagueMembersRequest, GetLeagueMembersResponse),
        SR(UpdatePoint, UpdatePointRequest, UpdatePointResponse),
        SR(CheckLeagueIsRunning, CheckLeagueIsRunningRequest, CheckLeagueIsRunningResponse),
        SR(CheckSeasonIsRunning, CheckSeasonIsRunningRequest, CheckSeasonIsRunningResponse),
        SR(GetLeagueResult, LeagueResultRequest, LeagueResultResponse),
        SR(CreateUniqueNickname, CreateUniqueNicknameRequest, CreateUniqueNicknameResponse),
        SR(GetBeforeLeagueId, GetBeforeLeagueIdRequest, GetBeforeLeagueIdResponse),
    };
    return cases;
}

#undef GS
#undef SR
#undef QUILLMOOR_RPC_CASE

}  // namespace QuillmoorTest
