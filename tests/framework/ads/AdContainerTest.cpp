/*
 * Drives the rewarded, interstitial and banner slots against a headless ads SDK and checks what
 * they load, what they answer and when they load again. A test plays the service by completing or
 * failing loads and raising ad events. The slots post their handling of these to a MainQueue, so
 * nothing takes effect until the test calls Drain. The usual order is therefore Initialize,
 * complete the load, Drain, Show, raise events, Drain. Answers collect in the fixture's _answers,
 * and the SDK's lists of requested units show how many loads were asked for.
 */
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "framework/ads/AdsUnitId.h"
#include "framework/ads/BannerAdContainer.h"
#include "framework/ads/HeadlessMobileAdsSdk.h"
#include "framework/ads/InterstitialAdContainer.h"
#include "framework/ads/RewardedAdContainer.h"
#include "tests/framework/SettingsFolder.h"

namespace {

using namespace TamselFramework::Ads;

// Stands for the main thread: service answers wait here until the test drains them.
class MainQueue {
public:
    // The returned function keeps a pointer to this queue, so the queue must outlive each slot
    // that holds it. It takes the lock because tests raise ad events from other threads.
    AdContainer::MainThreadPost Poster() {
        return [this](std::function<void()> f) {
            std::lock_guard lock(_mutex);
            _pending.push_back(std::move(f));
        };
    }
    int Drain() {
        // The pending work is swapped out under the lock and run after the lock is released. A
        // function that posts again while it runs would otherwise block on the same non-recursive
        // mutex. Work posted during the run waits for the next Drain and is not part of the
        // returned count.
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(_mutex);
            batch.swap(_pending);
        }
        for (auto& f : batch)
            f();
        return static_cast<int>(batch.size());
    }

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

class AdSlot : public testing::Test {
protected:
    void SetUp() override {
        // A DEV build takes the units whose keys start with Test_. The plain keys are written as
        // well, so that TheDeployLevelPicksTheUnits can switch to SERVICE without rewriting this
        // asset.
        _folder.WriteBuildSetting("DEV");
        _folder.Write(
            "AdsUnitId",
            {{"RewardedAd", {{"aos", "real-rewarded"}, {"ios", "real-rewarded-ios"}}},
             {"InterstitialAd", {{"aos", "real-interstitial"}}},
             {"BannerAd", {{"aos", "real-banner"}}},
             {"Test_RewardedAd", {{"aos", "test-rewarded"}, {"ios", "test-rewarded-ios"}}},
             {"Test_InterstitialAd", {{"aos", "test-interstitial"}}},
             {"Test_BannerAd", {{"aos", "test-banner"}}}});
    }

    /// A rewarded slot initialised with ads, its first ad loaded.
    std::shared_ptr<HeadlessRewardedAd> LoadedRewarded(RewardedAdContainer& slot) {
        // Initialize only requests the load. CompleteRewardedLoad answers it and hands back the
        // ad, but the slot does not hold that ad until Drain has run the posted work.
        slot.Initialize(false);
        auto ad = _sdk->CompleteRewardedLoad();
        _main.Drain();
        return ad;
    }

    FrameworkTest::SettingsFolder _folder;
    MainQueue _main;
    std::shared_ptr<HeadlessMobileAdsSdk> _sdk = std::make_shared<HeadlessMobileAdsSdk>(false);
    std::vector<bool> _answers;
    AdContainer::ShowCallback Record() {
        return [this](bool watched) { _answers.push_back(watched); };
    }
};

TEST_F(AdSlot, RewardedPaidThenClosedAnswersTrueClosedAloneFalseAndBothReload) {
    struct Case {
        bool paid;
        bool answer;
    };
    for (const auto& c : {Case{true, true}, Case{false, false}}) {
        _answers.clear();
        RewardedAdContainer slot(_sdk, _main.Poster());
        auto ad = LoadedRewarded(slot);
        ASSERT_TRUE(ad);
        // Each round asks for three loads: one from Initialize and one after each of its two
        // closes. The SDK is shared by both rounds, so this is 1 in the first and 4 in the second,
        // which is why the later check compares with loadsBefore + 1 and not with a fixed number.
        auto loadsBefore = _sdk->RewardedLoadUnits().size();
        slot.Show(Record());
        EXPECT_EQ(ad->ShowCount(), 1);
        if (c.paid)
            ad->RaisePaid({1500, "KRW"});
        ad->RaiseClosed();
        EXPECT_TRUE(_answers.empty()) << "answered before the main thread ran";
        _main.Drain();
        EXPECT_EQ(_answers, std::vector<bool>{c.answer});
        EXPECT_EQ(_sdk->RewardedLoadUnits().size(), loadsBefore + 1);
        // The next ad starts unpaid: closing it without a paid event answers false.
        auto next = _sdk->CompleteRewardedLoad();
        _main.Drain();
        slot.Show(Record());
        next->RaiseClosed();
        _main.Drain();
        EXPECT_EQ(_answers, (std::vector<bool>{c.answer, false}));
        // Answers the reload caused by the second close, so that this round leaves no load pending
        // in the shared SDK when the next round's slot makes its own.
        _sdk->CompleteRewardedLoad();
    }
}

TEST_F(AdSlot, RewardedEventsFromAServiceThreadAreAnsweredOnTheMainThread) {
    RewardedAdContainer slot(_sdk, _main.Poster());
    auto ad = LoadedRewarded(slot);
    std::thread::id answeredOn;
    slot.Show([&](bool watched) {
        EXPECT_TRUE(watched);
        answeredOn = std::this_thread::get_id();
    });
    std::thread service([&] {
        ad->RaiseOpened();
        ad->RaisePaid({10, "USD"});
        ad->RaiseClosed();
    });
    service.join();
    // The capture starts after the service thread has ended, so the lines found below must have
    // been written during Drain and not while the events were raised.
    Engine::Log::Capture log;
    // Opened, paid and closed post one function each, which makes three. The load's own work was
    // already drained in LoadedRewarded and does not count here.
    EXPECT_EQ(_main.Drain(), 3);
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_TRUE(log.Contains("Rewarded ad paid 10 USD."));
    EXPECT_TRUE(log.Contains("Rewarded ad full screen content closed."));
}

TEST_F(AdSlot, RewardedShowsThatCannotRunAnswerFalse) {
    // Not initialised; initialised but the load still pending; the ad says it cannot show.
    RewardedAdContainer slot(_sdk, _main.Poster());
    Engine::Log::Capture log;
    slot.Show(Record());
    slot.Initialize(false);
    slot.Show(Record());
    EXPECT_TRUE(
        log.Contains("[ AdsManager ] Rewarded ad is not ready yet.", Engine::LogLevel::Error));
    auto ad = _sdk->CompleteRewardedLoad();
    _main.Drain();
    ad->SetCanShow(false);
    // No Drain follows this Show, so the refusal must reach the callback before Show returns.
    slot.Show(Record());
    EXPECT_EQ(_answers, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(ad->ShowCount(), 0);
}

TEST_F(AdSlot, RewardedFailedOpenAnswersFalseAndReloads) {
    RewardedAdContainer slot(_sdk, _main.Poster());
    auto ad = LoadedRewarded(slot);
    slot.Show(Record());
    Engine::Log::Capture log;
    ad->RaiseFailedToOpen({"no fill"});
    _main.Drain();
    EXPECT_EQ(_answers, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("Rewarded ad failed to open full screen content with error : no fill",
                             Engine::LogLevel::Error));
    // One load came from Initialize and one from the failed open.
    EXPECT_EQ(_sdk->RewardedLoadUnits().size(), 2u);
    // Late events of the replaced ad change nothing.
    ad->RaiseClosed();
    _main.Drain();
    EXPECT_EQ(_answers.size(), 1u);
    EXPECT_EQ(_sdk->RewardedLoadUnits().size(), 2u);
}

// The tens digit tells which callback ran and the units digit what it was told. The second Show is
// refused at once, giving 20. The first is answered only when the close is drained, and as it was
// paid it gives 11. A slot that let the second call replace the first callback would lose the 11.
TEST_F(AdSlot, ASecondShowWhileOneRunsAnswersFalseAndKeepsTheFirst) {
    RewardedAdContainer slot(_sdk, _main.Poster());
    auto ad = LoadedRewarded(slot);
    std::vector<int> order;
    slot.Show([&](bool watched) { order.push_back(watched ? 11 : 10); });
    slot.Show([&](bool watched) { order.push_back(watched ? 21 : 20); });
    ad->RaisePaid({1, "USD"});
    ad->RaiseClosed();
    _main.Drain();
    EXPECT_EQ(order, (std::vector<int>{20, 11}));
}

TEST_F(AdSlot, AFailedLoadIsLoggedAndNotRetried) {
    RewardedAdContainer slot(_sdk, _main.Poster());
    Engine::Log::Capture log;
    slot.Initialize(false);
    _sdk->FailRewardedLoad({"network down"});
    _main.Drain();
    EXPECT_TRUE(log.Contains("Rewarded ad failed to load an ad with error : network down",
                             Engine::LogLevel::Error));
    // Nothing is pending and, as checked below, one unit was requested in all, so neither the
    // failure nor the later Show starts another load.
    EXPECT_EQ(_sdk->PendingRewardedLoads(), 0);
    slot.Show(Record());
    EXPECT_EQ(_answers, std::vector<bool>{false});
    EXPECT_EQ(_sdk->RewardedLoadUnits().size(), 1u);
}

TEST_F(AdSlot, AdsRemovedLoadsNothingAndRewardedCountsAsWatched) {
    RewardedAdContainer rewarded(_sdk, _main.Poster());
    InterstitialAdContainer interstitial(_sdk, _main.Poster());
    BannerAdContainer banner(_sdk, _main.Poster());
    rewarded.Initialize(true);
    interstitial.Initialize(true);
    banner.Initialize(true);
    rewarded.Show(Record());
    interstitial.Show(Record());
    banner.Show(Record());
    // Three Shows give two answers, so with ads removed not each kind of slot reports to its
    // callback.
    EXPECT_EQ(_answers, (std::vector<bool>{true, true}));
    EXPECT_TRUE(_sdk->RewardedLoadUnits().empty());
    EXPECT_TRUE(_sdk->InterstitialLoadUnits().empty());
    EXPECT_TRUE(_sdk->Banners().empty());
}

TEST_F(AdSlot, TheDeployLevelPicksTheUnits) {
    struct Case {
        const char* deploy;
        const char* rewarded;
        const char* interstitial;
        const char* banner;
    };
    const Case cases[] = {
        {"DEV", "test-rewarded", "test-interstitial", "test-banner"},
        {"STAGE", "test-rewarded", "test-interstitial", "test-banner"},
        {"SERVICE", "real-rewarded", "real-interstitial", "real-banner"},
    };
    for (const auto& c : cases) {
        // The build setting stays loaded once read. Without the unload, the slots would go on
        // using the deploy level of the case before.
        TamselFramework::BuildSetting::BuildSetting::Unload();
        _folder.WriteBuildSetting(c.deploy);
        // A new SDK for each case keeps its lists down to this case's requests, so they can be
        // compared whole.
        auto sdk = std::make_shared<HeadlessMobileAdsSdk>(false);
        RewardedAdContainer rewarded(sdk, _main.Poster());
        InterstitialAdContainer interstitial(sdk, _main.Poster());
        BannerAdContainer banner(sdk, _main.Poster());
        rewarded.Initialize(false);
        interstitial.Initialize(false);
        banner.Initialize(false);
        EXPECT_EQ(sdk->RewardedLoadUnits(), std::vector<std::string>{c.rewarded}) << c.deploy;
        EXPECT_EQ(sdk->InterstitialLoadUnits(), std::vector<std::string>{c.interstitial})
            << c.deploy;
        // Stops the test if there is no banner, because the next check indexes the first one.
        ASSERT_EQ(sdk->Banners().size(), 1u);
        EXPECT_EQ(sdk->Banners()[0]->UnitId(), c.banner) << c.deploy;
    }
}

TEST_F(AdSlot, AMissingUnitAssetLeavesEverySlotUninitialised) {
    std::filesystem::remove(_folder.Path() / "AdsUnitId.json");
    // Drops any copy already loaded, so that the slots have to look for the file that was just
    // removed.
    AdsUnitId::Unload();
    Engine::Log::Capture log;
    RewardedAdContainer rewarded(_sdk, _main.Poster());
    BannerAdContainer banner(_sdk, _main.Poster());
    rewarded.Initialize(false);
    banner.Initialize(false);
    EXPECT_FALSE(rewarded.IsInited());
    EXPECT_FALSE(banner.IsInited());
    banner.Show(nullptr);
    rewarded.Show(Record());
    EXPECT_EQ(_answers, std::vector<bool>{false});
    EXPECT_TRUE(_sdk->Banners().empty());
    EXPECT_TRUE(_sdk->RewardedLoadUnits().empty());
    // Two slots tried to initialise, yet there is one report: the failed load is remembered, not
    // repeated for each reader.
    EXPECT_EQ(log.Count("\"AdsUnitId\" could not be loaded"), 1);
}

TEST_F(AdSlot, InterstitialShowsAndReloadsAfterCloseOrFailedOpen) {
    InterstitialAdContainer slot(_sdk, _main.Poster());
    Engine::Log::Capture log;
    slot.Show(nullptr);  // not initialised: nothing
    slot.Initialize(false);
    slot.Show(nullptr);  // load pending: not ready
    EXPECT_TRUE(log.Contains("Interstitial ad is not ready yet.", Engine::LogLevel::Error));
    auto ad = _sdk->CompleteInterstitialLoad();
    _main.Drain();
    slot.Show(nullptr);
    EXPECT_EQ(ad->ShowCount(), 1);
    EXPECT_TRUE(log.Contains("Showing interstitial ad."));
    ad->RaiseClosed();
    _main.Drain();
    EXPECT_TRUE(log.Contains("[ AdsManager ] Interstitial Ad full screen content closed."));
    auto next = _sdk->CompleteInterstitialLoad();
    _main.Drain();
    // This ad was never shown. The slot acts on the failure event itself and reloads, which makes
    // three loads: from Initialize, after the close and after this failure.
    next->RaiseFailedToOpen({"busy"});
    _main.Drain();
    EXPECT_TRUE(log.Contains(
        "[ AdsManager ] Interstitial ad failed to open full screen content with error : busy",
        Engine::LogLevel::Error));
    EXPECT_EQ(_sdk->InterstitialLoadUnits().size(), 3u);
}

TEST_F(AdSlot, BannerIsMadeAtFullWidthAtTheBottomAndEachShowRequestsAnAd) {
    // The third argument supplies the screen's orientation and width. Fixed values let the test
    // ask the SDK for the matching size and compare it with the view's.
    BannerAdContainer slot(_sdk, _main.Poster(), [] {
        return std::pair{ScreenOrientation::Landscape, 1920};
    });
    slot.Show(nullptr);
    slot.Initialize(false);
    ASSERT_EQ(_sdk->Banners().size(), 1u);
    auto view = _sdk->Banners()[0];
    EXPECT_EQ(view->Size(), _sdk->AnchoredAdaptiveBannerSize(ScreenOrientation::Landscape, 1920));
    EXPECT_EQ(view->Position(), AdPosition::Bottom);
    // Initialize makes the view but requests no ad for it. Each later Show requests one, so two
    // Shows bring the count to 2.
    EXPECT_EQ(view->LoadCount(), 0);
    slot.Show(nullptr);
    slot.Show(nullptr);
    EXPECT_EQ(view->LoadCount(), 2);
    // The view already exists here, so the removed flag has to be checked on each Show and not
    // just when the banner is made.
    slot.SetAdsRemoved(true);
    slot.Show(nullptr);
    EXPECT_EQ(view->LoadCount(), 2);
}

}  // namespace
