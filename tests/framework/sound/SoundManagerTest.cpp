#include "framework/sound/SoundManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioBackend.h"

namespace {

using TamselFramework::Sound::SoundManager;

// Clips as a build ships them in the two folders, plus a second "Hit" elsewhere in the
// effects folder.
void RegisterClips() {
    struct Clip {
        const char* key;
        const char* label;
        float length;
    };
    const Clip clips[] = {
        {"Sounds/Sfx/Hit", SoundManager::SFX_FOLDER, 1.0f},
        {"Sounds/Sfx/Coin", SoundManager::SFX_FOLDER, 1.0f},
        {"Sounds/Sfx/Extra/Hit", SoundManager::SFX_FOLDER, 3.0f},
        {"Sounds/Bgm/Theme", SoundManager::BGM_FOLDER, 10.0f},
    };
    auto& assets = Engine::Assets::Main();
    for (const Clip& clip : clips) {
        if (assets.IsValidKey(clip.key))
            continue;
        // Named by its key, as a clip made in code would be.
        ASSERT_TRUE(assets.RegisterAsset<Engine::AudioClip>(
            clip.key, Engine::AudioClip{.name = clip.key, .length = clip.length}, {clip.label}));
    }
}

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClips();
        Engine::PlayerPrefs::Reset();
        Engine::AudioBackend::Main().Clear();
    }
    void TearDown() override { Engine::PlayerPrefs::Reset(); }

    static std::vector<Engine::AudioVoice> Voices(const std::string& clip) {
        std::vector<Engine::AudioVoice> out;
        for (auto& voice : Engine::AudioBackend::Main().Voices()) {
            if (voice.clip && voice.clip->name == clip)
                out.push_back(voice);
        }
        return out;
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            _loop.Tick();
    }

    Engine::Loop _loop;
};

TEST_F(SoundManagerTest, InitialiseMakesOneMusicAndFourEffectPlayersOnce) {
    SoundManager& sound = *SoundManager::Instance();
    EXPECT_FALSE(sound.IsInitialized());
    sound.Initialize();
    sound.Initialize();
    Engine::GameObject* root = sound.gameObject();
    EXPECT_EQ(root->Name(), "TamselFramework.Sound.SoundManager (Singleton)");
    EXPECT_TRUE(root->IsKeptAcrossScenes());
    std::vector<std::string> children;
    for (Engine::GameObject* child : root->Children())
        children.push_back(child->Name());
    EXPECT_EQ(children, (std::vector<std::string>{"BGM_Player", "SFX_Player", "SFX_Player",
                                                  "SFX_Player", "SFX_Player"}));
    EXPECT_EQ(sound.SFXPlayers().size(), 4u);
    EXPECT_EQ(sound.BGMPlayer()->gameObject()->Parent(), root);
}

TEST_F(SoundManagerTest, FourEffectsPlayAtOnceAndAFifthIsDroppedSilently) {
    SoundManager& sound = *SoundManager::Instance();
    sound.Initialize();
    Engine::Log::Capture capture;
    for (int i = 0; i < 5; ++i)
        sound.PlaySFX("Coin", true, 1.0f);
    EXPECT_EQ(Voices("Coin").size(), 4u);
    EXPECT_EQ(sound.GetSFXAudioSource(), nullptr);
    EXPECT_TRUE(capture.Entries().empty());

    Seconds(1.1f);  // the clip is a second long
    EXPECT_TRUE(Voices("Coin").empty());
    EXPECT_EQ(sound.GetSFXAudioSource(), sound.SFXPlayers().front());
}

TEST_F(SoundManagerTest, AnEffectNotAllowedTwiceWaitsUntilItHasEnded) {
    SoundManager& sound = *SoundManager::Instance();
    sound.Initialize();
    sound.PlaySFX("Hit", false, 1.0f);
    sound.PlaySFX("Hit", false, 1.0f);
    EXPECT_EQ(Voices("Hit").size(), 1u);
    EXPECT_TRUE(sound.IsSFXPlaying("Hit"));
    EXPECT_FALSE(sound.IsSFXPlaying("Coin"));

    sound.PlaySFX("Hit", true, 1.0f);
    ASSERT_EQ(Voices("Hit").size(), 2u);
    EXPECT_NE(Voices("Hit")[0].id, Voices("Hit")[1].id);

    Seconds(1.1f);
    EXPECT_FALSE(sound.IsSFXPlaying("Hit"));
    sound.PlaySFX("Hit", false, 1.0f);
    EXPECT_EQ(Voices("Hit").size(), 1u);
}

TEST_F(SoundManagerTest, ThePreferencesMultiplyEveryVolumeGiven) {
    struct Case {
        const char* name;
        int sfx, bgm;  // < 0: not stored
        float sfxVolume, bgmVolume;
    };
    const Case cases[] = {
        {"nothing stored", -1, -1, 0.5f, 0.8f},
        {"effects off", 0, -1, 0.0f, 0.8f},
        {"music off", -1, 0, 0.5f, 0.0f},
        {"doubled", 2, 2, 1.0f, 1.6f},
    };
    for (const Case& c : cases) {
        Engine::PlayerPrefs::Reset();
        if (c.sfx >= 0)
            Engine::PlayerPrefs::SetInt("SFX", c.sfx);
        if (c.bgm >= 0)
            Engine::PlayerPrefs::SetInt("BGM", c.bgm);
        SoundManager& sound = *SoundManager::Instance();
        sound.Initialize();
        sound.PlaySFX("Coin", true, 0.5f);
        sound.PlayBGM("Theme", 0.8f);
        ASSERT_EQ(Voices("Coin").size(), 1u) << c.name;
        ASSERT_EQ(Voices("Theme").size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(Voices("Coin")[0].volume, c.sfxVolume) << c.name;
        EXPECT_FLOAT_EQ(Voices("Theme")[0].volume, c.bgmVolume) << c.name;
        // Read, never written.
        EXPECT_EQ(Engine::PlayerPrefs::HasKey("SFX"), c.sfx >= 0) << c.name;
        EXPECT_EQ(Engine::PlayerPrefs::HasKey("BGM"), c.bgm >= 0) << c.name;
        Engine::DestroyImmediate(sound.gameObject());  // the next case starts a fresh one
    }
}

TEST_F(SoundManagerTest, MusicLoopsAndStartsOverWhenPlayedAgain) {
    SoundManager& sound = *SoundManager::Instance();
    sound.Initialize();
    sound.PlayBGM("Theme", 1.0f);
    Seconds(2.0f);
    ASSERT_EQ(Voices("Theme").size(), 1u);
    const int first = Voices("Theme")[0].id;
    EXPECT_TRUE(Voices("Theme")[0].loop);
    EXPECT_GT(Voices("Theme")[0].position, 1.9f);

    sound.PlayBGM("Theme", 0.4f);
    ASSERT_EQ(Voices("Theme").size(), 1u);
    EXPECT_NE(Voices("Theme")[0].id, first);
    EXPECT_EQ(Voices("Theme")[0].position, 0.0f);
    EXPECT_FLOAT_EQ(Voices("Theme")[0].volume, 0.4f);

    Seconds(12.0f);
    EXPECT_EQ(Voices("Theme").size(), 1u);  // past the clip's length, still playing

    sound.masterVolumeBGM = 0.5f;
    sound.SetBGMVolume(0.6f);
    EXPECT_FLOAT_EQ(sound.BGMPlayer()->volume, 0.3f);
}

TEST_F(SoundManagerTest, UnknownNamesAreLoggedAndPlayNothing) {
    SoundManager& sound = *SoundManager::Instance();
    Engine::Log::Capture capture;
    sound.PlaySFX("Coin", true, 1.0f);  // not initialised: no clips yet
    sound.Initialize();
    sound.PlaySFX("Boom", true, 1.0f);
    sound.PlayBGM("Coin", 1.0f);  // an effect is no music
    EXPECT_TRUE(capture.Contains("Coin is not Contained sfxAudioClipsDic", Engine::LogLevel::Info));
    EXPECT_TRUE(capture.Contains("Boom is not Contained sfxAudioClipsDic", Engine::LogLevel::Info));
    EXPECT_TRUE(capture.Contains("Coin is not Contained bgmAudioClipsDic", Engine::LogLevel::Info));
    EXPECT_TRUE(Engine::AudioBackend::Main().Voices().empty());
}

TEST_F(SoundManagerTest, ARepeatedClipNameKeepsTheFirstClipWithAWarning) {
    Engine::Log::Capture capture;
    SoundManager& sound = *SoundManager::Instance();
    sound.Initialize();
    EXPECT_TRUE(capture.Contains("[ SoundManager ] Sounds/Sfx has two clips named Hit",
                                 Engine::LogLevel::Warning));
    sound.PlaySFX("Hit", true, 1.0f);
    ASSERT_EQ(Voices("Hit").size(), 1u);
    EXPECT_EQ(Voices("Hit")[0].clip->length, 1.0f);  // "Sounds/Sfx/Hit", registered first
}

}  // namespace
