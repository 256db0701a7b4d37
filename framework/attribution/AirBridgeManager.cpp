/*
 * Sends one event of a fixed category to the current SDK for each impression the ads manager
 * raises after Initialize has connected them.
 */
#include "framework/attribution/AirBridgeManager.h"

#include "engine/Connection.h"
#include "framework/ads/AdsManager.h"

namespace TamselFramework::Attribution {

struct AirBridgeManager::Hook {
    Engine::Connection impression;
};

AirBridgeManager::AirBridgeManager()
    : _sdk(std::make_shared<HeadlessAirBridgeSdk>()), _hook(std::make_unique<Hook>()) {}

AirBridgeManager::~AirBridgeManager() = default;

void AirBridgeManager::Initialize() {
    Ads::AdsManager* ads = Ads::AdsManager::Instance();
    if (ads == nullptr)
        return;  // no engine loop (logged): nothing can raise an impression
    // Disconnecting first keeps a second call from doubling the events per impression.
    _hook->impression.Disconnect();
    _hook->impression = ads->ImpressionAction.Connect([this] { RequestAdsImpressionEvent(); });
}

void AirBridgeManager::RequestAdsImpressionEvent() {
    _sdk->TrackEvent(AirBridgeEvent{AirBridgeCategory::AD_IMPRESSION});
}

void AirBridgeManager::SetSdk(std::shared_ptr<IAirBridgeSdk> sdk) {
    // Null falls back to a new recorder, so TrackEvent always has a target.
    _sdk = sdk ? std::move(sdk) : std::make_shared<HeadlessAirBridgeSdk>();
}

}  // namespace TamselFramework::Attribution
