// The ads service with no network: what the ads manager runs on here. It records every call.
// With `autoRespond` (the default) it answers at once: initialisation completes, loads succeed,
// and a shown rewarded ad opens, pays and closes. Without it, tests script every answer, from
// any thread, through the Complete*/Fail*/Raise* calls.
#pragma once
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/ads/IMobileAdsSdk.h"

namespace TamselFramework::Ads {

/// Shared by the headless rewarded and interstitial ads.
class HeadlessFullScreenAd {
public:
    HeadlessFullScreenAd(std::string unitId, bool autoPlay)
        : _unitId(std::move(unitId)), _autoPlay(autoPlay) {}

    void RaisePaid(const AdValue& value);
    void RaiseImpressionRecorded();
    void RaiseClicked();
    void RaiseOpened();
    void RaiseClosed();
    void RaiseFailedToOpen(const AdError& error);

    void SetCanShow(bool canShow);
    int ShowCount() const;
    bool IsDestroyed() const;
    const std::string& UnitId() const { return _unitId; }

protected:
    bool CanShow() const;
    void SetHandlers(FullScreenAdEvents events);
    void MarkShown();
    void MarkDestroyed();
    FullScreenAdEvents Handlers() const;
    bool AutoPlay() const { return _autoPlay; }

private:
    mutable std::mutex _mutex;
    std::string _unitId;
    bool _autoPlay;
    bool _canShow = true;
    bool _destroyed = false;
    int _showCount = 0;
    FullScreenAdEvents _events;
};

class HeadlessRewardedAd final : public IRewardedAd, public HeadlessFullScreenAd {
public:
    using HeadlessFullScreenAd::HeadlessFullScreenAd;
    bool CanShowAd() const override { return CanShow(); }
    void Destroy() override { MarkDestroyed(); }
    std::string GetResponseInfo() const override { return "headless rewarded response"; }
    void SetEventHandlers(FullScreenAdEvents events) override { SetHandlers(std::move(events)); }
    void Show(std::function<void(const Reward&)> onReward) override;
};

class HeadlessInterstitialAd final : public IInterstitialAd, public HeadlessFullScreenAd {
public:
    using HeadlessFullScreenAd::HeadlessFullScreenAd;
    bool CanShowAd() const override { return CanShow(); }
    void Destroy() override { MarkDestroyed(); }
    std::string GetResponseInfo() const override { return "headless interstitial response"; }
    void SetEventHandlers(FullScreenAdEvents events) override { SetHandlers(std::move(events)); }
    void Show() override;
};

class HeadlessBannerView final : public IBannerView {
public:
    HeadlessBannerView(std::string unitId, AdSize size, AdPosition position)
        : _unitId(std::move(unitId)), _size(size), _position(position) {}

    void LoadAd(const AdRequest&) override;
    void Destroy() override;

    int LoadCount() const;
    bool IsDestroyed() const;
    const std::string& UnitId() const { return _unitId; }
    AdSize Size() const { return _size; }
    AdPosition Position() const { return _position; }

private:
    mutable std::mutex _mutex;
    std::string _unitId;
    AdSize _size;
    AdPosition _position;
    int _loadCount = 0;
    bool _destroyed = false;
};

class HeadlessMobileAdsSdk final : public IMobileAdsSdk {
public:
    explicit HeadlessMobileAdsSdk(bool autoRespond = true) : _autoRespond(autoRespond) {}

    void Initialize(std::function<void()> onComplete) override;
    void LoadRewardedAd(const std::string& unitId, const AdRequest& request,
                        RewardedLoaded onLoaded) override;
    void LoadInterstitialAd(const std::string& unitId, const AdRequest& request,
                            InterstitialLoaded onLoaded) override;
    AdSize AnchoredAdaptiveBannerSize(ScreenOrientation orientation, int width) override;
    std::shared_ptr<IBannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                  AdPosition position) override;

    // Scripting, for a service created without autoRespond. Callable from any thread.
    /// Completes a pending initialisation; false when none is pending.
    bool CompleteInitialization();
    /// Answers the oldest pending rewarded load with a new ad, or null when none is pending.
    std::shared_ptr<HeadlessRewardedAd> CompleteRewardedLoad();
    /// Answers the oldest pending rewarded load with `error`; false when none is pending.
    bool FailRewardedLoad(const AdError& error);
    std::shared_ptr<HeadlessInterstitialAd> CompleteInterstitialLoad();
    bool FailInterstitialLoad(const AdError& error);

    // What was asked of the service.
    int InitializeCount() const;
    std::vector<std::string> RewardedLoadUnits() const;
    std::vector<std::string> InterstitialLoadUnits() const;
    std::vector<std::shared_ptr<HeadlessBannerView>> Banners() const;
    int PendingRewardedLoads() const;
    int PendingInterstitialLoads() const;

private:
    struct PendingRewarded {
        std::string unitId;
        RewardedLoaded onLoaded;
    };
    struct PendingInterstitial {
        std::string unitId;
        InterstitialLoaded onLoaded;
    };

    bool _autoRespond;
    mutable std::mutex _mutex;
    int _initializeCount = 0;
    std::function<void()> _pendingInitialization;
    std::vector<std::string> _rewardedLoads;
    std::vector<std::string> _interstitialLoads;
    std::deque<PendingRewarded> _pendingRewarded;
    std::deque<PendingInterstitial> _pendingInterstitial;
    std::vector<std::shared_ptr<HeadlessBannerView>> _banners;
};

}  // namespace TamselFramework::Ads
