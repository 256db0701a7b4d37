// The channel credentials an integration server address carries: TLS with the system's trust
// store, or a plain connection. Shared by pointer; two separately made credentials are different
// objects even when both are TLS, which is what address equality compares.
#pragma once
#include <memory>
#include <string>

namespace grpc {
class ChannelCredentials;
}

namespace Tamsel::Network::Integration {

class ChannelCredentials {
public:
    /// TLS credentials with the platform's default trust store.
    static std::shared_ptr<const ChannelCredentials> Ssl();
    /// Plain, unencrypted credentials.
    static std::shared_ptr<const ChannelCredentials> Insecure();

    bool IsSecure() const { return _secure; }
    /// The gRPC credentials to create a channel with.
    const std::shared_ptr<grpc::ChannelCredentials>& Grpc() const { return _grpc; }
    /// "SslCredentials" or "InsecureCredentials".
    std::string ToString() const;

private:
    ChannelCredentials(bool secure, std::shared_ptr<grpc::ChannelCredentials> grpc);

    bool _secure;
    std::shared_ptr<grpc::ChannelCredentials> _grpc;
};

}  // namespace Tamsel::Network::Integration
