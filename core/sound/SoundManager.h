// Plays the background music and the sound effects, and keeps the player's sound settings:
// three switches and three volumes (master, music, effects) applied to the audio mixer's
// exposed parameters, read from the player preferences at start-up and stored in them when
// the application quits or goes to the background (which writes the file, see
// GameLifeManager).
//
//   ManagerHub::Sound()->PlayBGM(BGM::BGM_OutGame);   // restarts it if it already plays
//   ManagerHub::Sound()->PlaySFX(SFX::SFX_Button_Small);
//   ManagerHub::Sound()->EnableBGMChannel(false);     // mutes; BGMVolume keeps its value
//
// Without a mixer (no key, or a key the catalogue lacks) the failure is logged and the two
// sources play unrouted; the switches and volumes are still kept and stored.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/common/ObservableProperty.h"
#include "core/sound/SoundType.h"
#include "core/system/Manager.h"
#include "engine/Assets.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace Quillmoor::System {

class SoundManager final : public Manager {
public:
    static constexpr const char* MasterVolumeParam = "MasterVolume";
    static constexpr const char* BGMVolumeParam = "BGMVolume";
    static constexpr const char* SFXVolumeParam = "SFXVolume";

    /// Clips and the mixer come from `assets` (the game's catalogue unless a test gives one).
    explicit SoundManager(Engine::Assets& assets = Engine::Assets::Main()) : _assets(assets) {}

    ManagerPriority Priority() const override { return ManagerPriority::Sound; }
    /// Loads the mixer, makes the music and effects sources, reads the stored settings and
    /// applies the switches.
    Engine::Task<void> StartUp() override;

    /// Music: stops what plays, then loops the clip from its start.
    void PlayBGM(BGM bgm);
    void PlayBGM(std::string_view bgmKey);
    /// An effect played once, on top of the effects already sounding.
    void PlaySFX(SFX sfx);
    void PlaySFX(std::string_view sfxKey);

    /// Sets the switch, then the channel's parameter to its volume (on) or to volume 0 (off).
    void EnableMasterChannel(bool enable);
    void EnableBGMChannel(bool enable);
    void EnableSFXChannel(bool enable);

    /// Sets the channel's parameter from `volume` (0..1) whatever its switch says; stores the
    /// volume in the observable value only when `shouldSave`.
    void SetMasterVolume(float volume, bool shouldSave);
    void SetBGMVolume(float volume, bool shouldSave);
    void SetSFXVolume(float volume, bool shouldSave);

    /// 20 × ln(max(volume, 0.0001)) dB: volume 1 gives 0 dB, volume 0 about -184.2 dB.
    static float Volume2Db(float volume);
    /// Sets the mixer parameter `param` to Volume2Db(volume); nothing without a mixer.
    void ApplyVolumeToAudioMixer(std::string_view param, float volume);

    /// Writes the six settings into the player preferences (the file is written at quit and on
    /// going to the background).
    void SaveSoundSetting();

    /// The clip of `key`, loaded on first use and kept; null (logged) for an empty key or a
    /// failed load.
    std::shared_ptr<const Engine::AudioClip> GetOrAddAudioClip(std::string_view key);
    /// Plays `clip` as music or as an effect; CNT plays nothing.
    void Play(const std::shared_ptr<const Engine::AudioClip>& clip, SoundType type);

    /// The loaded mixer, or null when start-up found none.
    const std::shared_ptr<Engine::AudioMixer>& AudioMixer() const { return _audioMixer; }
    /// The source of a playable type (BGM, SFX); null before start-up.
    Engine::AudioSource* AudioSourceOf(SoundType type) const;

    ObservableProperty<bool> IsOnMaster{true};
    ObservableProperty<bool> IsOnBGM{true};
    ObservableProperty<bool> IsOnSFX{true};
    ObservableProperty<float> MasterVolume{1.0f};
    ObservableProperty<float> BGMVolume{1.0f};
    ObservableProperty<float> SFXVolume{1.0f};

protected:
    void OnDestroy() override;

private:
    void EnableChannel(ObservableProperty<bool>& isOn, const ObservableProperty<float>& volume,
                       const char* param, bool enable);

    Engine::Assets& _assets;
    std::shared_ptr<Engine::AudioMixer> _audioMixer;
    std::map<std::string, std::shared_ptr<const Engine::AudioClip>, std::less<>> _audioClipDic;
    std::array<Engine::Ref<Engine::AudioSource>, 2> _audioSources{};
    Engine::Connection _quitSave;
    Engine::Connection _pauseSave;
};

}  // namespace Quillmoor::System
