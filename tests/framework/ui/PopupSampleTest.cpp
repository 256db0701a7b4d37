/*
 * Opens the sample popup on top of the framework's UI fixture and checks what its two buttons
 * cause: a red dot and a sound for one, a rewarded ad for the other. SetUp puts the shared state
 * in order first: preferences, the Example flag, the popup template, the sound asset and the ad
 * unit settings. A test then chooses whether to start the sound and ads services before it shows
 * the popup. Results are read from the badge object, from the audio backend's voices and from
 * captured log lines.
 */
#include "framework/ui/PopupSample.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "framework/ads/AdsManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/Reddot.h"
#include "framework/ui/templates/PopupSampleTemplate.h"
#include "tests/framework/ui/FrameworkUiFixture.h"

namespace {

using Tamsel::Duskmarrow::UI::PopupSample;

class PopupSampleTest : public FrameworkTest::FrameworkUiFixture {
protected:
    void SetUp() override {
        FrameworkUiFixture::SetUp();
        Engine::PlayerPrefs::Reset();
        // The flag outlives a single test, so it is cleared here. Otherwise a dot left on earlier
        // would make the check that opening the popup sets it meaningless.
        Reddot::Notify(ReddotType::Example, false);
        auto& assets = Engine::Assets::Main();
        // Registration is asserted to succeed, so it is tried only while the key is unknown; the
        // sound below follows the same pattern.
        if (!assets.IsValidKey(PopupSample::TEMPLATE_PATH)) {
            ASSERT_TRUE(Tamsel::Duskmarrow::UI::RegisterPopupSampleTemplate(assets));
        }
        if (!assets.IsValidKey("Sounds/Sfx/SampleSound")) {
            ASSERT_TRUE(assets.RegisterAsset<Engine::AudioClip>(
                "Sounds/Sfx/SampleSound", Engine::AudioClip{.name = "SampleSound", .length = 0.5f},
                {TamselFramework::Sound::SoundManager::SFX_FOLDER}));
        }
        _settings.Write("AdsUnitId", {{"Test_RewardedAd", {{"aos", "test-rewarded"}}},
                                      {"Test_InterstitialAd", {{"aos", "test-interstitial"}}},
                                      {"Test_BannerAd", {{"aos", ""}}}});
    }
    void TearDown() override {
        Reddot::Notify(ReddotType::Example, false);
        Engine::PlayerPrefs::Reset();
        FrameworkUiFixture::TearDown();
    }

    /// The sample scene's set-up of the framework services.
    void StartSampleServices() {
        TamselFramework::Sound::SoundManager::Instance()->Initialize();
        TamselFramework::Ads::AdsManager::Instance()->Initialize(false);
        Frames(3);  // the ads service answers, the slots load their first ads
    }

    // Looks through the backend's voices by clip name, so it reports what reached the audio output
    // and not merely that a play call was made. Voices without a clip are skipped.
    static bool SoundsSampleSound() {
        for (const auto& voice : Engine::AudioBackend::Main().Voices()) {
            if (voice.clip && voice.clip->name == "SampleSound")
                return true;
        }
        return false;
    }
};

TEST_F(PopupSampleTest, OpeningFlagsTheRedDotAndTheFirstButtonPlaysTheSoundAndClearsIt) {
    StartSampleServices();
    PopupSample* sample = PopupManager::Instance().Show<PopupSample>();
    ASSERT_NE(sample, nullptr);
    Frames(1);  // the badge inside starts and shows the flag set on opening
    Engine::GameObject* dot = sample->OBJ_Test1.Get();
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->ActiveSelf());

    // A tap on the first button, through the event system.
    auto script = Script();
    // The tap lands at (600, 1030), so the button has to be hit through the event system; the
    // other tests call Press directly.
    script->Tap(NextFrameTime(), {540.0f + 60.0f, 960.0f + 70.0f});
    Frames(1);
    EXPECT_TRUE(SoundsSampleSound());
    EXPECT_FALSE(dot->ActiveSelf());
}

TEST_F(PopupSampleTest, TheSecondButtonLogsAWatchedRewardedAd) {
    StartSampleServices();
    PopupSample* sample = PopupManager::Instance().Show<PopupSample>();
    ASSERT_NE(sample, nullptr);
    // Capturing starts after Show, so messages logged while the popup opens cannot satisfy the
    // check below.
    Engine::Log::Capture capture;
    sample->BTN_Test2->Press();
    Frames(3);  // the ad's answers reach the main thread
    EXPECT_TRUE(capture.Contains(PopupSample::AD_WATCHED, Engine::LogLevel::Info));
    EXPECT_FALSE(SoundsSampleSound());
}

// StartSampleServices is left out on purpose. The first button then ends in the sound manager's
// log line about a clip it does not hold, and the second must not report a watched ad.
TEST_F(PopupSampleTest, WithoutTheSampleServicesTheButtonsPlayAndShowNothing) {
    PopupSample* sample = PopupManager::Instance().Show<PopupSample>();
    ASSERT_NE(sample, nullptr);
    Engine::Log::Capture capture;
    sample->BTN_Test1->Press();
    sample->BTN_Test2->Press();
    Frames(2);
    EXPECT_FALSE(SoundsSampleSound());
    EXPECT_TRUE(capture.Contains("SampleSound is not Contained sfxAudioClipsDic"));
    EXPECT_FALSE(capture.Contains(PopupSample::AD_WATCHED));
}

}  // namespace
