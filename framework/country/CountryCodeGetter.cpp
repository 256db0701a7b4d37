/*
 * Finds a two-letter country code by asking one source after another until one answers. Get()
 * tries the saved preference, the SIM, the web look-up and finally the system language, and saves
 * what it finds, so later calls stop at the preference. The web step first asks for the location
 * of the caller's own address, then falls back to learning the public IP and locating that. A
 * source that fails gives nullopt, and Get() moves on to the next.
 */
#include "framework/country/CountryCodeGetter.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <mutex>

#include "engine/Await.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "engine/Settings.h"
#include "framework/common/ExtensionMethods.h"
#include "framework/country/CurlHttpClient.h"
#include "framework/country/IpApiData.h"
#include "framework/country/SMCC.h"
#include "framework/sdk/MainThread.h"

namespace TamselFramework::Network {
namespace {

// Guards the pointer in ClientSlot(), not the client itself: requests are started after the lock
// is released.
std::mutex g_clientMutex;

// Never destroyed at exit: a look-up still in flight then must not complete into a main-thread
// queue that static destruction has already taken down.
std::shared_ptr<IHttpClient>& ClientSlot() {
    static auto* slot = new std::shared_ptr<IHttpClient>();
    return *slot;
}

std::shared_ptr<IHttpClient> Client() {
    std::lock_guard lock(g_clientMutex);
    auto& client = ClientSlot();
    // Created on first need, so a client set beforehand is used instead; setting a null client
    // brings the default back on the next request.
    if (!client)
        client = std::make_shared<CurlHttpClient>();
    return client;
}

std::string Upper(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string Trim(const std::string& text) {
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), isSpace);
    auto end = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    // For text that is all white space, begin sits at the end and end at the start, so the
    // comparison fails and the result is empty.
    return begin < end ? std::string(begin, end) : std::string();
}

// Every code Get() finds passes through here, the system-language fallback included, so a saved
// "US" may be only that default. A SIM answer of "de" is saved and returned as "DE".
std::string StoreFound(const std::string& code) {
    std::string upper = Upper(code);
    Engine::PlayerPrefs::SetString(CountryCodeGetter::KEY_COUNTRY_CODE, upper);
    return upper;
}

void LogError(const std::string& text) {
    Engine::Log::Error("[ CountryCodeGetter ] " + text);
}

}  // namespace

void CountryCodeGetter::SetHttpClient(std::shared_ptr<IHttpClient> client) {
    std::lock_guard lock(g_clientMutex);
    ClientSlot() = std::move(client);
}

// Compares plain ASCII ranges, so the locale has no influence. "us" and "US" pass, "USA" and "U1"
// do not; lower case is fine because StoreFound raises it.
bool CountryCodeGetter::IsCountryCode(std::string_view text) {
    return text.size() == 2 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

bool CountryCodeGetter::IsIpAddress(std::string_view text) {
    // Longer than any address literal, or holding a NUL, it cannot be one.
    if (text.empty() || text.size() >= INET6_ADDRSTRLEN ||
        text.find('\0') != std::string_view::npos) {
        return false;
    }
    // inet_pton needs a terminated string, which a string_view does not promise. The buffer has
    // the size of an IPv6 address and so also holds the shorter IPv4 one.
    std::string literal(text);
    unsigned char address[sizeof(in6_addr)];
    return inet_pton(AF_INET, literal.c_str(), address) == 1 ||
           inet_pton(AF_INET6, literal.c_str(), address) == 1;
}

Engine::Task<std::string> CountryCodeGetter::Get() {
    // A saved code is returned as it stands, with no further check; while it is there, a changed
    // SIM or location goes unnoticed.
    std::string stored = Engine::PlayerPrefs::GetString(KEY_COUNTRY_CODE, "");
    if (!stored.empty())
        co_return stored;

    if (auto sim = GetFromUSIM())
        co_return StoreFound(*sim);

    auto endpoints =
        Engine::Settings::Load<CountryCodeEndpoints>(CountryCodeEndpoints::RESOURCE_NAME);
    if (endpoints) {
        auto ip = co_await GetFromIP(*endpoints);
        if (ip)
            co_return StoreFound(*ip);
    } else {
        LogError("No web look-up: resource \"" + std::string(CountryCodeEndpoints::RESOURCE_NAME) +
                 "\" could not be loaded: " + endpoints.Error());
    }

    co_return StoreFound(GetFromSystem());
}

std::optional<std::string> CountryCodeGetter::GetFromUSIM() {
    std::string iso;
    try {
        iso = SMCC::GetISO();
    } catch (const std::exception& e) {
        LogError(std::string("The SIM country could not be read: ") + e.what());
        return std::nullopt;
    }
    // Having no SIM is an ordinary case, so it is sorted out before the format check and leaves no
    // error in the log.
    if (iso.empty() || iso == ISimCountryPlugin::NO_SIM)
        return std::nullopt;
    if (!IsCountryCode(iso)) {
        LogError("The SIM's country is not a two-letter code; it is ignored");
        return std::nullopt;
    }
    return iso;
}

// Takes the endpoints by value: the copy lives in the coroutine frame, so it remains valid across
// every co_await whatever the caller does with its own.
Engine::Task<std::optional<std::string>> CountryCodeGetter::GetFromIP(
    CountryCodeEndpoints endpoints) {
    auto code = co_await RequestCountryCode(endpoints.ownAddressGeolocation);
    if (code)
        co_return code;

    auto ip = co_await GetIP(endpoints);
    if (!ip)
        co_return std::nullopt;

    for (int attempt = 0; attempt < PER_IP_TRIES; ++attempt) {
        // Nothing puts a separator between the base and the IP, so the configured base must bring
        // its own trailing slash.
        code = co_await RequestCountryCode(endpoints.perIpGeolocationBase + *ip + "/json/");
        if (code)
            co_return code;
        co_await Engine::Delay(RETRY_DELAY_MS);
    }
    co_return std::nullopt;
}

Engine::Task<std::optional<std::string>> CountryCodeGetter::GetIP(CountryCodeEndpoints endpoints) {
    std::vector<std::string> services = endpoints.publicIpServices;
    // Shuffles a copy, leaving the configured order alone; the services are then asked one at a
    // time until one gives a usable address.
    Common::ExtensionMethods::Shuffle(services);
    for (const std::string& service : services) {
        HttpResponse response = co_await Fetch(service);
        if (!response.Succeeded) {
            LogError(response.Error);
            continue;
        }
        // Services may end the answer with a newline, which inet_pton would reject.
        std::string ip = Trim(response.Body);
        if (ip.empty())
            continue;
        // The text becomes part of the next request's URL, so only a real address literal may
        // pass.
        if (!IsIpAddress(ip)) {
            LogError("A public-IP service answered something that is not an IP address");
            continue;
        }
        co_return ip;
    }
    co_return std::nullopt;
}

Engine::Task<std::optional<std::string>> CountryCodeGetter::RequestCountryCode(std::string uri) {
    HttpResponse response = co_await Fetch(std::move(uri));
    if (!response.Succeeded) {
        LogError(response.Error);
        co_return std::nullopt;
    }
    auto data = IpApiData::CreateFromJSON(response.Body);
    if (!data) {
        LogError(data.Error());
        co_return std::nullopt;
    }
    // The answer may carry the code under either field name. With country_code "USA" and
    // countryCode "US", the first is logged and skipped and the second returned; if both are
    // empty, the result is nullopt without a log line.
    for (const std::string& code : {data->country_code, data->countryCode}) {
        if (code.empty())
            continue;
        if (IsCountryCode(code))
            co_return code;
        LogError("A geolocation answer's country is not a two-letter code; it is ignored");
    }
    co_return std::nullopt;
}

// Starts the request and resumes with its answer on the main thread. An exception from Get() does
// not leave this method: its text goes into the response's Error, which the callers log.
Engine::Task<HttpResponse> CountryCodeGetter::Fetch(std::string url) {
    auto request = Client()->GetAsync(url, REQUEST_TIMEOUT);
    // The client bounds the request itself; this bound only guards against a lost answer.
    auto answer = co_await Sdk::OnMainThread(request, REQUEST_TIMEOUT + std::chrono::seconds(5));
    HttpResponse response;
    try {
        response = answer.Get();
    } catch (...) {
        response.Error = Sdk::ExceptionText(std::current_exception());
    }
    co_return response;
}

// The last resort, which always gives a code, so Get() never ends without one. Language only
// approximates country: plain and simplified Chinese give "CN", traditional gives "TW", and
// English, Unknown and any language not listed fall through to "US".
std::string CountryCodeGetter::GetFromSystem() {
    using Engine::SystemLanguage;
    switch (Engine::Platform::System().Language()) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return "CN";
        case SystemLanguage::ChineseTraditional:
            return "TW";
        case SystemLanguage::French:
            return "FR";
        case SystemLanguage::German:
            return "DE";
        case SystemLanguage::Italian:
            return "IT";
        case SystemLanguage::Japanese:
            return "JP";
        case SystemLanguage::Korean:
            return "KR";
        case SystemLanguage::Portuguese:
            return "PT";
        case SystemLanguage::Russian:
            return "RU";
        case SystemLanguage::Spanish:
            return "ES";
        case SystemLanguage::Thai:
            return "TH";
        case SystemLanguage::Vietnamese:
            return "VN";
        case SystemLanguage::English:
        case SystemLanguage::Unknown:
            break;
    }
    return "US";
}

}  // namespace TamselFramework::Network
