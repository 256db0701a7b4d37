/*
 * Opens the gRPC channel once, hands the same one to later callers, and ties the routing of call
 * completions to the component's life. Init installs the main-thread queue only where no dispatch
 * is set and remembers having done so, which lets the destructor leave one installed elsewhere
 * alone.
 */
#include "integration/connector/IntegrationChannelProvider.h"

#include <grpcpp/create_channel.h>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "integration/address/ChannelCredentials.h"
#include "integration/rpc/CompletionDispatch.h"

namespace Tamsel::Network::Integration {

void IntegrationChannelProvider::Init() {
    if (::Integration::CompletionDispatch::Installed() == nullptr) {
        ::Integration::CompletionDispatch::Install(Engine::MainThreadQueue::Main());
        _routesCompletions = true;
    }
}

IntegrationChannelProvider::~IntegrationChannelProvider() {
    // Completions must not wait for a main thread that no longer runs a loop for them.
    if (_routesCompletions &&
        ::Integration::CompletionDispatch::Installed() == &Engine::MainThreadQueue::Main())
        ::Integration::CompletionDispatch::Uninstall();
}

std::string IntegrationChannelProvider::ChannelTarget(const AddressInfo& addressInfo) {
    const std::string& host = addressInfo.Host;
    // A colon in the host marks an IPv6 literal, whose colons would run into the port's: "::1"
    // with port 42410 becomes "[::1]:42410", while a host already in brackets stays as it is.
    const bool bareIpv6 =
        !host.empty() && host.find(':') != std::string::npos && host.front() != '[';
    return (bareIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(addressInfo.Port);
}

std::shared_ptr<grpc::Channel> IntegrationChannelProvider::CreateChannel(
    const AddressInfo& addressInfo) {
    // After Shutdown _channel is empty, so this returns null and no second channel is opened.
    if (_channel || _shutdown)
        return _channel;
    std::shared_ptr<const ChannelCredentials> credentials =
        addressInfo.Credentials ? addressInfo.Credentials : ChannelCredentials::Ssl();
    const std::string text = std::string(credentials->IsSecure() ? "https" : "http") + "://" +
                             addressInfo.Host + ":" + std::to_string(addressInfo.Port);
    Engine::Log::Info("server address " + text);
    addressInfo.WarnIfInsecure();
    // gRPC speaks HTTP/2 only, as the integration servers require.
    _channel = grpc::CreateChannel(ChannelTarget(addressInfo), credentials->Grpc());
    return _channel;
}

void IntegrationChannelProvider::Shutdown() {
    _shutdown = true;
    _channel.reset();
}

}  // namespace Tamsel::Network::Integration
