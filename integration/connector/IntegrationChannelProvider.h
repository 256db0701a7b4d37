// Owns the one gRPC channel of the process to the integration servers. It is an engine
// component, found or created on first use and kept across scenes; making it also routes the
// completions of awaited calls to the main-thread queue. The first address a call passes
// creates the channel, and that address serves every later call, whatever address they pass.
//
//   auto* provider = IntegrationChannelProvider::Instance();   // main thread
//   std::shared_ptr<grpc::Channel> channel = provider->CreateChannel(address);
#pragma once
#include <memory>

#include <grpcpp/channel.h>

#include "integration/address/AddressInfo.h"
#include "integration/common/Singleton.h"

namespace Tamsel::Network::Integration {

class IntegrationChannelProvider final : public SingletonObj<IntegrationChannelProvider> {
public:
    ~IntegrationChannelProvider() override;

    /// The channel; null before the first call and after Shutdown.
    const std::shared_ptr<grpc::Channel>& Channel() const { return _channel; }

    /// The cached channel, or a new one to `addressInfo` (TLS when it has no credentials). The
    /// address is logged as "server address https://host:port" (never a token), and plain
    /// credentials to a host that is not loopback are warned about. Null after Shutdown.
    std::shared_ptr<grpc::Channel> CreateChannel(const AddressInfo& addressInfo);

    /// Lets go of the channel: it closes once the calls in flight have ended, and later calls
    /// fail at once instead of opening another. Nothing in the game calls it.
    void Shutdown();

    /// "host:port" as gRPC takes it, an IPv6 literal in brackets.
    static std::string ChannelTarget(const AddressInfo& addressInfo);

protected:
    /// Awaited calls resume on the main thread from now on.
    void Init() override;

private:
    std::shared_ptr<grpc::Channel> _channel;
    bool _shutdown = false;
    bool _routesCompletions = false;
};

}  // namespace Tamsel::Network::Integration
