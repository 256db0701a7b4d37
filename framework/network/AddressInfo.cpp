#include "framework/network/AddressInfo.h"

#include <functional>

namespace Tamsel::Network::Integration {

bool AddressInfo::operator==(const AddressInfo& other) const {
    return this == &other ||
           (Credentials == other.Credentials && Port == other.Port && Host == other.Host);
}

std::string AddressInfo::ToString() const {
    return "AddressInfo { Credentials = " +
           (Credentials ? Credentials->ToString() : std::string()) +
           ", Port = " + std::to_string(Port) + ", Host = " + Host + " }";
}

}  // namespace Tamsel::Network::Integration

std::size_t std::hash<Tamsel::Network::Integration::AddressInfo>::operator()(
    const Tamsel::Network::Integration::AddressInfo& address) const noexcept {
    std::size_t h = std::hash<const void*>()(address.Credentials.get());
    h = h * 31 + std::hash<int32_t>()(address.Port);
    h = h * 31 + std::hash<std::string>()(address.Host);
    return h;
}
