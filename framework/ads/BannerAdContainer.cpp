/*
 * Keeps one banner view for the slot and asks it for a new ad on each Show() that is allowed.
 * LoadBannerAd() creates the view from the current screen and the build's banner unit but requests
 * no ad; Show() does that later and does nothing while there is no view.
 */
#include "framework/ads/BannerAdContainer.h"

#include "engine/Platform.h"
#include "framework/ads/AdsUnitId.h"

namespace TamselFramework::Ads {

BannerAdContainer::BannerAdContainer(std::shared_ptr<IMobileAdsSdk> sdk, MainThreadPost post,
                                     ScreenQuery screen)
    : AdContainer(std::move(sdk), std::move(post)), _screen(std::move(screen)) {
    if (!_screen) {
        // Used when the caller passes no query; an orientation other than Portrait counts as
        // Landscape.
        _screen = [] {
            const auto& screen = Engine::Platform::Screen();
            auto orientation = screen.Orientation() == Engine::ScreenOrientation::Portrait
                                   ? ScreenOrientation::Portrait
                                   : ScreenOrientation::Landscape;
            return std::pair{orientation, screen.Width()};
        };
    }
}

std::string BannerAdContainer::UnitId() const {
    return AdsUnitId::BannerUnitAd().aos;
}

void BannerAdContainer::ReleaseAd() {
    if (_bannerAd) {
        _bannerAd->Destroy();
        _bannerAd.reset();
    }
}

void BannerAdContainer::LoadBannerAd() {
    // The screen is read once per view, so a later rotation changes the size only when the next
    // view is made.
    auto [orientation, width] = _screen();
    AdSize size = _sdk->AnchoredAdaptiveBannerSize(orientation, width);
    _bannerAd = _sdk->CreateBannerView(UnitId(), size, AdPosition::Bottom);
}

void BannerAdContainer::Show(ShowCallback) {
    if (!_isInited || !_bannerAd || _isAdsRemoved)
        return;
    _bannerAd->LoadAd(AdRequest{});
}

}  // namespace TamselFramework::Ads
