// The banner slot: one banner view at the bottom of the screen, at full width; each show
// requests a new ad for it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/ads/AdContainer.h"

namespace TamselFramework::Ads {

class BannerAdContainer final : public AdContainer {
public:
    /// The screen's orientation and width in pixels, asked when the banner view is made; by
    /// default the platform's screen.
    using ScreenQuery = std::function<std::pair<ScreenOrientation, int>()>;

    BannerAdContainer(std::shared_ptr<IMobileAdsSdk> sdk, MainThreadPost post,
                      ScreenQuery screen = {});

    /// Requests an ad for the view; the callback is not used.
    void Show(ShowCallback inCallback) override;

    /// The Android unit of the build's banner.
    std::string UnitId() const override;
    bool HasBannerView() const { return _bannerAd != nullptr; }

private:
    void LoadAd() override { LoadBannerAd(); }
    void ReleaseAd() override;
    void LoadBannerAd();

    std::shared_ptr<IBannerView> _bannerAd;
    ScreenQuery _screen;
};

}  // namespace TamselFramework::Ads
