/*
 * Pairs each gRPC credentials object with a flag saying whether it encrypts, since the flag, not
 * the gRPC object, answers IsSecure and ToString.
 */
#include "integration/address/ChannelCredentials.h"

#include <grpcpp/security/credentials.h>

namespace Tamsel::Network::Integration {

ChannelCredentials::ChannelCredentials(bool secure, std::shared_ptr<grpc::ChannelCredentials> grpc)
    : _secure(secure), _grpc(std::move(grpc)) {}

std::shared_ptr<const ChannelCredentials> ChannelCredentials::Ssl() {
    // Uses new because the constructor is private and std::make_shared could not reach it.
    return std::shared_ptr<const ChannelCredentials>(
        new ChannelCredentials(true, grpc::SslCredentials(grpc::SslCredentialsOptions())));
}

std::shared_ptr<const ChannelCredentials> ChannelCredentials::Insecure() {
    return std::shared_ptr<const ChannelCredentials>(
        new ChannelCredentials(false, grpc::InsecureChannelCredentials()));
}

std::string ChannelCredentials::ToString() const {
    return _secure ? "SslCredentials" : "InsecureCredentials";
}

}  // namespace Tamsel::Network::Integration
