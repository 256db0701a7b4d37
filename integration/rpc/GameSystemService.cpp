#include "integration/rpc/GameSystemService.h"

#include "integration/wire/Reflection.h"

namespace Integration {
namespace {

// Handlers downcast to the rpc's own message types and dispatch virtually, so an override of the
// implementation is what runs.
template <typename Request, typename Response>
UnaryHandler Bind(GameSystemServiceBase* impl,
                  grpc::Status (GameSystem::GameSystemService::Service::*rpc)(grpc::ServerContext*,
                                                                              const Request*,
                                                                              Response*)) {
    if (impl == nullptr)
        return {};
    return [impl, rpc](grpc::ServerContext* context, const google::protobuf::Message& request,
                       google::protobuf::Message* response) {
        return (impl->*rpc)(context, static_cast<const Request*>(&request),
                            static_cast<Response*>(response));
    };
}

}  // namespace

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

    binder.AddMethod(methods[0], Bind(serviceImpl, &Service::Lookup));
    binder.AddMethod(methods[1], Bind(serviceImpl, &Service::VersionNotice));
    binder.AddMethod(methods[2], Bind(serviceImpl, &Service::CheckServerStatus));
    binder.AddMethod(methods[3], Bind(serviceImpl, &Service::LookupLogin));
    binder.AddMethod(methods[4], Bind(serviceImpl, &Service::MultiChannelLookUpLogin));
    binder.AddMethod(methods[5], Bind(serviceImpl, &Service::MultiChannelLookUp));
    binder.AddMethod(methods[6], Bind(serviceImpl, &Service::MultiChannelChange));
    binder.AddMethod(methods[7], Bind(serviceImpl, &Service::GetChannelList));
    binder.AddMethod(methods[8], Bind(serviceImpl, &Service::StaticNoticeList));
}

}  // namespace Integration
