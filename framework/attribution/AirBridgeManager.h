// The second attribution sender: ad impressions only, by the service's predefined category.
// Nothing in the game starts it.
#pragma once
#include <memory>

#include "framework/attribution/IAirBridgeSdk.h"
#include "framework/common/Singleton.h"

namespace TamselFramework::Attribution {

class AirBridgeManager : public Common::Singleton<AirBridgeManager> {
public:
    AirBridgeManager();
    ~AirBridgeManager();
    AirBridgeManager(const AirBridgeManager&) = delete;
    AirBridgeManager& operator=(const AirBridgeManager&) = delete;

    /// Hooks the impression handler to the ads manager, exactly once however often called.
    void Initialize();

    /// Tracks one event of the ad-impression category.
    void RequestAdsImpressionEvent();

    /// The service events go to (a headless recorder until set).
    void SetSdk(std::shared_ptr<IAirBridgeSdk> sdk);
    IAirBridgeSdk& Sdk() const { return *_sdk; }

private:
    std::shared_ptr<IAirBridgeSdk> _sdk;
    struct Hook;
    std::unique_ptr<Hook> _hook;
};

}  // namespace TamselFramework::Attribution
