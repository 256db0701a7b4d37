// The address of an integration server: host, port and the credentials that decide between an
// encrypted and a plain connection. Absent credentials mean TLS. Equality compares the
// credentials by identity, so two addresses built separately are unequal even with equal text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/network/ChannelCredentials.h"

namespace Tamsel::Network::Integration {

struct IntegrationServerConstant {
    /// The production integration host; deployments override it through the build settings.
    static constexpr const char* GAME_SYSTEM_HOST = "integration.quillmoor.example";
    static constexpr int32_t GAME_SYSTEM_PORT = 42410;
};

struct AddressInfo {
    std::shared_ptr<const ChannelCredentials> Credentials;
    int32_t Port = IntegrationServerConstant::GAME_SYSTEM_PORT;
    std::string Host = IntegrationServerConstant::GAME_SYSTEM_HOST;

    bool operator==(const AddressInfo& other) const;

    /// "AddressInfo { Credentials = C, Port = P, Host = H }"; C is empty when absent.
    std::string ToString() const;
};

}  // namespace Tamsel::Network::Integration

template <>
struct std::hash<Tamsel::Network::Integration::AddressInfo> {
    std::size_t operator()(const Tamsel::Network::Integration::AddressInfo& address) const noexcept;
};
