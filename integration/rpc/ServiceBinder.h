// The rpcs of a service as a server binds them: each method's name, call path and descriptor,
// and a receiver for bindings, so code other than grpc::ServerBuilder can list a service's
// methods and invoke an implementation's handlers.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <grpcpp/server_context.h>
#include <grpcpp/support/status.h>

namespace Integration {

struct MethodInfo {
    /// The rpc's name ("Lookup").
    std::string Name;
    /// The call path: "/" + the service's full name + "/" + the rpc's name.
    std::string FullName;
    const google::protobuf::MethodDescriptor* Descriptor = nullptr;
};

/// The methods of `service` in declared order.
std::vector<MethodInfo> MethodsOf(const google::protobuf::ServiceDescriptor& service);

/// Serves one unary call; `request` and `response` are of the rpc's own message types.
using UnaryHandler = std::function<grpc::Status(grpc::ServerContext* context,
                                                const google::protobuf::Message& request,
                                                google::protobuf::Message* response)>;

/// A handler for `rpc` of `impl`: it downcasts to the rpc's own message types and dispatches
/// virtually, so an override of the implementation is what runs. Empty for a null `impl`.
template <typename Impl, typename Service, typename Request, typename Response>
UnaryHandler BindUnary(Impl* impl, grpc::Status (Service::*rpc)(grpc::ServerContext*,
                                                                const Request*, Response*)) {
    if (impl == nullptr)
        return {};
    return [impl, rpc](grpc::ServerContext* context, const google::protobuf::Message& request,
                       google::protobuf::Message* response) {
        return (impl->*rpc)(context, static_cast<const Request*>(&request),
                            static_cast<Response*>(response));
    };
}

class ServiceBinder {
public:
    virtual ~ServiceBinder() = default;
    /// Called once per rpc, in declared order; `handler` is empty when no implementation is bound.
    virtual void AddMethod(const MethodInfo& method, UnaryHandler handler) = 0;
};

}  // namespace Integration
