// The address of an integration server: host, port and the credentials that decide between an
// encrypted and a plain connection. Absent credentials mean TLS. Equality compares the
// credentials by identity, so two addresses built separately are unequal even with equal text.
//
//   AddressInfo address;                       // the production host on 42410, TLS
//   address.Host = "127.0.0.1";
//   address.Credentials = ChannelCredentials::Insecure();
//   address.WarnIfInsecure();                  // loopback: silent
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "integration/address/ChannelCredentials.h"

namespace Tamsel::Network::Integration {

struct IntegrationServerConstant {
    /// The production integration host; deployments override it through the build settings.
    static constexpr const char* GAME_SYSTEM_HOST = "integration.quillmoor.example";
    static constexpr int32_t GAME_SYSTEM_PORT = 42410;
};

/// True for "localhost" and for the loopback addresses (127.0.0.0/8, ::1, also bracketed).
bool IsLoopbackHost(std::string_view host);

struct AddressInfo {
    std::shared_ptr<const ChannelCredentials> Credentials;
    int32_t Port = IntegrationServerConstant::GAME_SYSTEM_PORT;
    std::string Host = IntegrationServerConstant::GAME_SYSTEM_HOST;

    bool operator==(const AddressInfo& other) const;

    /// "AddressInfo { Credentials = C, Port = P, Host = H }"; C is empty when absent.
    std::string ToString() const;

    /// Whether calls to this address travel unencrypted.
    bool IsInsecure() const { return Credentials && !Credentials->IsSecure(); }

    /// Logs a warning naming host and port when calls would travel unencrypted to a host that
    /// is not loopback: the identity token and the login token would cross the network in
    /// clear. Code that hands out insecure credentials for a host calls it.
    void WarnIfInsecure() const;
};

}  // namespace Tamsel::Network::Integration

template <>
struct std::hash<Tamsel::Network::Integration::AddressInfo> {
    std::size_t operator()(const Tamsel::Network::Integration::AddressInfo& address) const noexcept;
};
