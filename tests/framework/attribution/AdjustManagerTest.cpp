/*
 * Checks that AdjustManager turns a fixed set of event names into tokens and sends one tracked
 * event for each known name. The tokens come from a map given to the constructor or, without one,
 * from the AdjustEventTokens settings asset, and entries that fail the check are left out with a
 * log line that never shows the value. Initialize subscribes the manager to the ads manager's
 * ImpressionAction, so raising that action sends the ad impression event. AirBridgeManager is held
 * to the same rule of a single subscription, but tracks a category instead of a token.
 */
#include "framework/attribution/AdjustManager.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "framework/ads/AdsManager.h"
#include "framework/attribution/AirBridgeManager.h"
#include "tests/framework/SettingsFolder.h"

namespace {

using TamselFramework::Attribution::AdjustManager;
using TamselFramework::Attribution::HeadlessAdjustSdk;

std::map<std::string, std::string> ShippedTokens() {
    auto loaded = Engine::Settings::LoadFile<TamselFramework::Attribution::AdjustEventTokens>(
        FrameworkTest::ShippedSettings() / "AdjustEventTokens.json");
    // The check records a failure without leaving the function, since the ASSERT forms cannot be
    // used where a value is returned. If the load fails the map is empty, and a caller's tokens.at
    // then throws.
    EXPECT_TRUE(loaded) << loaded.Error();
    return loaded ? loaded->tokens : std::map<std::string, std::string>{};
}

TEST(AdjustManager, TheTableHoldsExactlyTheNinetySevenNamesWithDistinctTokens) {
    const auto& names = AdjustManager::EventNames();
    // Three stages of 15 waves, each with an enter and a lose event, give 90 names. Four tutorial
    // clears, signin, signup and ad_impression bring that to 97.
    ASSERT_EQ(names.size(), 97u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 97u);
    for (const char* name :
         {"1stage_1wave_enter", "3stage_15wave_enter", "1stage_1wave_lose", "3stage_15wave_lose",
          "tutorial_1_clear", "tutorial_4_clear", "signin", "signup", "ad_impression"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }

    Engine::Log::Capture log;
    auto tokens = ShippedTokens();
    AdjustManager manager(tokens);
    EXPECT_EQ(manager.EventCount(), 97u);
    // The message after the arrows is evaluated only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    std::set<std::string> distinct;
    for (const auto& name : names) {
        const std::string& token = tokens.at(name);
        EXPECT_TRUE(AdjustManager::IsValidToken(token)) << name;
        distinct.insert(token);
    }
    // A set keeps one copy of equal tokens, so 97 entries mean that no two names share one. A
    // shared token would merge two events in the service's counts.
    EXPECT_EQ(distinct.size(), 97u);
}

TEST(AdjustManager, AKnownNameTracksOneEventWithItsToken) {
    auto tokens = ShippedTokens();
    AdjustManager manager(tokens);
    auto sdk = std::make_shared<HeadlessAdjustSdk>();
    manager.SetSdk(sdk);
    // Whatever the method's name suggests, it sends the event whose name it is given, not just ad
    // impressions.
    manager.ReRequestAdsImpressionEvent("2stage_7wave_lose");
    manager.ReRequestAdsImpressionEvent("tutorial_4_clear");
    auto tracked = sdk->Tracked();
    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_EQ(tracked[0].EventToken, tokens.at("2stage_7wave_lose"));
    EXPECT_EQ(tracked[1].EventToken, tokens.at("tutorial_4_clear"));
}

// A verbose run (quillmoor --verbose) shows each event sent by name, so a session played
// through the executable can be checked; the token never reaches the log.
TEST(AdjustManager, EachSentEventIsLoggedByNameAtVerboseWithoutItsToken) {
    auto tokens = ShippedTokens();
    AdjustManager manager(tokens);
    manager.SetSdk(std::make_shared<HeadlessAdjustSdk>());
    // The minimum level belongs to the whole process. It is saved here and put back before the
    // checks, so later tests log as before.
    const Engine::LogLevel previous = Engine::Log::MinimumLevel();
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Verbose);
    std::vector<Engine::LogEntry> entries;
    {
        Engine::Log::Capture log;
        manager.ReRequestAdsImpressionEvent("tutorial_1_clear");
        manager.ReRequestAdsImpressionEvent("tutorial_9_clear");  // not sent: no line
        manager.ReRequestAdsImpressionEvent("1stage_1wave_enter");
        // Copied out because the capture ends with this block, while the checks run after the
        // level has been restored.
        entries = log.Entries();
    }
    Engine::Log::SetMinimumLevel(previous);
    std::vector<std::string> sent;
    for (const auto& entry : entries) {
        // Compares each line with the whole token table and not just with the tokens of the events
        // sent.
        for (const auto& [name, token] : tokens)
            EXPECT_EQ(entry.message.find(token), std::string::npos) << entry.message;
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        if (entry.message.rfind("[ AdjustManager ] event sent: ", 0) == 0) {
            EXPECT_EQ(entry.level, Engine::LogLevel::Verbose);
            sent.push_back(entry.message);
        }
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"[ AdjustManager ] event sent: tutorial_1_clear",
                                              "[ AdjustManager ] event sent: 1stage_1wave_enter"}));
}

TEST(AdjustManager, NamesOutsideTheTableAreLoggedAndDropped) {
    AdjustManager manager(ShippedTokens());
    auto sdk = std::make_shared<HeadlessAdjustSdk>();
    manager.SetSdk(sdk);
    // Most of these keys miss the table by one step: stage 4 of 3, wave 16 of 15, tutorial 5 of 4,
    // and numbers that start at 0 instead of 1. The capital S and the trailing space show that
    // names are matched exactly, with no case folding or trimming.
    for (const char* key :
         {"4stage_1wave_enter", "1stage_16wave_lose", "0stage_1wave_enter", "1stage_0wave_enter",
          "tutorial_5_clear", "tutorial_0_clear", "1Stage_1wave_enter", "", "signin "}) {
        // A new capture for each key, so the line logged for an earlier key cannot satisfy this
        // check.
        Engine::Log::Capture log;
        manager.ReRequestAdsImpressionEvent(key);
        EXPECT_TRUE(
            log.Contains("Invalid adjust key : " + std::string(key), Engine::LogLevel::Error))
            << key;
    }
    EXPECT_TRUE(sdk->Tracked().empty());
}

TEST(AdjustManager, TheImpressionHandlerSendsTheAdImpressionToken) {
    auto tokens = ShippedTokens();
    AdjustManager manager(tokens);
    auto sdk = std::make_shared<HeadlessAdjustSdk>();
    manager.SetSdk(sdk);
    manager.RequestAdsImpressionEvent();
    ASSERT_EQ(sdk->Tracked().size(), 1u);
    EXPECT_EQ(sdk->Tracked()[0].EventToken, tokens.at("ad_impression"));
}

TEST(AdjustManager, BadTokenConfigurationDropsOnlyThoseNamesAndNeverLogsATokenValue) {
    auto tokens = ShippedTokens();
    tokens.erase("signup");
    tokens["signin"] = "SECRET";                                  // upper case: not a token
    tokens["tutorial_2_clear"] = "abc12";                         // too short
    tokens["1stage_2wave_enter"] = tokens["1stage_1wave_enter"];  // shared: kept, reported
    tokens["unknown_event"] = "zzzzzz";
    Engine::Log::Capture log;
    AdjustManager manager(tokens);
    // Of the 97 names, signup has no token, and the tokens of signin and tutorial_2_clear are not
    // valid, which leaves 94. The name with the shared token still counts, and unknown_event was
    // never part of the table.
    EXPECT_EQ(manager.EventCount(), 94u);
    EXPECT_FALSE(manager.HasEvent("signup"));
    EXPECT_FALSE(manager.HasEvent("signin"));
    EXPECT_FALSE(manager.HasEvent("tutorial_2_clear"));
    EXPECT_TRUE(manager.HasEvent("1stage_2wave_enter"));
    EXPECT_TRUE(log.Contains("event signup", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("event 1stage_2wave_enter is shared", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("unknown event unknown_event", Engine::LogLevel::Warning));
    // Covers both a rejected value and a valid one that was reported as shared: the log may name
    // the event but not its token.
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find("SECRET"), std::string::npos);
        EXPECT_EQ(entry.message.find(tokens["1stage_1wave_enter"]), std::string::npos);
    }
}

TEST(AdjustManager, AMissingTokenAssetIsReportedByName) {
    FrameworkTest::SettingsFolder folder;
    Engine::Log::Capture log;
    // Built without a map, the manager looks for its tokens in the settings folder, which holds no
    // such asset here. It ends up with no events instead of failing to construct.
    AdjustManager manager;
    EXPECT_EQ(manager.EventCount(), 0u);
    EXPECT_TRUE(log.Contains("\"AdjustEventTokens\"", Engine::LogLevel::Error));
}

TEST(AdjustManager, InitializeTwiceLeavesOneImpressionSubscriptionWithoutStartingAds) {
    Engine::Loop loop;
    auto tokens = ShippedTokens();
    AdjustManager manager(tokens);
    auto sdk = std::make_shared<HeadlessAdjustSdk>();
    manager.SetSdk(sdk);
    manager.Initialize();
    manager.Initialize();
    auto& ads = *TamselFramework::Ads::AdsManager::Instance();
    // Subscribing has to reach the ads manager, but must not start the ads service as a side
    // effect.
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_EQ(ads.ImpressionAction.Count(), 1u);
    // A second subscription would show up here as two tracked events for one impression.
    ads.ImpressionAction.Raise();
    ASSERT_EQ(sdk->Tracked().size(), 1u);
    EXPECT_EQ(sdk->Tracked()[0].EventToken, tokens.at("ad_impression"));
}

TEST(AdjustManager, TheSingletonIsBuiltFromTheSettingsAsset) {
    FrameworkTest::SettingsFolder folder;
    // Must come before Instance(), because the manager reads its tokens from the settings folder
    // while it is being built.
    Engine::Settings::SetFolder(FrameworkTest::ShippedSettings());
    auto& manager = TamselFramework::Common::Singleton<AdjustManager>::Instance();
    EXPECT_EQ(&manager, &AdjustManager::Instance());
    EXPECT_EQ(manager.EventCount(), 97u);
}

TEST(AirBridgeManager, InitializeTwiceLeavesOneSubscriptionAndTracksTheCategory) {
    Engine::Loop loop;
    TamselFramework::Attribution::AirBridgeManager manager;
    auto sdk = std::make_shared<TamselFramework::Attribution::HeadlessAirBridgeSdk>();
    manager.SetSdk(sdk);
    manager.Initialize();
    manager.Initialize();
    // Initialize ran twice, so a repeated subscription would make this one raise track two events.
    TamselFramework::Ads::AdsManager::Instance()->ImpressionAction.Raise();
    ASSERT_EQ(sdk->Tracked().size(), 1u);
    EXPECT_EQ(sdk->Tracked()[0].Category,
              TamselFramework::Attribution::AirBridgeCategory::AD_IMPRESSION);
}

}  // namespace
