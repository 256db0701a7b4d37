#include "integration/rpc/SeasonRankingService.h"

#include "integration/wire/Reflection.h"

namespace Integration {
namespace {

// Handlers downcast to the rpc's own message types and dispatch virtually, so an override of the
// implementation is what runs.
template <typename Request, typename Response>
UnaryHandler Bind(SeasonRankingServiceBase* impl,
                  grpc::Status (SeasonRanking::SeasonRankingService::Service::*rpc)(
                      grpc::ServerContext*, const Request*, Response*)) {
    if (impl == nullptr)
        return {};
    return [impl, rpc](grpc::ServerContext* context, const google::protobuf::Message& request,
                       google::protobuf::Message* response) {
        return (impl->*rpc)(context, static_cast<const Request*>(&request),
                            static_cast<Response*>(response));
    };
}

}  // namespace

const google::protobuf::ServiceDescriptor* SeasonRankingService::Descriptor() {
    return IntegrationSeasonRankingServiceReflection::Descriptor()->service(0);
}

const std::vector<MethodInfo>& SeasonRankingService::Methods() {
    static const std::vector<MethodInfo> methods = MethodsOf(*Descriptor());
    return methods;
}

grpc::Service& SeasonRankingService::BindService(SeasonRankingServiceBase& serviceImpl) {
    return serviceImpl;
}

void SeasonRankingService::BindService(ServiceBinder& binder,
                                       SeasonRankingServiceBase* serviceImpl) {
    const std::vector<MethodInfo>& methods = Methods();
    using Service = SeasonRanking::SeasonRankingService::Service;

    binder.AddMethod(methods[0], Bind(serviceImpl, &Service::EnterLeague));
    binder.AddMethod(methods[1], Bind(serviceImpl, &Service::GetLeagueMembers));
    binder.AddMethod(methods[2], Bind(serviceImpl, &Service::UpdatePoint));
    binder.AddMethod(methods[3], Bind(serviceImpl, &Service::CheckLeagueIsRunning));
    binder.AddMethod(methods[4], Bind(serviceImpl, &Service::CheckSeasonIsRunning));
    binder.AddMethod(methods[5], Bind(serviceImpl, &Service::GetLeagueResult));
    binder.AddMethod(methods[6], Bind(serviceImpl, &Service::CreateUniqueNickname));
    binder.AddMethod(methods[7], Bind(serviceImpl, &Service::GetBeforeLeagueId));
}

}  // namespace Integration
