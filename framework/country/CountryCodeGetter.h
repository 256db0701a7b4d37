// Finds the player's country once and remembers it: the code stored by an earlier run, else the
// SIM's country, else IP geolocation over public web services, else the device's language. A
// newly found code is upper-cased and stored under "KEY_COUNTRY_CODE", so later runs skip the
// detection; a stored code is returned as it was stored.
//
// The web look-ups run on the HTTP client's thread, each bounded by REQUEST_TIMEOUT, and resume
// on the main thread. Outside answers are checked before use: a country code must be two ASCII
// letters, and the public IP a valid IPv4 or IPv6 address literal, since it becomes part of the
// per-IP look-up's address.
//
//   std::string country = co_await CountryCodeGetter::Get();   // "KR"; never empty
#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Task.h"
#include "framework/country/CountryCodeEndpoints.h"
#include "framework/country/IHttpClient.h"

namespace TamselFramework::Network {

class CountryCodeGetter {
public:
    static constexpr const char* KEY_COUNTRY_CODE = "KEY_COUNTRY_CODE";
    /// Each web look-up gives up after this long.
    static constexpr std::chrono::milliseconds REQUEST_TIMEOUT{10000};
    /// The per-IP look-up is tried this often, waiting RETRY_DELAY_MS of engine time after each
    /// failed try.
    static constexpr int PER_IP_TRIES = 2;
    static constexpr int RETRY_DELAY_MS = 500;

    CountryCodeGetter() = default;

    /// The country code; never empty. Main thread.
    static Engine::Task<std::string> Get();

    /// The client the web look-ups use; null restores the libcurl one.
    static void SetHttpClient(std::shared_ptr<IHttpClient> client);

    /// Two ASCII letters, either case.
    static bool IsCountryCode(std::string_view text);
    /// A valid IPv4 or IPv6 address literal, and nothing else.
    static bool IsIpAddress(std::string_view text);

private:
    static std::optional<std::string> GetFromUSIM();
    static Engine::Task<std::optional<std::string>> GetFromIP(CountryCodeEndpoints endpoints);
    static Engine::Task<std::optional<std::string>> GetIP(CountryCodeEndpoints endpoints);
    static Engine::Task<std::optional<std::string>> RequestCountryCode(std::string uri);
    static Engine::Task<HttpResponse> Fetch(std::string url);
    static std::string GetFromSystem();
};

}  // namespace TamselFramework::Network
