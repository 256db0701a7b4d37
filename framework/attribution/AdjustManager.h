// Sends the game's analytics events to the first attribution service by name. The 97 names
// (wave entered and wave lost for stages 1-3 and waves 1-15, the four tutorial groups, "signin",
// "signup", "ad_impression") are fixed; each one's six-character token is the service's
// configuration, read from the settings asset "AdjustEventTokens". A name outside the table, or
// one whose token is missing from the configuration, is logged and dropped.
//
//   Singleton<AdjustManager>::Instance().ReRequestAdsImpressionEvent("2stage_7wave_lose");
#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Settings.h"
#include "framework/attribution/IAdjustSdk.h"
#include "framework/common/Singleton.h"

namespace TamselFramework::Attribution {

/// The token configuration: event name to token.
struct AdjustEventTokens {
    std::map<std::string, std::string> tokens;
    void Read(Engine::SettingsReader& reader) { reader.Field("tokens", tokens); }
};

class AdjustManager : public Common::Singleton<AdjustManager> {
public:
    static constexpr const char* TOKENS_RESOURCE = "AdjustEventTokens";

    /// Builds the table from the token configuration asset.
    AdjustManager();
    /// Builds the table from an already loaded token configuration.
    explicit AdjustManager(const std::map<std::string, std::string>& tokens);
    ~AdjustManager();
    AdjustManager(const AdjustManager&) = delete;
    AdjustManager& operator=(const AdjustManager&) = delete;

    /// Hooks the ad-impression handler to the ads manager, exactly once however often called.
    void Initialize();

    /// Tracks the event named `key` and logs its name at Verbose ("[ AdjustManager ] event
    /// sent: <key>", never the token), or logs "Invalid adjust key : <key>" and sends nothing.
    void ReRequestAdsImpressionEvent(std::string_view key);

    /// The ad-impression handler: tracks the "ad_impression" event.
    void RequestAdsImpressionEvent();

    /// The service events go to (a headless recorder until set).
    void SetSdk(std::shared_ptr<IAdjustSdk> sdk);
    IAdjustSdk& Sdk() const { return *_sdk; }

    /// Whether `key` is in the table with a token.
    bool HasEvent(std::string_view key) const;
    std::size_t EventCount() const { return _adjustMap.size(); }

    /// The 97 event names, in table order.
    static const std::vector<std::string>& EventNames();

    /// Whether `token` is six lower-case letters or digits.
    static bool IsValidToken(std::string_view token);

private:
    void LoadTokens(const std::map<std::string, std::string>& tokens);

    std::unordered_map<std::string, std::string> _adjustMap;
    std::shared_ptr<IAdjustSdk> _sdk;
    struct Hook;
    std::unique_ptr<Hook> _hook;
};

}  // namespace TamselFramework::Attribution
