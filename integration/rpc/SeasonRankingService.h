// "SeasonRanking.SeasonRankingService", the season-ranking service of the integration servers: its
// name, its rpcs in declared order with their call paths, its descriptor, and the two ways to bind
// a server implementation.
#pragma once
#include <string_view>
#include <vector>

#include <grpcpp/impl/codegen/service_type.h>

#include "integration/rpc/SeasonRankingServiceBase.h"
#include "integration/rpc/SeasonRankingServiceClient.h"
#include "integration/rpc/ServiceBinder.h"

namespace Integration {

class SeasonRankingService {
public:
    using SeasonRankingServiceClient = Integration::SeasonRankingServiceClient;
    using SeasonRankingServiceBase = Integration::SeasonRankingServiceBase;

    static constexpr std::string_view ServiceName = "SeasonRanking.SeasonRankingService";

    /// The first and only service of its schema file.
    static const google::protobuf::ServiceDescriptor* Descriptor();

    /// The 8 rpcs in declared order; each call path is "/" + service name + "/" + rpc name.
    static const std::vector<MethodInfo>& Methods();

    /// The service definition of `serviceImpl`, ready for grpc::ServerBuilder::RegisterService.
    static grpc::Service& BindService(SeasonRankingServiceBase& serviceImpl);

    /// Hands every rpc in declared order to `binder`, each with a handler that calls
    /// `serviceImpl`'s override, or with no handler when `serviceImpl` is null.
    static void BindService(ServiceBinder& binder, SeasonRankingServiceBase* serviceImpl);

    SeasonRankingService() = delete;
};

}  // namespace Integration
