/*
 * Builds an address from the record's host and port, with fresh credentials, so the results of two
 * calls compare unequal.
 */
#include "integration/address/IntegrationClientConfiguration.h"

namespace Tamsel::Network::Integration {

AddressInfo IntegrationClientConfiguration::GetAddressInfo() const {
    AddressInfo address;
    address.Credentials = ChannelCredentials::Ssl();
    address.Host = GameSystemServer;
    address.Port = DevPort;
    return address;
}

}  // namespace Tamsel::Network::Integration
