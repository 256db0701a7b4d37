/*
 * Runs the rewarded slot and owes each accepted Show() one answer: whether the ad was watched.
 * Show() stores the callback, a Paid event sets _isWatched, and the closing event passes that flag
 * to Answer() before the ad is released and the next one loaded. A failure to open answers false
 * and reloads in the same way. _callback also serves as the mark that a showing is in progress.
 */
#include "framework/ads/RewardedAdContainer.h"

#include "engine/Log.h"
#include "framework/ads/AdsUnitId.h"

namespace TamselFramework::Ads {

std::string RewardedAdContainer::UnitId() const {
    return AdsUnitId::RewardedUnitAd().aos;
}

void RewardedAdContainer::LoadRewardedAd() {
    Answer(false);  // a showing still pending when the next ad loads did not pay
    // Reset for each load, so a payment for the previous ad cannot count for the next one.
    _isWatched = false;
    // Only the newest load may fill the slot: with loads 1 and 2 under way, an answer carrying 1
    // is ignored.
    uint64_t serial = ++_loadSerial;
    auto onLoaded = OnMain<std::shared_ptr<IRewardedAd>, std::optional<AdError>>(
        [this, serial](std::shared_ptr<IRewardedAd> ad, std::optional<AdError> error) {
            if (serial != _loadSerial)
                return;  // answer to a load that was superseded
            if (!ad || error) {
                Engine::Log::Error("Rewarded ad failed to load an ad with error : " +
                                   (error ? error->Message : std::string()));
                return;
            }
            Engine::Log::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo());
            _rewardedAd = ad;
            RegisterEventHandlers(ad);
        });
    _sdk->LoadRewardedAd(UnitId(), AdRequest{}, std::move(onLoaded));
}

void RewardedAdContainer::RegisterEventHandlers(const std::shared_ptr<IRewardedAd>& ad) {
    // Events of an ad that is no longer this slot's current one are ignored.
    IRewardedAd* key = ad.get();
    // After ReleaseAd() the slot is null or holds another ad, so events still queued for the old
    // one fail this test. The key is only compared, and it does not keep the ad alive.
    auto current = [this, key] { return _rewardedAd.get() == key; };
    FullScreenAdEvents events;
    events.Paid = OnMain<const AdValue&>([this, current](const AdValue& value) {
        if (!current())
            return;
        // This event alone decides the result; the amount paid is not looked at, so a value of 0
        // counts as watched too.
        _isWatched = true;
        Engine::Log::Info("Rewarded ad paid " + std::to_string(value.Value) + " " +
                          value.CurrencyCode + ".");
    });
    events.ImpressionRecorded = OnMain<>([current] {
        if (current())
            Engine::Log::Info("Rewarded ad recorded an impression.");
    });
    events.Clicked = OnMain<>([current] {
        if (current())
            Engine::Log::Info("Rewarded ad was clicked.");
    });
    events.FullScreenContentOpened = OnMain<>([current] {
        if (current())
            Engine::Log::Info("Rewarded ad full screen content opened.");
    });
    events.FullScreenContentClosed = OnMain<>([this, current] {
        if (!current())
            return;
        Engine::Log::Info("Rewarded ad full screen content closed.");
        // Must run before LoadRewardedAd(), which answers false to a callback still pending and
        // clears _isWatched. Once answered here, the callback is gone and that later Answer(false)
        // does nothing.
        Answer(_isWatched);
        ReleaseAd();
        LoadRewardedAd();
    });
    events.FullScreenContentFailed = OnMain<const AdError&>([this, current](const AdError& error) {
        if (!current())
            return;
        Engine::Log::Error("Rewarded ad failed to open full screen content with error : " +
                           error.Message);
        // False even if a Paid event came earlier, since the ad did not open.
        Answer(false);
        ReleaseAd();
        LoadRewardedAd();
    });
    ad->SetEventHandlers(std::move(events));
}

void RewardedAdContainer::ReleaseAd() {
    // A shown ad is spent; dropping it also silences its late events.
    if (!_rewardedAd)
        return;
    _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void RewardedAdContainer::Answer(bool watched) {
    // The callback is moved out and the member cleared before the call, so it is answered at most
    // once, and a Show() made from inside it does not find a showing still in progress.
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback)
        callback(watched);
}

void RewardedAdContainer::Show(ShowCallback inCallback) {
    if (!_isInited) {
        if (inCallback)
            inCallback(false);
        return;
    }
    if (_isAdsRemoved) {
        // With ads removed the caller gets the watched result at once, without an ad.
        if (inCallback)
            inCallback(true);
        return;
    }
    // A showing still in progress counts as not ready: its callback stays the one answered.
    if (!_rewardedAd || !_rewardedAd->CanShowAd() || _callback) {
        Engine::Log::Error("[ AdsManager ] Rewarded ad is not ready yet.");
        if (inCallback)
            inCallback(false);
        return;
    }
    // An empty callback is replaced by one that does nothing, because a non-empty _callback is
    // what blocks a second Show(). It is stored before ad->Show(), as the service may raise the
    // closing event inside that call.
    _callback = inCallback ? std::move(inCallback) : ShowCallback([](bool) {});
    auto ad = _rewardedAd;  // the service may answer inline and replace the slot's ad
    // The reward itself is ignored, as the result comes from the Paid event.
    ad->Show([](const Reward&) {});
    Engine::Log::Info("[ AdsManager ] Show Rewarded Video.");
}

}  // namespace TamselFramework::Ads
