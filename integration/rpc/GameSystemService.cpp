#include "integration/rpc/GameSystemService.h"

#include "integration/wire/Reflection.h"

namespace Integration {
const google::protobuf::ServiceDescriptor* GameSystemService::Descriptor() {
    return IntegrationGameSystemServiceReflection::Descriptor()->service(0);
}

const std::vector<MethodInfo>& GameSystemService::Methods() {
    static const std::vector<MethodInfo> methods = MethodsOf(*Descriptor());
    return methods;
}

grpc::Service& GameSystemService::BindService(GameSystemServiceBase& serviceImpl) {
    return serviceImpl;
}

void GameSystemService::BindService(ServiceBinder& binder, GameSystemServiceBase* serviceImpl) {
    const std::vector<MethodInfo>& methods = Methods();
    using Service = GameSystem::GameSystemService::Service;

    binder.AddMethod(methods[0], BindUnary(serviceImpl, &Service::Lookup));
    binder.AddMethod(methods[1], BindUnary(serviceImpl, &Service::VersionNotice));
    binder.AddMethod(methods[2], BindUnary(serviceImpl, &Service::CheckServerStatus));
    binder.AddMethod(methods[3], BindUnary(serviceImpl, &Service::LookupLogin));
    binder.AddMethod(methods[4], BindUnary(serviceImpl, &Service::MultiChannelLookUpLogin));
    binder.AddMethod(methods[5], BindUnary(serviceImpl, &Service::MultiChannelLookUp));
    binder.AddMethod(methods[6], BindUnary(serviceImpl, &Service::MultiChannelChange));
    binder.AddMethod(methods[7], BindUnary(serviceImpl, &Service::GetChannelList));
    binder.AddMethod(methods[8], BindUnary(serviceImpl, &Service::StaticNoticeList));
}

}  // namespace Integration
