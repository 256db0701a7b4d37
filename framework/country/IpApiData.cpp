#include "framework/country/IpApiData.h"

#include <nlohmann/json.hpp>

namespace TamselFramework::Network {

Engine::Result<IpApiData> IpApiData::CreateFromJSON(std::string_view jsonString) {
    auto json = nlohmann::json::parse(jsonString, nullptr, false);
    if (json.is_discarded())
        return Engine::Result<IpApiData>::Fail("the geolocation answer is not JSON");
    if (!json.is_object())
        return Engine::Result<IpApiData>::Fail("the geolocation answer is not a JSON object");
    IpApiData data;
    auto read = [&json](const char* key, std::string& out) {
        auto it = json.find(key);
        if (it != json.end() && it->is_string())
            out = it->get<std::string>();
    };
    read("country_name", data.country_name);
    read("country_code", data.country_code);
    read("countryCode", data.countryCode);
    return data;
}

}  // namespace TamselFramework::Network
