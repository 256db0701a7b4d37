// The answer of a geolocation look-up: the per-IP service answers "country_code", the
// own-address service "countryCode". Missing keys leave their field empty; other keys and values
// that are not text are ignored.
#pragma once
#include <string>
#include <string_view>

#include "engine/Result.h"

namespace TamselFramework::Network {

struct IpApiData {
    std::string country_name;
    std::string country_code;
    std::string countryCode;

    /// Fails, saying why, on text that is not a JSON object.
    static Engine::Result<IpApiData> CreateFromJSON(std::string_view jsonString);
};

}  // namespace TamselFramework::Network
