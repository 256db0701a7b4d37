/*
 * Checks AdsManager as a whole: its single start, the answers it gives before the service is
 * ready, and the way service events reach the game. The headless SDK is completed or raised from
 * other threads, and the results sit in the engine's main thread queue until Loop::Tick runs them.
 * The SDK has to be set before a test calls Initialize, which SetUp takes care of. Answers collect
 * in _answers, while the SDK's unit lists count the load requests.
 */
#include "framework/ads/AdsManager.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/MainThreadQueue.h"
#include "framework/ads/HeadlessMobileAdsSdk.h"
#include "tests/framework/SettingsFolder.h"

namespace {

using namespace TamselFramework::Ads;

class AdsManagerTest : public testing::Test {
protected:
    void SetUp() override {
        _folder.WriteBuildSetting("DEV");
        _folder.Write("AdsUnitId", {{"Test_RewardedAd", {{"aos", "test-rewarded"}}},
                                    {"Test_InterstitialAd", {{"aos", "test-interstitial"}}},
                                    {"Test_BannerAd", {{"aos", ""}}}});
        AdsManager::SetSdk(_sdk);
        // The queue is shared by the whole process, so work left by another test would otherwise
        // run in this test's first Tick.
        Engine::MainThreadQueue::Main().Clear();
    }
    void TearDown() override {
        AdsManager::SetSdk(nullptr);
        Engine::MainThreadQueue::Main().Clear();
    }

    /// Initialised, the service's completion delivered from its own thread, the first ads loaded.
    AdsManager& Ready(bool isAdsRemoved) {
        auto& ads = *AdsManager::Instance();
        ads.Initialize(isAdsRemoved);
        std::thread service([&] { _sdk->CompleteInitialization(); });
        service.join();
        // Runs the completion that the service thread queued. After this the first loads have been
        // requested but not answered, so a test that needs an ad to show must still call
        // CompleteRewardedLoad and Tick again.
        _loop.Tick();
        return ads;
    }

    Engine::Loop _loop;
    FrameworkTest::SettingsFolder _folder;
    std::shared_ptr<HeadlessMobileAdsSdk> _sdk = std::make_shared<HeadlessMobileAdsSdk>(false);
    std::vector<bool> _answers;
    std::function<void(bool)> Record() {
        return [this](bool watched) { _answers.push_back(watched); };
    }
};

TEST_F(AdsManagerTest, TheComponentIsNamedAfterItsTypeAndKept) {
    auto& ads = *AdsManager::Instance();
    EXPECT_EQ(ads.gameObject()->Name(), "TamselFramework.Ads.AdsManager (Singleton)");
    EXPECT_TRUE(ads.gameObject()->IsKeptAcrossScenes());
    EXPECT_FALSE(ads.IsInitialized());
}

TEST_F(AdsManagerTest, InitialiseTwiceStartsTheServiceOnce) {
    auto& ads = *AdsManager::Instance();
    ads.Initialize(false);
    ads.Initialize(true);
    EXPECT_EQ(_sdk->InitializeCount(), 1);
    // The flag is already true before the service has completed. It tells that Initialize was
    // called, not that ads can be shown.
    EXPECT_TRUE(ads.IsInitialized());
    _sdk->CompleteInitialization();
    _loop.Tick();
    // The first call's argument decides: ads are not removed, so the rewarded ad loads.
    EXPECT_EQ(_sdk->RewardedLoadUnits(), std::vector<std::string>{"test-rewarded"});
}

TEST_F(AdsManagerTest, ShowsBeforeTheServiceIsReadyAnswerFalse) {
    auto& ads = *AdsManager::Instance();
    Engine::Log::Capture log;
    ads.ShowRewardedAd(Record());  // before Initialize
    ads.ShowInterstitialAd();
    ads.SetAdsRemoved(true);
    EXPECT_TRUE(log.Contains("[ AdsManager] SetAdsRemoved -> _isInitialized is false.",
                             Engine::LogLevel::Error));
    ads.Initialize(false);
    ads.ShowRewardedAd(Record());  // initialised, but the service has not answered
    // A null callback is accepted. It adds no answer, so the two entries below come from the two
    // recorded calls.
    ads.ShowRewardedAd(nullptr);
    EXPECT_EQ(_answers, (std::vector<bool>{false, false}));
    EXPECT_TRUE(_sdk->RewardedLoadUnits().empty());
}

TEST_F(AdsManagerTest, TheServiceCompletionIsHandledOnTheMainThreadOnly) {
    auto& ads = *AdsManager::Instance();
    ads.Initialize(false);
    std::thread service([&] { _sdk->CompleteInitialization(); });
    service.join();
    // The service thread has finished, yet no load was requested: the completion only queued work,
    // and the Tick below carries it out.
    EXPECT_TRUE(_sdk->RewardedLoadUnits().empty());
    _loop.Tick();
    EXPECT_EQ(_sdk->RewardedLoadUnits().size(), 1u);
    EXPECT_EQ(_sdk->InterstitialLoadUnits().size(), 1u);
}

TEST_F(AdsManagerTest, AdsRemovedAnswersTrueAndLoadsNothing) {
    auto& ads = Ready(true);
    ads.ShowRewardedAd(Record());
    ads.ShowInterstitialAd();
    ads.ShowBannerAd();
    EXPECT_EQ(_answers, std::vector<bool>{true});
    EXPECT_TRUE(_sdk->RewardedLoadUnits().empty());
    EXPECT_TRUE(_sdk->InterstitialLoadUnits().empty());
    EXPECT_TRUE(_sdk->Banners().empty());
}

TEST_F(AdsManagerTest, RewardThenCloseAnswersTrueCloseAloneFalseAndEachReloads) {
    auto& ads = Ready(false);
    for (bool paid : {true, false}) {
        std::shared_ptr<HeadlessRewardedAd> ad;
        // The join comes before ad is used, so the pointer written on the other thread is complete
        // and visible here.
        std::thread load([&] { ad = _sdk->CompleteRewardedLoad(); });
        load.join();
        _loop.Tick();
        ads.ShowRewardedAd(Record());
        std::thread service([&] {
            ad->RaiseOpened();
            if (paid)
                ad->RaisePaid({900, "KRW"});
            ad->RaiseClosed();
        });
        service.join();
        // In the paid round nothing has been answered yet, giving 0. In the second round the 1 is
        // the answer left from the first. Either way this round's own answer is still waiting for
        // the Tick.
        EXPECT_EQ(_answers.size(), paid ? 0u : 1u);
        _loop.Tick();
    }
    EXPECT_EQ(_answers, (std::vector<bool>{true, false}));
    // One load from the start and one after each of the two closes make three.
    EXPECT_EQ(_sdk->RewardedLoadUnits().size(), 3u);
}

TEST_F(AdsManagerTest, AnswersForADestroyedManagerAreDropped) {
    auto& ads = Ready(false);
    auto ad = _sdk->CompleteRewardedLoad();
    _loop.Tick();
    ads.ShowRewardedAd(Record());
    Engine::Destroy(ads.gameObject());
    // Lets the destruction take effect before the ad raises its events. The test's own pointer
    // keeps the ad alive, so it can still raise them.
    _loop.Tick();
    ad->RaisePaid({1, "USD"});
    ad->RaiseClosed();
    _loop.Tick();
    EXPECT_TRUE(_answers.empty());
    // The count is still the first load alone, so the close after destruction did not cause a
    // reload either.
    EXPECT_EQ(_sdk->RewardedLoadUnits().size(), 1u);
}

TEST_F(AdsManagerTest, AnEmptyBannerUnitDoesNothing) {
    auto& ads = Ready(false);
    ads.ShowBannerAd();
    EXPECT_TRUE(_sdk->Banners().empty());
}

}  // namespace
