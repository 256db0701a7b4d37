#include "core/sound/SoundManager.h"
#include "core/sound/StandInAudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/system/Debug.h"
#include "core/system/GameLifeManager.h"
#include "core/system/ManagerHub.h"
#include "engine/Assets.h"
#include "engine/AtomicFile.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioBackend.h"
#include "tests/engine/TempFolder.h"

namespace {

using namespace Quillmoor::System;
using Engine::AudioBackend;

constexpr const char* MIXER_KEY = "Audio/MainMixer";
// std::log is the natural logarithm: ln(0.0001) is about -9.21, and 20 times that is -184.2.
// Expected levels in the tests below use the same function, so they agree with what the manager
// writes.
const float SILENT_DB = 20.0f * std::log(0.0001f);  // about -184.2 dB

// Gives a test a fresh hub, empty preferences tied to a temporary file, one registered mixer and
// four registered clips.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ManagerHub::ResetForTesting();
        // The debug facade drops messages while it is off, so it goes on before a test captures a
        // log.
        Quillmoor::Debug::SetEnabled(true);
        AudioBackend::Main().Clear();
        Engine::PlayerPrefs::Reset();
        // No file exists in the temporary folder yet, so this load has to succeed on a missing
        // file. It also fixes the path that a later save writes to.
        ASSERT_TRUE(Engine::PlayerPrefs::Load(folder / "playerprefs.json"));
        ASSERT_TRUE(Quillmoor::System::RegisterStandInAudioMixer(assets, MIXER_KEY));
        // The clips are registered under the names of the BGM and SFX enumerators, which is how
        // PlayBGM and PlaySFX find them. SFX_Unit_Dead is absent from the list, and the
        // missing-clip test relies on that.
        for (const char* clip : {"BGM_OutGame", "BGM_InGame", "SFX_Button_Small", "SFX_Popup_Open"})
            ASSERT_TRUE(assets.RegisterAsset(clip, Engine::AudioClip{clip, 1.0f}));
    }
    // gtest calls this before the fixture's members are destroyed, so the shared state is reset
    // while the loop and the assets still exist.
    void TearDown() override {
        Quillmoor::Debug::SetEnabled(false);
        ManagerHub::ResetForTesting();
        Engine::PlayerPrefs::Reset();
        AudioBackend::Main().Clear();
    }

    // A sound manager started the way the hub starts it, with the hub's mixer key.
    SoundManager* StartSoundManager(const std::string& mixerKey = MIXER_KEY) {
        // The component is given just the assets; the mixer key reaches it through the hub, so it
        // has to be set before StartUp runs.
        ManagerHub::Instance()->audioMixerKey = mixerKey;
        auto* manager =
            Engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>(assets);
        // The start-up is a task that may need frames to finish. Ten ticks are the limit, so a
        // start that never completes fails the test instead of hanging it.
        Engine::Task<void> startUp = manager->StartUp();
        for (int i = 0; i < 10 && !startUp.IsDone(); ++i)
            loop.Tick();
        // EXPECT and not ASSERT: gtest's fatal assertions need a function that returns void.
        EXPECT_TRUE(startUp.IsDone());
        startUp.GetResult();
        return manager;
    }

    // Needs a manager that has a mixer. An unknown parameter fails here and yields NAN, which is
    // equal or near to nothing, so the caller's comparison fails as well.
    static float Db(const SoundManager& sound, const char* param) {
        auto value = sound.AudioMixer()->GetFloat(param);
        EXPECT_TRUE(value.has_value()) << param;
        return value.value_or(NAN);
    }

    // Members are destroyed in reverse order: the loop first, then the assets handed to the
    // manager, then the folder with the preferences file.
    EngineTest::TempFolder folder;
    Engine::Assets assets;
    Engine::Loop loop;
};

// With nothing stored, the switches are on and the volumes are 1, which the mixer shows as 20 *
// ln(1) = 0 dB.
TEST_F(SoundManagerTest, FirstStartHasEverythingOnAtZeroDbAndRoutesBothSources) {
    SoundManager* sound = StartSoundManager();
    // Fatal, because Db dereferences the mixer.
    ASSERT_NE(sound->AudioMixer(), nullptr);
    EXPECT_TRUE(sound->IsOnMaster.Value());
    EXPECT_TRUE(sound->IsOnBGM.Value());
    EXPECT_TRUE(sound->IsOnSFX.Value());
    for (const char* param : {"MasterVolume", "BGMVolume", "SFXVolume"})
        EXPECT_FLOAT_EQ(Db(*sound, param), 0.0f) << param;

    // The two sources are children named after their kind, sent to the group of that name.
    for (SoundType type : {SoundType::BGM, SoundType::SFX}) {
        Engine::AudioSource* source = sound->AudioSourceOf(type);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->gameObject()->Name(), SoundTypeName(type));
        EXPECT_EQ(source->gameObject()->Parent(), sound->gameObject());
        ASSERT_NE(source->outputAudioMixerGroup, nullptr);
        EXPECT_EQ(source->outputAudioMixerGroup->name(), SoundTypeName(type));
    }
    // CNT has no source of its own; asking for it gives null.
    EXPECT_EQ(sound->AudioSourceOf(SoundType::CNT), nullptr);
}

// Each case is a full round: store, start, compare, quit, compare what was written, then destroy
// the manager and quit once more.
TEST_F(SoundManagerTest, StoredSettingsAreReadAndWrittenBackAtQuit) {
    struct Case {
        const char* name;
        // isOnMaster alone decides whether a case stores anything; at -1 the other stored columns
        // are not written either.
        int isOnMaster, isOnBGM, isOnSFX;  // stored switches; -1: not stored
        float bgmVolume;                   // stored music volume
        bool master, bgm, sfx;             // switches read
        float masterDb, bgmDb, sfxDb;
    };
    // About -13.86 dB, from 20 * ln(0.5).
    const float halfDb = 20.0f * std::log(0.5f);
    // Only 1 reads as on, so a stored 2 gives an off switch and a silent channel. An off switch
    // changes the mixer level but not the volume: music stored at 0.5 and switched off still has
    // the value 0.5 while the mixer is at about -184.2 dB.
    const Case cases[] = {
        {"nothing stored", -1, -1, -1, 1.0f, true, true, true, 0.0f, 0.0f, 0.0f},
        {"music at half", 1, 1, 1, 0.5f, true, true, true, 0.0f, halfDb, 0.0f},
        {"music off keeps its volume", 1, 0, 1, 0.5f, true, false, true, 0.0f, SILENT_DB, 0.0f},
        {"2 reads as off", 2, 1, 2, 1.0f, false, true, false, SILENT_DB, 0.0f, SILENT_DB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture resets between tests, not between cases, so the previous round's settings
        // and voices are removed here.
        Engine::PlayerPrefs::DeleteAll();
        AudioBackend::Main().Clear();
        if (c.isOnMaster >= 0) {
            Engine::PlayerPrefs::SetInt("IsOnMaster", c.isOnMaster);
            Engine::PlayerPrefs::SetInt("IsOnBGM", c.isOnBGM);
            Engine::PlayerPrefs::SetInt("IsOnSFX", c.isOnSFX);
            // MasterVolume and SFXVolume are not stored in any case, so they come from the default
            // of 1.
            Engine::PlayerPrefs::SetFloat("BGMVolume", c.bgmVolume);
        }
        SoundManager* sound = StartSoundManager();
        EXPECT_EQ(sound->IsOnMaster.Value(), c.master);
        EXPECT_EQ(sound->IsOnBGM.Value(), c.bgm);
        EXPECT_EQ(sound->IsOnSFX.Value(), c.sfx);
        EXPECT_FLOAT_EQ(sound->BGMVolume.Value(), c.bgmVolume);
        EXPECT_NEAR(Db(*sound, "MasterVolume"), c.masterDb, 1e-3);
        EXPECT_NEAR(Db(*sound, "BGMVolume"), c.bgmDb, 1e-3);
        EXPECT_NEAR(Db(*sound, "SFXVolume"), c.sfxDb, 1e-3);

        // The quit event writes all six back; a switch is stored as 1 or 0.
        Engine::PlayerPrefs::DeleteAll();
        GameLifeManager::InvokeQuitCallback();
        // The keys were deleted just before the quit, so a value found here was written by it. The
        // fallback of -1 is not a valid setting, so a key that was not written fails the
        // comparison. In the last case the stored 2 comes back as 0, the switch as it was read.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("IsOnMaster", -1), c.master ? 1 : 0);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("IsOnBGM", -1), c.bgm ? 1 : 0);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("IsOnSFX", -1), c.sfx ? 1 : 0);
        EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("MasterVolume", -1.0f), 1.0f);
        EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("BGMVolume", -1.0f), c.bgmVolume);
        EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("SFXVolume", -1.0f), 1.0f);

        // Destroy takes effect at the end of the frame, hence the tick. The second quit then has
        // to leave the emptied preferences alone; a manager still listening would also write
        // during the later rounds.
        Engine::GameObject::Destroy(sound->gameObject());
        loop.Tick();
        Engine::PlayerPrefs::DeleteAll();
        GameLifeManager::InvokeQuitCallback();
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey("IsOnMaster"))
            << "a destroyed manager stores nothing";
    }
}

// A phone may end a game in the background without a quit: going there stores the settings
// and writes the file.
TEST_F(SoundManagerTest, GoingToTheBackgroundStoresTheSettingsInTheFile) {
    // Reset at both ends of the test, since the instance is shared by the process.
    GameLifeManager::ResetForTesting();
    ASSERT_NE(GameLifeManager::Instance(), nullptr);
    SoundManager* sound = StartSoundManager();
    sound->EnableBGMChannel(false);
    // With true the volume is kept in MasterVolume as well as sent to the mixer, so it is among
    // the settings stored later.
    sound->SetMasterVolume(0.4f, true);
    const auto file = folder / "playerprefs.json";

    loop.DispatchApplicationPause(false);  // coming back stores nothing
    // The two setters changed the manager's values but not the preferences; those are written when
    // the pause arrives.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("IsOnBGM"));
    EXPECT_FALSE(std::filesystem::exists(file));

    loop.DispatchApplicationPause(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("IsOnBGM", -1), 0);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("MasterVolume", -1.0f), 0.4f);
    ASSERT_TRUE(std::filesystem::exists(file)) << "written, not only stored";
    // Dropping the values in memory and loading again proves that they are in the file. IsOnSFX
    // was not touched by the test and is there too, as 1.
    Engine::PlayerPrefs::Reset();
    ASSERT_TRUE(Engine::PlayerPrefs::Load(file));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("IsOnBGM", -1), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("IsOnSFX", -1), 1);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("MasterVolume", -1.0f), 0.4f);
    GameLifeManager::ResetForTesting();
}

// The preferences are written as raw text, so that values no setter call made reach the manager
// through a normal load.
TEST_F(SoundManagerTest, AStoredVolumeOutsideZeroToOneIsClampedWithAWarning) {
    struct Case {
        const char* text;  // the preferences file
        float master, bgm, sfx;
        bool clamped;
    };
    // The largest float is about 3.4028e38. 1e39 is beyond it, is dropped at load and causes no
    // warning, while 3.4e38 still fits, reaches the manager and is clamped to 1. In the middle
    // case 7.5 becomes 1, -0.5 becomes 0, and 0.25 lies in range and stays.
    const Case cases[] = {
        // Beyond a float: the preferences drop it as they load, and the default applies.
        {R"({"IsOnMaster": 0, "MasterVolume": 1e39})", 1.0f, 1.0f, 1.0f, false},
        {R"({"MasterVolume": 7.5, "BGMVolume": -0.5, "SFXVolume": 0.25})", 1.0f, 0.0f, 0.25f, true},
        {R"({"SFXVolume": 3.4e38})", 1.0f, 1.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AudioBackend::Main().Clear();
        ASSERT_TRUE(Engine::AtomicFile::Write(folder / "playerprefs.json", c.text));
        // Clears the previous case's values, so that a key missing from this text falls back to
        // its default.
        Engine::PlayerPrefs::Reset();
        ASSERT_TRUE(Engine::PlayerPrefs::Load(folder / "playerprefs.json"));
        // Begins before the start, because the warning is raised while the manager reads its
        // settings.
        Engine::Log::Capture capture;
        SoundManager* sound = StartSoundManager();
        EXPECT_EQ(sound->MasterVolume.Value(), c.master);
        EXPECT_EQ(sound->BGMVolume.Value(), c.bgm);
        EXPECT_EQ(sound->SFXVolume.Value(), c.sfx);
        // Compared with the flag and not just expected, so a warning for an unclamped case fails
        // too.
        EXPECT_EQ(capture.Contains("is outside 0 to 1", Engine::LogLevel::Warning), c.clamped);
        // Destroyed at once, without a tick, so the next case starts with no earlier manager
        // alive.
        Engine::Object::DestroyImmediate(sound->gameObject());
    }
}

// The switch and the volume are separate values: switching off silences the mixer channel, and
// switching on computes its level again from the kept volume.
TEST_F(SoundManagerTest, ASwitchOffAndOnAgainRestoresTheChannelsVolume) {
    SoundManager* sound = StartSoundManager();
    sound->SetBGMVolume(0.25f, true);
    // About -27.73 dB, from 20 * ln(0.25).
    const float quarterDb = 20.0f * std::log(0.25f);
    EXPECT_NEAR(Db(*sound, "BGMVolume"), quarterDb, 1e-4);

    std::vector<bool> raised;
    // Declared after the vector that its callback fills, so the connection is destroyed first.
    Engine::Connection watch =
        sound->IsOnBGM.OnValueChanged.Connect([&](bool on) { raised.push_back(on); });
    sound->EnableBGMChannel(false);
    EXPECT_NEAR(Db(*sound, "BGMVolume"), SILENT_DB, 1e-3);
    // Ties the constant to a literal, so that a change to its formula is noticed here.
    EXPECT_NEAR(SILENT_DB, -184.2f, 0.05f);
    EXPECT_FLOAT_EQ(sound->BGMVolume.Value(), 0.25f) << "the volume is kept while off";
    EXPECT_FLOAT_EQ(Db(*sound, "SFXVolume"), 0.0f) << "other channels untouched";
    sound->EnableBGMChannel(true);
    EXPECT_NEAR(Db(*sound, "BGMVolume"), quarterDb, 1e-4);
    // The exact list shows one signal for each of the two switch calls, in order.
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));

    // A volume set without saving moves the mixer only; the switch is not consulted.
    sound->EnableSFXChannel(false);
    // The channel is off, yet the mixer goes to about -13.86 dB. Because the second argument is
    // false, the kept volume stays at 1.
    sound->SetSFXVolume(0.5f, false);
    EXPECT_NEAR(Db(*sound, "SFXVolume"), 20.0f * std::log(0.5f), 1e-4);
    EXPECT_FLOAT_EQ(sound->SFXVolume.Value(), 1.0f);
    EXPECT_FALSE(sound->IsOnSFX.Value());
}

// Music has one looping voice that a new call replaces, while effects are one-shot voices that
// play side by side.
TEST_F(SoundManagerTest, MusicRestartsAndEffectsOverlap) {
    SoundManager* sound = StartSoundManager();
    sound->PlayBGM(BGM::BGM_OutGame);
    // Lets the music run on, so that a position of 0 later proves a restart and not merely that no
    // time has passed.
    loop.RunHeadless(20);
    sound->PlayBGM(BGM::BGM_OutGame);
    sound->PlaySFX(SFX::SFX_Button_Small);
    sound->PlaySFX("SFX_Popup_Open");

    std::vector<std::string> playing;
    // Folds a voice into one string of source, clip, group and flags, so a single comparison
    // covers the routing, the looping and the number of voices.
    for (const auto& voice : AudioBackend::Main().Voices())
        playing.push_back(voice.source + ":" + voice.clip->name + "@" + voice.group +
                          (voice.loop ? " loop" : "") + (voice.oneShot ? " once" : ""));
    EXPECT_EQ(playing,
              (std::vector<std::string>{"BGM:BGM_OutGame@BGM loop", "SFX:SFX_Button_Small@SFX once",
                                        "SFX:SFX_Popup_Open@SFX once"}));
    EXPECT_FLOAT_EQ(AudioBackend::Main().Voices()[0].position, 0.0f)
        << "played again from its start";

    std::vector<std::string> journal;
    // The number is the value of the entry's kind, so reordering that enum breaks this test.
    // Playing the same tune twice leaves the entries 0, 2 and 0 for it, and each effect leaves a
    // single 1.
    for (const auto& e : AudioBackend::Main().Journal())
        journal.push_back(std::to_string(static_cast<int>(e.kind)) + " " + e.clip);
    EXPECT_EQ(journal, (std::vector<std::string>{"0 BGM_OutGame", "2 BGM_OutGame", "0 BGM_OutGame",
                                                 "1 SFX_Button_Small", "1 SFX_Popup_Open"}));

    sound->PlayBGM(BGM::BGM_InGame);  // another tune replaces the first
    ASSERT_TRUE(sound->AudioSourceOf(SoundType::BGM)->IsPlaying());
    EXPECT_EQ(sound->AudioSourceOf(SoundType::BGM)->clip->name, "BGM_InGame");
}

// First runs without a mixer, then with a mixer but with clips that cannot be played. Neither may
// stop the manager.
TEST_F(SoundManagerTest, MissingClipsAndMixersAreLoggedAndSoundGoesOn) {
    struct Case {
        const char* mixerKey;
        const char* logged;
    };
    // Two ways to end up without a mixer: no key at all, and a key under which nothing is
    // registered.
    const Case cases[] = {
        {"", "AudioMixer Key is null or empty"},
        {"Audio/Nowhere", "Invalid Key : Audio/Nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        AudioBackend::Main().Clear();
        Engine::Log::Capture capture;
        SoundManager* sound = StartSoundManager(c.mixerKey);
        EXPECT_TRUE(capture.Contains(c.logged, Engine::LogLevel::Error));
        EXPECT_EQ(sound->AudioMixer(), nullptr);
        sound->EnableMasterChannel(false);  // no mixer: nothing to set, nothing breaks
        // The switch follows the call even though there is no channel to set.
        EXPECT_FALSE(sound->IsOnMaster.Value());
        sound->PlayBGM(BGM::BGM_InGame);
        sound->PlaySFX(SFX::SFX_Button_Small);
        auto voices = AudioBackend::Main().Voices();
        ASSERT_EQ(voices.size(), 2u) << "unrouted, but playing";
        EXPECT_TRUE(voices[0].group.empty());
        Engine::GameObject::Destroy(sound->gameObject());
        loop.Tick();
    }

    // Started before the capture and the clearing below, so nothing from the start-up counts in
    // the checks that follow.
    SoundManager* sound = StartSoundManager();
    Engine::Log::Capture capture;
    AudioBackend::Main().Clear();
    sound->PlaySFX("");
    sound->PlaySFX(SFX::SFX_Unit_Dead);  // no clip under that key
    sound->PlaySFX(SFX::SFX_Unit_Dead);
    sound->Play(nullptr, SoundType::BGM);
    // The clip exists here, but CNT has no source to play it on, so nothing starts and the
    // null-clip message is not logged.
    sound->Play(sound->GetOrAddAudioClip("SFX_Popup_Open"), SoundType::CNT);
    EXPECT_TRUE(AudioBackend::Main().Journal().empty());
    EXPECT_EQ(capture.Count("Failed to GetOrAddAudioClip : key is null or empty"), 1);
    EXPECT_EQ(capture.Count("Failed to GetOrAddAudioClip : SFX_Unit_Dead"), 2)
        << "a miss is not cached";
    // One for the empty key, two for the missing clip and one for the null clip passed directly. A
    // failed lookup therefore still reaches Play.
    EXPECT_EQ(capture.Count("Failed to Play : AudioClip is null"), 4);
    // Two lookups of the same key give the same clip.
    EXPECT_EQ(sound->GetOrAddAudioClip("SFX_Popup_Open"),
              sound->GetOrAddAudioClip("SFX_Popup_Open"));
}

}  // namespace
