// The answers of the public web services the country detection asks: a geolocation answer (JSON
// with "country_code" or "countryCode") and a what-is-my-IP answer (the address as text, which
// then becomes part of the per-IP look-up's address). Bad answers are refused, never thrown; an
// accepted country code is two ASCII letters; an accepted address is an address literal and
// nothing else, so it cannot change the look-up's path or query.
#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/country/CountryCodeGetter.h"
#include "framework/country/IpApiData.h"
#include "fuzz/FuzzSupport.h"

namespace {

using TamselFramework::Network::CountryCodeGetter;
using TamselFramework::Network::IpApiData;

void CheckCountryCode(const std::string& code) {
    if (!CountryCodeGetter::IsCountryCode(code))
        return;
    QUILLMOOR_FUZZ_CHECK(code.size() == 2);
    for (unsigned char c : code)
        QUILLMOOR_FUZZ_CHECK((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
}

void ReadGeolocation(std::string_view body) {
    Engine::Result<IpApiData> data = IpApiData::CreateFromJSON(body);
    const auto json = nlohmann::json::parse(body, nullptr, false);
    QUILLMOOR_FUZZ_CHECK(data.Ok() == (!json.is_discarded() && json.is_object()));
    if (!data)
        return;
    auto expect = [&json](const char* key, const std::string& read) {
        auto it = json.find(key);
        const bool text = it != json.end() && it->is_string();
        QUILLMOOR_FUZZ_CHECK(read == (text ? it->get<std::string>() : std::string()));
    };
    expect("country_name", data->country_name);
    expect("country_code", data->country_code);
    expect("countryCode", data->countryCode);
    CheckCountryCode(data->country_code);
    CheckCountryCode(data->countryCode);
}

void ReadPublicIp(std::string_view body) {
    // As the detection reads it: white space around the address is dropped.
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(body.begin(), body.end(), isSpace);
    auto end = std::find_if_not(body.rbegin(), body.rend(), isSpace).base();
    const std::string ip = begin < end ? std::string(begin, end) : std::string();
    if (!CountryCodeGetter::IsIpAddress(ip))
        return;
    for (unsigned char c : ip)
        QUILLMOOR_FUZZ_CHECK(std::isxdigit(c) || c == '.' || c == ':');
    // The literal names one address, and writing that address out names it again.
    unsigned char address[sizeof(in6_addr)];
    const int family = inet_pton(AF_INET, ip.c_str(), address) == 1 ? AF_INET : AF_INET6;
    QUILLMOOR_FUZZ_CHECK(inet_pton(family, ip.c_str(), address) == 1);
    char text[INET6_ADDRSTRLEN];
    QUILLMOOR_FUZZ_CHECK(inet_ntop(family, address, text, sizeof(text)) != nullptr);
    QUILLMOOR_FUZZ_CHECK(CountryCodeGetter::IsIpAddress(text));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuillmoorFuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = QuillmoorFuzz::Text(data, size);
    ReadGeolocation(body);
    ReadPublicIp(body);
    return 0;
}
