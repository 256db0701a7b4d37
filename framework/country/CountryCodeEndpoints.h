// Where the country-code detection asks: the own-address geolocation service, the public
// what-is-my-IP services (asked in a new random order each time) and the per-IP geolocation
// service (its base address, then the IP and "/json/"). The settings asset
// "CountryCodeEndpoints".
#pragma once
#include <string>
#include <vector>

#include "engine/Settings.h"

namespace TamselFramework::Network {

struct CountryCodeEndpoints {
    static constexpr const char* RESOURCE_NAME = "CountryCodeEndpoints";

    std::string ownAddressGeolocation;
    std::vector<std::string> publicIpServices;
    std::string perIpGeolocationBase;

    void Read(Engine::SettingsReader& reader) {
        reader.Field("ownAddressGeolocation", ownAddressGeolocation);
        reader.Field("publicIpServices", publicIpServices);
        reader.Field("perIpGeolocationBase", perIpGeolocationBase);
    }
};

}  // namespace TamselFramework::Network
