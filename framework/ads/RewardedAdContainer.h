// The rewarded ad slot. The player has watched the ad when the service reported a paid event for
// it before it closed. Every show answers its callback exactly once: true when watched (or ads
// are removed), false when closed unpaid, failed to open, or the ad could not be shown at all.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ads/AdContainer.h"

namespace TamselFramework::Ads {

class RewardedAdContainer final : public AdContainer {
public:
    using AdContainer::AdContainer;

    void Show(ShowCallback inCallback) override;

    /// The Android unit of the build's rewarded ad.
    std::string UnitId() const override;
    bool HasAd() const { return _rewardedAd != nullptr; }

private:
    void LoadAd() override { LoadRewardedAd(); }
    void LoadRewardedAd();
    void RegisterEventHandlers(const std::shared_ptr<IRewardedAd>& ad);
    void Answer(bool watched);
    void ReleaseAd() override;

    std::shared_ptr<IRewardedAd> _rewardedAd;
    bool _isWatched = false;
    ShowCallback _callback;
    uint64_t _loadSerial = 0;
};

}  // namespace TamselFramework::Ads
