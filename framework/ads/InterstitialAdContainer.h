// The interstitial ad slot: shows a loaded ad on request and loads the next after it closes or
// fails to open. It reports nothing back.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ads/AdContainer.h"

namespace TamselFramework::Ads {

class InterstitialAdContainer final : public AdContainer {
public:
    using AdContainer::AdContainer;

    void Show(ShowCallback inCallback) override;

    /// The Android unit of the build's interstitial ad.
    std::string UnitId() const override;
    bool HasAd() const { return _interstitialAd != nullptr; }

private:
    void LoadAd() override { LoadInterstitialAd(); }
    void LoadInterstitialAd();
    void RegisterReloadHandler(const std::shared_ptr<IInterstitialAd>& ad);
    void ReleaseAd() override;

    std::shared_ptr<IInterstitialAd> _interstitialAd;
    uint64_t _loadSerial = 0;
};

}  // namespace TamselFramework::Ads
