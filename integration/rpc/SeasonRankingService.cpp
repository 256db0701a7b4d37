/*
 * Ties the rpcs of the service to their generated handlers by position in the schema. The
 * descriptor supplies the method list, and binding pairs each entry of that list with the handler
 * at the same index.
 */
#include "integration/rpc/SeasonRankingService.h"

#include "integration/wire/Reflection.h"

namespace Integration {
const google::protobuf::ServiceDescriptor* SeasonRankingService::Descriptor() {
    return IntegrationSeasonRankingServiceReflection::Descriptor()->service(0);
}

const std::vector<MethodInfo>& SeasonRankingService::Methods() {
    // Built on the first call and shared afterwards; C++ makes this initialisation thread-safe.
    static const std::vector<MethodInfo> methods = MethodsOf(*Descriptor());
    return methods;
}

grpc::Service& SeasonRankingService::BindService(SeasonRankingServiceBase& serviceImpl) {
    // Only a conversion to the base class: the caller still owns the object.
    return serviceImpl;
}

void SeasonRankingService::BindService(ServiceBinder& binder,
                                       SeasonRankingServiceBase* serviceImpl) {
    const std::vector<MethodInfo>& methods = Methods();
    using Service = SeasonRanking::SeasonRankingService::Service;

    // The indices must follow the schema's declared order. Swapping two would register a handler
    // under another rpc's call path.
    binder.AddMethod(methods[0], BindUnary(serviceImpl, &Service::EnterLeague));
    binder.AddMethod(methods[1], BindUnary(serviceImpl, &Service::GetLeagueMembers));
    binder.AddMethod(methods[2], BindUnary(serviceImpl, &Service::UpdatePoint));
    binder.AddMethod(methods[3], BindUnary(serviceImpl, &Service::CheckLeagueIsRunning));
    binder.AddMethod(methods[4], BindUnary(serviceImpl, &Service::CheckSeasonIsRunning));
    binder.AddMethod(methods[5], BindUnary(serviceImpl, &Service::GetLeagueResult));
    binder.AddMethod(methods[6], BindUnary(serviceImpl, &Service::CreateUniqueNickname));
    binder.AddMethod(methods[7], BindUnary(serviceImpl, &Service::GetBeforeLeagueId));
}

}  // namespace Integration
