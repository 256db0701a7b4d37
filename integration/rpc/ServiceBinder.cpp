/*
 * Lists a service's rpcs from its descriptor, with call paths such as "/pkg.Svc/Lookup"; the
 * descriptor pointers are borrowed, so the descriptor pool must outlive the list.
 */
#include "integration/rpc/ServiceBinder.h"

namespace Integration {

std::vector<MethodInfo> MethodsOf(const google::protobuf::ServiceDescriptor& service) {
    std::vector<MethodInfo> methods;
    methods.reserve(static_cast<std::size_t>(service.method_count()));
    for (int i = 0; i < service.method_count(); ++i) {
        const google::protobuf::MethodDescriptor* method = service.method(i);
        methods.push_back(
            MethodInfo{method->name(), "/" + service.full_name() + "/" + method->name(), method});
    }
    return methods;
}

}  // namespace Integration
