/*
 * Runs the interstitial slot as a cycle of load, show, release and load again. A load's answer
 * fills the slot and attaches handlers to the ad; when that ad closes or fails to open, the
 * handlers release it and request the next. Answers and events pass through OnMain because the
 * service may call back on any thread, and each is checked against the slot's current state before
 * it acts.
 */
#include "framework/ads/InterstitialAdContainer.h"

#include "engine/Log.h"
#include "framework/ads/AdsUnitId.h"

namespace TamselFramework::Ads {

std::string InterstitialAdContainer::UnitId() const {
    return AdsUnitId::InterstitialUnitAd().aos;
}

void InterstitialAdContainer::LoadInterstitialAd() {
    // Numbers each load so that only the newest may fill the slot: if load 1 answers after load 2
    // has started, its captured 1 no longer equals _loadSerial and the answer is dropped.
    uint64_t serial = ++_loadSerial;
    auto onLoaded = OnMain<std::shared_ptr<IInterstitialAd>, std::optional<AdError>>(
        [this, serial](std::shared_ptr<IInterstitialAd> ad, std::optional<AdError> error) {
            if (serial != _loadSerial)
                return;
            if (!ad || error) {
                Engine::Log::Error(
                    "[ AdsManager ] interstitial ad failed to load an ad with error : " +
                    (error ? error->Message : std::string()));
                // No retry is started here; the slot keeps what it had.
                return;
            }
            Engine::Log::Info("[ AdsManager ] Interstitial ad loaded with response : " +
                              ad->GetResponseInfo());
            _interstitialAd = ad;
            RegisterReloadHandler(ad);
        });
    _sdk->LoadInterstitialAd(UnitId(), AdRequest{}, std::move(onLoaded));
}

void InterstitialAdContainer::RegisterReloadHandler(const std::shared_ptr<IInterstitialAd>& ad) {
    // Kept as a raw pointer for comparison only and never dereferenced. Capturing the shared_ptr
    // in handlers that the ad itself stores would make the ad keep itself alive.
    IInterstitialAd* key = ad.get();
    auto current = [this, key] { return _interstitialAd.get() == key; };
    FullScreenAdEvents events;
    events.FullScreenContentClosed = OnMain<>([this, current] {
        if (!current())
            return;
        Engine::Log::Info("[ AdsManager ] Interstitial Ad full screen content closed.");
        // Release comes before the load because the service may answer inline; in the other order
        // this would destroy the newly loaded ad.
        ReleaseAd();
        LoadInterstitialAd();
    });
    events.FullScreenContentFailed = OnMain<const AdError&>([this, current](const AdError& error) {
        if (!current())
            return;
        Engine::Log::Error(
            "[ AdsManager ] Interstitial ad failed to open full screen content with error : " +
            error.Message);
        ReleaseAd();
        LoadInterstitialAd();
    });
    ad->SetEventHandlers(std::move(events));
}

void InterstitialAdContainer::ReleaseAd() {
    // A shown ad is spent; dropping it also silences its late events.
    if (!_interstitialAd)
        return;
    _interstitialAd->Destroy();
    _interstitialAd.reset();
}

void InterstitialAdContainer::Show(ShowCallback inCallback) {
    if (!_isInited)
        return;
    if (_isAdsRemoved) {
        // Removed ads count as a success. This is the one path that calls inCallback; the others
        // return without it.
        if (inCallback)
            inCallback(true);
        return;
    }
    if (!_interstitialAd || !_interstitialAd->CanShowAd()) {
        Engine::Log::Error("Interstitial ad is not ready yet.");
        return;
    }
    Engine::Log::Info("Showing interstitial ad.");
    auto ad = _interstitialAd;  // the service may answer inline and replace the slot's ad
    ad->Show();
}

}  // namespace TamselFramework::Ads
