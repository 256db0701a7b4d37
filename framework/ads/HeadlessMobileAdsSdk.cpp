/*
 * Imitates an ads service inside the process, keeping counts and lists of the calls it gets. Each
 * load or initialisation is either answered inline or queued until a Complete or Fail call answers
 * it, and the ads it hands out either play their own events on Show() or wait for Raise calls.
 * State is guarded by a mutex in each object, and callbacks run after that mutex is released, so a
 * callback may call straight back into the same ad or service.
 */
#include "framework/ads/HeadlessMobileAdsSdk.h"

#include <algorithm>

namespace TamselFramework::Ads {

// -- full-screen ads ---------------------------------------------------------------------------

void HeadlessFullScreenAd::RaisePaid(const AdValue& value) {
    // Handlers() returns a copy made under the lock, and the handler runs with the lock free. It
    // can therefore call Destroy() or SetEventHandlers() on this same ad, which would deadlock on
    // the non-recursive mutex otherwise. An unset handler is skipped.
    if (auto handler = Handlers().Paid)
        handler(value);
}
void HeadlessFullScreenAd::RaiseImpressionRecorded() {
    if (auto handler = Handlers().ImpressionRecorded)
        handler();
}
void HeadlessFullScreenAd::RaiseClicked() {
    if (auto handler = Handlers().Clicked)
        handler();
}
void HeadlessFullScreenAd::RaiseOpened() {
    if (auto handler = Handlers().FullScreenContentOpened)
        handler();
}
void HeadlessFullScreenAd::RaiseClosed() {
    if (auto handler = Handlers().FullScreenContentClosed)
        handler();
}
void HeadlessFullScreenAd::RaiseFailedToOpen(const AdError& error) {
    if (auto handler = Handlers().FullScreenContentFailed)
        handler(error);
}

void HeadlessFullScreenAd::SetCanShow(bool canShow) {
    std::lock_guard lock(_mutex);
    _canShow = canShow;
}
int HeadlessFullScreenAd::ShowCount() const {
    std::lock_guard lock(_mutex);
    return _showCount;
}
bool HeadlessFullScreenAd::IsDestroyed() const {
    std::lock_guard lock(_mutex);
    return _destroyed;
}
bool HeadlessFullScreenAd::CanShow() const {
    std::lock_guard lock(_mutex);
    // Destroying wins over SetCanShow(true): a destroyed ad never becomes showable again.
    return _canShow && !_destroyed;
}
void HeadlessFullScreenAd::SetHandlers(FullScreenAdEvents events) {
    std::lock_guard lock(_mutex);
    // Replaces the whole set, so an event left empty in the new one is no longer delivered. A
    // Raise call that has already copied the old handlers still runs the old one.
    _events = std::move(events);
}
void HeadlessFullScreenAd::MarkShown() {
    std::lock_guard lock(_mutex);
    ++_showCount;
}
void HeadlessFullScreenAd::MarkDestroyed() {
    std::lock_guard lock(_mutex);
    _destroyed = true;
}
FullScreenAdEvents HeadlessFullScreenAd::Handlers() const {
    std::lock_guard lock(_mutex);
    return _events;
}

void HeadlessRewardedAd::Show(std::function<void(const Reward&)> onReward) {
    // Counted in both modes; a scripted ad stops after this and leaves its events to the Raise
    // calls.
    MarkShown();
    if (!AutoPlay())
        return;
    RaiseOpened();
    RaiseImpressionRecorded();
    // Must come before RaiseClosed(): RewardedAdContainer marks the ad as watched on Paid and
    // reads that mark on Closed, so the reverse order would report an unwatched ad. The amount of
    // 0 does not matter there, as the event alone sets the mark.
    RaisePaid(AdValue{0, "USD"});
    if (onReward)
        onReward(Reward{"reward", 1});
    RaiseClosed();
}

void HeadlessInterstitialAd::Show() {
    MarkShown();
    if (!AutoPlay())
        return;
    // Plays no Paid event, unlike the rewarded ad; Closed comes last because it makes the
    // container release this ad and load the next.
    RaiseOpened();
    RaiseImpressionRecorded();
    RaiseClosed();
}

// -- banner ------------------------------------------------------------------------------------

void HeadlessBannerView::LoadAd(const AdRequest&) {
    std::lock_guard lock(_mutex);
    ++_loadCount;
}
void HeadlessBannerView::Destroy() {
    std::lock_guard lock(_mutex);
    _destroyed = true;
}
int HeadlessBannerView::LoadCount() const {
    std::lock_guard lock(_mutex);
    return _loadCount;
}
bool HeadlessBannerView::IsDestroyed() const {
    std::lock_guard lock(_mutex);
    return _destroyed;
}

// -- service -----------------------------------------------------------------------------------

void HeadlessMobileAdsSdk::Initialize(std::function<void()> onComplete) {
    {
        std::lock_guard lock(_mutex);
        ++_initializeCount;
        if (!_autoRespond) {
            // Holds a single callback: a second Initialize() before CompleteInitialization()
            // replaces the first one, which is then never called.
            _pendingInitialization = std::move(onComplete);
            return;
        }
    }
    // Reached only with autoRespond, after the inner block has released the lock, so onComplete
    // may start loads on this service at once.
    if (onComplete)
        onComplete();
}

void HeadlessMobileAdsSdk::LoadRewardedAd(const std::string& unitId, const AdRequest&,
                                          RewardedLoaded onLoaded) {
    {
        std::lock_guard lock(_mutex);
        // Recorded before the mode is checked, so RewardedLoadUnits() lists answered and pending
        // loads alike, in call order.
        _rewardedLoads.push_back(unitId);
        if (!_autoRespond) {
            // Queued even when onLoaded is empty, which keeps one Complete or Fail call matched to
            // each load.
            _pendingRewarded.push_back({unitId, std::move(onLoaded)});
            return;
        }
    }
    // The ad is created with autoPlay set, so it also plays its events by itself when shown. The
    // callback runs before this method returns, so callers must have their own state ready before
    // they ask for a load.
    if (onLoaded)
        onLoaded(std::make_shared<HeadlessRewardedAd>(unitId, true), std::nullopt);
}

void HeadlessMobileAdsSdk::LoadInterstitialAd(const std::string& unitId, const AdRequest&,
                                              InterstitialLoaded onLoaded) {
    {
        std::lock_guard lock(_mutex);
        _interstitialLoads.push_back(unitId);
        if (!_autoRespond) {
            // Interstitial loads have a queue of their own, so answering one never uses up a
            // pending rewarded load.
            _pendingInterstitial.push_back({unitId, std::move(onLoaded)});
            return;
        }
    }
    if (onLoaded)
        onLoaded(std::make_shared<HeadlessInterstitialAd>(unitId, true), std::nullopt);
}

// Integer division drops the remainder: a width of 400 gives 66 in portrait, while in landscape it
// gives 40, which is raised to 50. The width is returned unchanged.
AdSize HeadlessMobileAdsSdk::AnchoredAdaptiveBannerSize(ScreenOrientation orientation, int width) {
    // A plausible anchored height: taller in portrait, never below the standard 50.
    int height = orientation == ScreenOrientation::Portrait ? width / 6 : width / 10;
    return AdSize{width, std::max(50, height)};
}

std::shared_ptr<IBannerView> HeadlessMobileAdsSdk::CreateBannerView(const std::string& unitId,
                                                                    AdSize size,
                                                                    AdPosition position) {
    auto banner = std::make_shared<HeadlessBannerView>(unitId, size, position);
    std::lock_guard lock(_mutex);
    // The list shares ownership, so a test can still read the load count and destroyed flag after
    // the caller has dropped its view.
    _banners.push_back(banner);
    return banner;
}

bool HeadlessMobileAdsSdk::CompleteInitialization() {
    std::function<void()> onComplete;
    {
        std::lock_guard lock(_mutex);
        onComplete = std::move(_pendingInitialization);
        // A moved-from std::function has an unspecified value, so it is cleared explicitly; a
        // second call then reliably finds nothing pending.
        _pendingInitialization = nullptr;
    }
    // An Initialize() that was given an empty callback also ends up here and reports false.
    if (!onComplete)
        return false;
    onComplete();
    return true;
}

std::shared_ptr<HeadlessRewardedAd> HeadlessMobileAdsSdk::CompleteRewardedLoad() {
    PendingRewarded pending;
    {
        std::lock_guard lock(_mutex);
        if (_pendingRewarded.empty())
            return nullptr;
        // Taken off the queue before the callback runs, so a callback that loads again adds a new
        // entry at the back and cannot be handed this one twice.
        pending = std::move(_pendingRewarded.front());
        _pendingRewarded.pop_front();
    }
    // Created without autoPlay: Show() only counts, and the test drives the ad through the Raise
    // calls on the returned pointer.
    auto ad = std::make_shared<HeadlessRewardedAd>(pending.unitId, false);
    if (pending.onLoaded)
        pending.onLoaded(ad, std::nullopt);
    return ad;
}

bool HeadlessMobileAdsSdk::FailRewardedLoad(const AdError& error) {
    PendingRewarded pending;
    {
        std::lock_guard lock(_mutex);
        if (_pendingRewarded.empty())
            return false;
        pending = std::move(_pendingRewarded.front());
        _pendingRewarded.pop_front();
    }
    // A failure is a null ad together with an error, the reverse of a success, which passes an ad
    // and nullopt.
    if (pending.onLoaded)
        pending.onLoaded(nullptr, error);
    return true;
}

std::shared_ptr<HeadlessInterstitialAd> HeadlessMobileAdsSdk::CompleteInterstitialLoad() {
    PendingInterstitial pending;
    {
        std::lock_guard lock(_mutex);
        if (_pendingInterstitial.empty())
            return nullptr;
        // Oldest first, as with rewarded loads: after loads A and B, the first call answers A and
        // the second B.
        pending = std::move(_pendingInterstitial.front());
        _pendingInterstitial.pop_front();
    }
    auto ad = std::make_shared<HeadlessInterstitialAd>(pending.unitId, false);
    if (pending.onLoaded)
        pending.onLoaded(ad, std::nullopt);
    return ad;
}

bool HeadlessMobileAdsSdk::FailInterstitialLoad(const AdError& error) {
    PendingInterstitial pending;
    {
        std::lock_guard lock(_mutex);
        if (_pendingInterstitial.empty())
            return false;
        pending = std::move(_pendingInterstitial.front());
        _pendingInterstitial.pop_front();
    }
    // Runs unlocked, so the receiver may request another load from inside its error handling.
    if (pending.onLoaded)
        pending.onLoaded(nullptr, error);
    return true;
}

int HeadlessMobileAdsSdk::InitializeCount() const {
    std::lock_guard lock(_mutex);
    return _initializeCount;
}
std::vector<std::string> HeadlessMobileAdsSdk::RewardedLoadUnits() const {
    std::lock_guard lock(_mutex);
    // Returns a snapshot; loads made afterwards do not appear in it.
    return _rewardedLoads;
}
std::vector<std::string> HeadlessMobileAdsSdk::InterstitialLoadUnits() const {
    std::lock_guard lock(_mutex);
    return _interstitialLoads;
}
std::vector<std::shared_ptr<HeadlessBannerView>> HeadlessMobileAdsSdk::Banners() const {
    std::lock_guard lock(_mutex);
    // The vector is a copy but the views are shared, so their counts stay live.
    return _banners;
}
int HeadlessMobileAdsSdk::PendingRewardedLoads() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_pendingRewarded.size());
}
int HeadlessMobileAdsSdk::PendingInterstitialLoads() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_pendingInterstitial.size());
}

}  // namespace TamselFramework::Ads
