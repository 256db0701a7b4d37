/*
 * Maps event names to service tokens and sends them. Construction checks the configured tokens
 * against the fixed name list and stores the accepted pairs in _adjustMap; sending looks the name
 * up there and passes the token to the current SDK. Initialize connects the ads manager's
 * impression signal to that same path, so an impression goes out like any other named event.
 */
#include "framework/attribution/AdjustManager.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Connection.h"
#include "engine/Log.h"
#include "framework/ads/AdsManager.h"

namespace TamselFramework::Attribution {

// Defined here so that the header can hold a pointer to it without including the engine's
// Connection header.
struct AdjustManager::Hook {
    Engine::Connection impression;
};

namespace {

constexpr const char* AD_IMPRESSION = "ad_impression";

std::map<std::string, std::string> LoadTokenResource() {
    auto loaded = Engine::Settings::Load<AdjustEventTokens>(AdjustManager::TOKENS_RESOURCE);
    if (!loaded) {
        Engine::Log::Error(
            std::string("[ AdjustManager ] no attribution events: the settings asset \"") +
            AdjustManager::TOKENS_RESOURCE + "\" could not be loaded");
        // An empty map lets construction go on: LoadTokens then logs each name as unconfigured,
        // and every later send is refused.
        return {};
    }
    return std::move(loaded).Value().tokens;
}

}  // namespace

const std::vector<std::string>& AdjustManager::EventNames() {
    // Built once, on the first call: 2 kinds x 3 stages x 15 waves = 90 names, plus 4 tutorial and
    // 3 single names = 97. The kind is the outer loop, so "1stage_1wave_enter" is first and
    // "1stage_1wave_lose" is 46th.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const char* kind : {"enter", "lose"}) {
            for (int stage = 1; stage <= 3; ++stage) {
                for (int wave = 1; wave <= 15; ++wave) {
                    list.push_back(std::to_string(stage) + "stage_" + std::to_string(wave) +
                                   "wave_" + kind);
                }
            }
        }
        for (int group = 1; group <= 4; ++group)
            list.push_back("tutorial_" + std::to_string(group) + "_clear");
        list.insert(list.end(), {"signin", "signup", AD_IMPRESSION});
        return list;
    }();
    return names;
}

bool AdjustManager::IsValidToken(std::string_view token) {
    if (token.size() != 6)
        return false;
    for (char c : token) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

AdjustManager::AdjustManager() : AdjustManager(LoadTokenResource()) {}

AdjustManager::AdjustManager(const std::map<std::string, std::string>& tokens)
    : _sdk(std::make_shared<HeadlessAdjustSdk>()), _hook(std::make_unique<Hook>()) {
    LoadTokens(tokens);
}

// Defaulted here rather than in the header because unique_ptr needs the complete Hook type to
// delete it.
AdjustManager::~AdjustManager() = default;

void AdjustManager::LoadTokens(const std::map<std::string, std::string>& tokens) {
    std::unordered_set<std::string> seen;
    // Tokens are configuration, never logged: messages name the event only.
    for (const auto& name : EventNames()) {
        auto it = tokens.find(name);
        if (it == tokens.end()) {
            Engine::Log::Error("[ AdjustManager ] no token configured for event " + name);
            continue;
        }
        const auto& token = it->second;
        if (!IsValidToken(token)) {
            Engine::Log::Error("[ AdjustManager ] the token of event " + name +
                               " is not six lower-case letters or digits");
            continue;
        }
        // A repeated token is only reported. The pair is still stored below, so both names stay
        // sendable and send the same token.
        if (!seen.insert(token).second) {
            Engine::Log::Error("[ AdjustManager ] the token of event " + name +
                               " is shared with another event");
        }
        _adjustMap.emplace(name, token);
    }
    // The first loop visits known names only, so this one finds the configured names it cannot
    // see. A misspelt name is reported twice: the right one as having no token, the wrong one as
    // unknown.
    for (const auto& [name, _] : tokens) {
        if (std::find(EventNames().begin(), EventNames().end(), name) == EventNames().end()) {
            Engine::Log::Warning("[ AdjustManager ] ignoring unknown event " + name);
        }
    }
}

void AdjustManager::SetSdk(std::shared_ptr<IAdjustSdk> sdk) {
    // Null installs a new recorder, so _sdk is never null and both Sdk() and the send can
    // dereference it unchecked.
    _sdk = sdk ? std::move(sdk) : std::make_shared<HeadlessAdjustSdk>();
}

bool AdjustManager::HasEvent(std::string_view key) const {
    return _adjustMap.count(std::string(key)) > 0;
}

void AdjustManager::ReRequestAdsImpressionEvent(std::string_view key) {
    auto it = _adjustMap.find(std::string(key));
    if (it == _adjustMap.end()) {
        Engine::Log::Error("Invalid adjust key : " + std::string(key));
        return;
    }
    _sdk->TrackEvent(AdjustEvent{it->second});
    // The name only: a verbose run shows what was sent; the token is the service's
    // configuration and stays out of the log.
    Engine::Log::Verbose("[ AdjustManager ] event sent: " + std::string(key));
}

void AdjustManager::RequestAdsImpressionEvent() {
    ReRequestAdsImpressionEvent(AD_IMPRESSION);
}

void AdjustManager::Initialize() {
    // Finds or makes the ads component without initialising advertising.
    Ads::AdsManager* ads = Ads::AdsManager::Instance();
    if (ads == nullptr)
        return;  // no engine loop (logged): nothing can raise an impression
    // Dropping the earlier connection first means a repeated call replaces the handler; otherwise
    // one impression would send two events.
    _hook->impression.Disconnect();
    _hook->impression = ads->ImpressionAction.Connect([this] { RequestAdsImpressionEvent(); });
}

}  // namespace TamselFramework::Attribution
