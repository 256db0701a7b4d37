/*
 * Owns three ad slots and forwards show requests to them once Initialize has created them. The
 * service is a process-wide choice behind a mutex, picked up when Initialize runs. Service answers
 * travel through the main-thread queue with a shared liveness flag, which outlives the component
 * and so can be read after it is gone.
 */
#include "framework/ads/AdsManager.h"

#include <mutex>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "framework/ads/HeadlessMobileAdsSdk.h"

namespace TamselFramework::Ads {
namespace {

std::mutex g_sdkMutex;
std::shared_ptr<IMobileAdsSdk> g_sdk;

std::shared_ptr<IMobileAdsSdk> CurrentSdk() {
    std::lock_guard lock(g_sdkMutex);
    // Created on first use, and again after SetSdk has stored null.
    if (!g_sdk)
        g_sdk = std::make_shared<HeadlessMobileAdsSdk>();
    return g_sdk;
}

}  // namespace

AdsManager::AdsManager() : _alive(std::make_shared<std::atomic<bool>>(true)) {}

AdsManager::~AdsManager() {
    _alive->store(false);
}

void AdsManager::SetSdk(std::shared_ptr<IMobileAdsSdk> sdk) {
    std::lock_guard lock(g_sdkMutex);
    g_sdk = std::move(sdk);
}

void AdsManager::OnDestroy() {
    // Work still queued is dropped from here on, even if the object itself is freed later.
    _alive->store(false);
}

AdContainer::MainThreadPost AdsManager::MakePost() const {
    // Copied onto the service's threads: it holds only the queue and a shared liveness flag.
    return [alive = _alive](std::function<void()> work) {
        // A refused post is logged by the queue.
        (void)Engine::MainThreadQueue::Main().Post(std::move(work),
                                                   [alive] { return alive->load(); });
    };
}

void AdsManager::Initialize(bool isAdsRemoved) {
    if (_isInitialized)
        return;
    _sdk = CurrentSdk();
    auto post = MakePost();
    _rewardedAd = std::make_unique<RewardedAdContainer>(_sdk, post);
    _interstitialAd = std::make_unique<InterstitialAdContainer>(_sdk, post);
    _bannerAd = std::make_unique<BannerAdContainer>(_sdk, post);
    // Marked at once: until the service answers, the slots are not ready and say so.
    _isInitialized = true;
    // The slots exist before this call, so even an answer given during it finds them. The outer
    // callback may run on a service thread, so it only posts and leaves the slots to the inner
    // one.
    _sdk->Initialize([this, post, isAdsRemoved] {
        post([this, isAdsRemoved] {
            _rewardedAd->Initialize(isAdsRemoved);
            _interstitialAd->Initialize(isAdsRemoved);
            _bannerAd->Initialize(isAdsRemoved);
        });
    });
}

void AdsManager::ShowRewardedAd(std::function<void(bool)> inCallback) {
    if (!_isInitialized) {
        Engine::Log::Error("[ AdsManager ] ShowRewardedAd -> _isInitialized is false.");
        // The caller gets an answer on this path too, so a flow waiting for the reward result can
        // continue.
        if (inCallback)
            inCallback(false);
        return;
    }
    _rewardedAd->Show(std::move(inCallback));
}

void AdsManager::ShowInterstitialAd() {
    if (!_isInitialized) {
        Engine::Log::Error("[ AdsManager ] ShowInterstitialAd -> _isInitialized is false.");
        return;
    }
    _interstitialAd->Show(nullptr);
}

void AdsManager::ShowBannerAd() {
    if (!_isInitialized) {
        Engine::Log::Error("[ AdsManager ] ShowBannerAd -> _isInitialized is false.");
        return;
    }
    _bannerAd->Show(nullptr);
}

void AdsManager::SetAdsRemoved(bool value) {
    if (!_isInitialized) {
        Engine::Log::Error("[ AdsManager] SetAdsRemoved -> _isInitialized is false.");
        return;
    }
    _rewardedAd->SetAdsRemoved(value);
    _interstitialAd->SetAdsRemoved(value);
    _bannerAd->SetAdsRemoved(value);
}

}  // namespace TamselFramework::Ads
