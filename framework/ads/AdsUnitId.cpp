/*
 * Supplies the ad unit ids for the running build from one settings object that is loaded on first
 * use and then shared. Each getter takes that object from Instance() and copies out one id pair,
 * the real or the test field as IsService() decides. Loading, sharing and dropping the object go
 * through one mutex, so threads that race on the first read load the asset once.
 */
#include "framework/ads/AdsUnitId.h"

#include <mutex>

#include "engine/Log.h"
#include "framework/buildsetting/BuildSetting.h"

namespace TamselFramework::Ads {
namespace {

struct UnitIdState {
    std::mutex mutex;
    std::shared_ptr<const AdsUnitId> instance;
};

UnitIdState& State() {
    static UnitIdState state;
    return state;
}

bool IsService() {
    return BuildSetting::BuildSetting::Deploy() == BuildSetting::BuildSetting::EDeploy::SERVICE;
}

}  // namespace

std::shared_ptr<const AdsUnitId> AdsUnitId::Instance() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.instance)
        return state.instance;
    auto parsed = Engine::Settings::Load<AdsUnitId>(SettingsAssetName);
    if (parsed) {
        state.instance = std::make_shared<const AdsUnitId>(std::move(parsed).Value());
    } else {
        Engine::Log::Warning(
            "[ AdsUnitId ] no ad units: the settings asset \"AdsUnitId\" could not be loaded");
        // The empty object is cached like a loaded one, so a failed load is neither retried nor
        // logged again until Unload() clears the cache.
        state.instance = std::make_shared<const AdsUnitId>();
    }
    return state.instance;
}

AdsUnitId::UnitId AdsUnitId::RewardedUnitAd() {
    auto ids = Instance();
    // Returned by value, so the ids stay valid after Unload(); a test id is copied as its UnitId
    // base.
    return IsService() ? ids->RewardedAd : ids->Test_RewardedAd;
}

AdsUnitId::UnitId AdsUnitId::InterstitialUnitAd() {
    auto ids = Instance();
    return IsService() ? ids->InterstitialAd : ids->Test_InterstitialAd;
}

AdsUnitId::UnitId AdsUnitId::BannerUnitAd() {
    auto ids = Instance();
    return IsService() ? ids->BannerAd : ids->Test_BannerAd;
}

void AdsUnitId::Read(Engine::SettingsReader& reader) {
    reader.Field("RewardedAd", RewardedAd);
    reader.Field("InterstitialAd", InterstitialAd);
    reader.Field("BannerAd", BannerAd);
    reader.Field("Test_RewardedAd", Test_RewardedAd);
    reader.Field("Test_InterstitialAd", Test_InterstitialAd);
    reader.Field("Test_BannerAd", Test_BannerAd);
}

void AdsUnitId::Unload() {
    std::lock_guard lock(State().mutex);
    // Drops only the cache's reference: a caller that still holds the pointer from Instance()
    // keeps a valid object.
    State().instance.reset();
}

}  // namespace TamselFramework::Ads
