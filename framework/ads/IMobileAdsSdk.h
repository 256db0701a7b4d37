// The mobile ads service, seen through the calls the ads manager makes. Every callback may
// arrive on any thread (the service's own), so receivers hand their work to the main thread.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace TamselFramework::Ads {

struct AdRequest {};

struct AdError {
    std::string Message;
};

/// A paid event's value, in micro-units of `CurrencyCode`.
struct AdValue {
    int64_t Value = 0;
    std::string CurrencyCode;
};

struct Reward {
    std::string Type;
    double Amount = 0;
};

enum class ScreenOrientation { Portrait = 0, Landscape = 1 };
enum class AdPosition { Top = 0, Bottom = 1 };

/// A banner size in density-independent pixels.
struct AdSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const AdSize&) const = default;
};

/// What a full-screen ad reports while it is loaded and shown.
struct FullScreenAdEvents {
    std::function<void(const AdValue&)> Paid;
    std::function<void()> ImpressionRecorded;
    std::function<void()> Clicked;
    std::function<void()> FullScreenContentOpened;
    std::function<void()> FullScreenContentClosed;
    std::function<void(const AdError&)> FullScreenContentFailed;
};

class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;
    virtual bool CanShowAd() const = 0;
    virtual void Destroy() = 0;
    virtual std::string GetResponseInfo() const = 0;
    /// Replaces the event receivers; events raised later go to these.
    virtual void SetEventHandlers(FullScreenAdEvents events) = 0;
};

class IRewardedAd : public IFullScreenAd {
public:
    virtual void Show(std::function<void(const Reward&)> onReward) = 0;
};

class IInterstitialAd : public IFullScreenAd {
public:
    virtual void Show() = 0;
};

class IBannerView {
public:
    virtual ~IBannerView() = default;
    /// Requests an ad; the view shows it when it arrives.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Destroy() = 0;
};

class IMobileAdsSdk {
public:
    using RewardedLoaded =
        std::function<void(std::shared_ptr<IRewardedAd> ad, std::optional<AdError> error)>;
    using InterstitialLoaded =
        std::function<void(std::shared_ptr<IInterstitialAd> ad, std::optional<AdError> error)>;

    virtual ~IMobileAdsSdk() = default;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void LoadRewardedAd(const std::string& unitId, const AdRequest& request,
                                RewardedLoaded onLoaded) = 0;
    virtual void LoadInterstitialAd(const std::string& unitId, const AdRequest& request,
                                    InterstitialLoaded onLoaded) = 0;
    /// The anchored adaptive banner size for `orientation` at `width`.
    virtual AdSize AnchoredAdaptiveBannerSize(ScreenOrientation orientation, int width) = 0;
    virtual std::shared_ptr<IBannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                          AdPosition position) = 0;
};

}  // namespace TamselFramework::Ads
