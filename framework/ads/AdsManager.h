// The framework's single ads component: one rewarded, one interstitial and one banner slot over
// the mobile ads service. Initialize runs once; the slots initialise when the service reports
// that it is ready. Every answer of the service is handed to the main thread through the
// engine's main-thread queue, and dropped if this component is gone by then.
//
//   AdsManager* ads = AdsManager::Instance();  // null without an engine loop
//   ads->Initialize(false);
//   ads->ShowRewardedAd([](bool watched) { if (watched) GiveReward(); });
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/Signal.h"
#include "framework/ads/BannerAdContainer.h"
#include "framework/ads/IMobileAdsSdk.h"
#include "framework/ads/InterstitialAdContainer.h"
#include "framework/ads/RewardedAdContainer.h"
#include "framework/common/SingleComponent.h"

namespace TamselFramework::Ads {

class AdsManager final : public Common::SingleComponent<AdsManager> {
public:
    static constexpr std::string_view FULL_TYPE_NAME = "TamselFramework.Ads.AdsManager";

    AdsManager();
    ~AdsManager() override;

    /// The service the next Initialize uses; null restores the headless one.
    static void SetSdk(std::shared_ptr<IMobileAdsSdk> sdk);

    /// Creates the slots and starts the service, once; later calls do nothing.
    void Initialize(bool isAdsRemoved);

    /// Shows the rewarded ad; `inCallback` gets whether it was watched. Not initialised, not
    /// ready or failing to open answers false; ads removed answers true at once.
    void ShowRewardedAd(std::function<void(bool)> inCallback);
    void ShowInterstitialAd();
    void ShowBannerAd();

    /// Marks ads removed (or not) on every slot; loads, hides and destroys nothing.
    void SetAdsRemoved(bool value);

    bool IsInitialized() const { return _isInitialized; }

    /// For impression listeners; nothing in the framework raises it.
    Engine::Signal<> ImpressionAction;

protected:
    void OnDestroy() override;

private:
    AdContainer::MainThreadPost MakePost() const;

    std::unique_ptr<RewardedAdContainer> _rewardedAd;
    std::unique_ptr<InterstitialAdContainer> _interstitialAd;
    std::unique_ptr<BannerAdContainer> _bannerAd;
    bool _isInitialized = false;
    std::shared_ptr<IMobileAdsSdk> _sdk;
    std::shared_ptr<std::atomic<bool>> _alive;
};

}  // namespace TamselFramework::Ads
