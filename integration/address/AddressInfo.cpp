/*
 * Judges a host by its text alone, with no name lookup, and compares, prints and hashes addresses.
 * The loopback test gates the warning about plain connections. The hash mixes the same three
 * fields that equality compares, so equal addresses hash alike.
 */
#include "integration/address/AddressInfo.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/Log.h"

namespace Tamsel::Network::Integration {

bool IsLoopbackHost(std::string_view host) {
    // The size test comes first because front() and back() need a non-empty view; "[::1]" becomes
    // "::1", the form inet_pton takes.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    if (!host.empty() && host.back() == '.')
        host.remove_suffix(1);  // a fully qualified "localhost."
    std::string text(host);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "localhost")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6))
            return true;
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

bool AddressInfo::operator==(const AddressInfo& other) const {
    return this == &other ||
           (Credentials == other.Credentials && Port == other.Port && Host == other.Host);
}

std::string AddressInfo::ToString() const {
    return "AddressInfo { Credentials = " +
           (Credentials ? Credentials->ToString() : std::string()) +
           ", Port = " + std::to_string(Port) + ", Host = " + Host + " }";
}

void AddressInfo::WarnIfInsecure() const {
    if (!IsInsecure() || IsLoopbackHost(Host))
        return;
    Engine::Log::Warning("[ AddressInfo ] " + Host + ":" + std::to_string(Port) +
                         " is reached without TLS: its calls and their tokens travel unencrypted");
}

}  // namespace Tamsel::Network::Integration

std::size_t std::hash<Tamsel::Network::Integration::AddressInfo>::operator()(
    const Tamsel::Network::Integration::AddressInfo& address) const noexcept {
    std::size_t h = std::hash<const void*>()(address.Credentials.get());
    h = h * 31 + std::hash<int32_t>()(address.Port);
    h = h * 31 + std::hash<std::string>()(address.Host);
    return h;
}
