/*
 * Holds the start-up steps shared by the ad slots. Without a post function, work runs immediately
 * on the calling thread.
 */
#include "framework/ads/AdContainer.h"

namespace TamselFramework::Ads {

AdContainer::AdContainer(std::shared_ptr<IMobileAdsSdk> sdk, MainThreadPost post)
    : _sdk(std::move(sdk)),
      _post(post ? std::move(post) : MainThreadPost([](std::function<void()> f) { f(); })) {}

void AdContainer::Initialize(bool isAdsRemoved) {
    _isAdsRemoved = isAdsRemoved;
    if (_isAdsRemoved) {
        _isInited = true;
        return;
    }
    if (UnitId().empty())
        return;
    // The old ad is dropped before a new one is requested.
    ReleaseAd();
    LoadAd();
    _isInited = true;
}

}  // namespace TamselFramework::Ads
