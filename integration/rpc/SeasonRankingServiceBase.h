// The server side of "SeasonRanking.SeasonRankingService": a server implementation derives from
// this base and overrides the rpcs it serves; every other rpc answers UNIMPLEMENTED with an empty
// detail. The 8 rpcs are registered in the service's declared order, the order of its descriptor.
//
//   class FakeServer final : public Integration::SeasonRankingServiceBase {
//       grpc::Status EnterLeague(grpc::ServerContext*, const Integration::EnterLeagueRequest*,
//                    Integration::EnterLeagueResponse*) override;
//   };
#pragma once
#include "Integration.SeasonRanking/integration_season_ranking_service.grpc.pb.h"

namespace Integration {

class SeasonRankingServiceBase : public ::SeasonRanking::SeasonRankingService::Service {
protected:
    SeasonRankingServiceBase() = default;
};

}  // namespace Integration
