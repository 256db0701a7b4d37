/*
 * Turns sound requests into calls on two audio sources, one for looping music and one for
 * overlapping effects, and turns switches and volumes into mixer parameters. A play request
 * resolves its key through a clip cache that holds each loaded asset until OnDestroy. StartUp has
 * to run first, since it creates the sources and loads the mixer. The observable properties are
 * the state that gets saved; the mixer only receives values derived from them or from a volume
 * passed in directly.
 */
#include "core/sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/system/Debug.h"
#include "core/system/GameLifeManager.h"
#include "core/system/ManagerHub.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace Quillmoor::System {

namespace {

constexpr const char* IS_ON_MASTER_KEY = "IsOnMaster";
constexpr const char* IS_ON_BGM_KEY = "IsOnBGM";
constexpr const char* IS_ON_SFX_KEY = "IsOnSFX";
constexpr const char* MASTER_VOLUME_KEY = "MasterVolume";
constexpr const char* BGM_VOLUME_KEY = "BGMVolume";
constexpr const char* SFX_VOLUME_KEY = "SFXVolume";

// A switch is on exactly when the stored value is 1.
bool ReadSwitch(const char* key) {
    // A missing key reads as 1, so a first run starts with the channel on; a stored 2 would count
    // as off.
    return Engine::PlayerPrefs::GetInt(key, 1) == 1;
}

// A stored volume; one outside 0 to 1 (a hand-edited or damaged file) is brought back into
// range with a warning.
float ReadVolume(const char* key) {
    const float stored = Engine::PlayerPrefs::GetFloat(key, 1.0f);
    const float volume = std::clamp(stored, 0.0f, 1.0f);
    // Clamping returns an in-range value unchanged, so the exact comparison is true only when
    // something was corrected: 1.3 becomes 1.0 and warns, 0.7 passes silently.
    if (volume != stored)
        Engine::Log::Warning(std::string("[SoundManager] the stored ") + key + " " +
                             std::to_string(stored) + " is outside 0 to 1; using " +
                             std::to_string(volume));
    return volume;
}

}  // namespace

// Contains no wait, so the body runs through in one go. A mixer failure does not end it: the
// sources and settings are still set up.
Engine::Task<void> SoundManager::StartUp() {
    const std::string key = ManagerHub::AudioMixerKey();
    if (key.empty()) {
        Debug::LogError("AudioMixer Key is null or empty");
    } else if (!_assets.IsValidKey(key)) {
        Debug::LogError("Invalid Key : " + key);
    } else if (auto mixer = _assets.LoadAsset<Engine::AudioMixer>(key)) {
        _audioMixer = *mixer;
    } else {
        Debug::LogError("Failed to load AudioMixer : " + key);
    }

    // The type's name does double duty as the object's name and as the mixer group to search for,
    // and its numeric value is the slot in _audioSources.
    for (SoundType type : {SoundType::BGM, SoundType::SFX}) {
        const std::string name = SoundTypeName(type);
        Engine::GameObject* object = Engine::GameObject::Create(name, gameObject());
        auto* source = object->AddComponent<Engine::AudioSource>();
        if (_audioMixer) {
            auto groups = _audioMixer->FindMatchingGroups(name);
            if (!groups.empty())
                source->outputAudioMixerGroup = groups.front();
        }
        _audioSources[static_cast<std::size_t>(type)] = source;
    }

    // The stored values go into the properties before any channel is enabled, because
    // EnableChannel reads the volume property to compute the mixer level.
    IsOnMaster.SetValue(ReadSwitch(IS_ON_MASTER_KEY));
    IsOnBGM.SetValue(ReadSwitch(IS_ON_BGM_KEY));
    IsOnSFX.SetValue(ReadSwitch(IS_ON_SFX_KEY));
    MasterVolume.SetValue(ReadVolume(MASTER_VOLUME_KEY));
    BGMVolume.SetValue(ReadVolume(BGM_VOLUME_KEY));
    SFXVolume.SetValue(ReadVolume(SFX_VOLUME_KEY));

    EnableMasterChannel(IsOnMaster.Value());
    EnableBGMChannel(IsOnBGM.Value());
    EnableSFXChannel(IsOnSFX.Value());

    // Connected only after the stored settings were read; an earlier save would overwrite them
    // with the defaults.
    _quitSave = GameLifeManager::OnQuitedCallback.Connect([this] { SaveSoundSetting(); });
    // Also when the game goes to the background, which a phone may end without a quit.
    _pauseSave = GameLifeManager::OnPausedCallback.Connect([this] { SaveSoundSetting(); });
    co_return;
}

// The save callbacks capture `this`, so they are disconnected before anything is torn down. The
// cache has one entry per key, so each successful clip load is matched by one release.
void SoundManager::OnDestroy() {
    _quitSave.Disconnect();
    _pauseSave.Disconnect();
    if (_audioMixer)
        _assets.Release(_audioMixer);
    _audioMixer.reset();
    for (auto& [key, clip] : _audioClipDic)
        _assets.Release(clip);
    _audioClipDic.clear();
}

void SoundManager::PlayBGM(BGM bgm) {
    PlayBGM(BGMName(bgm));
}

void SoundManager::PlayBGM(std::string_view bgmKey) {
    Play(GetOrAddAudioClip(bgmKey), SoundType::BGM);
}

void SoundManager::PlaySFX(SFX sfx) {
    PlaySFX(SFXName(sfx));
}

void SoundManager::PlaySFX(std::string_view sfxKey) {
    Play(GetOrAddAudioClip(sfxKey), SoundType::SFX);
}

void SoundManager::EnableMasterChannel(bool enable) {
    EnableChannel(IsOnMaster, MasterVolume, MasterVolumeParam, enable);
}

void SoundManager::EnableBGMChannel(bool enable) {
    EnableChannel(IsOnBGM, BGMVolume, BGMVolumeParam, enable);
}

void SoundManager::EnableSFXChannel(bool enable) {
    EnableChannel(IsOnSFX, SFXVolume, SFXVolumeParam, enable);
}

// Leaves the volume property alone, which is how a muted channel finds its level again. With
// BGMVolume at 0.5, switching off sends volume 0 and switching on sends 0.5, about -13.9 dB.
void SoundManager::EnableChannel(ObservableProperty<bool>& isOn,
                                 const ObservableProperty<float>& volume, const char* param,
                                 bool enable) {
    isOn.SetValue(enable);
    ApplyVolumeToAudioMixer(param, enable ? volume.Value() : 0.0f);
}

// Without `shouldSave` the change is heard but not remembered: after a call with 0.3 and false,
// the next EnableMasterChannel(true) goes back to the value in MasterVolume.
void SoundManager::SetMasterVolume(float volume, bool shouldSave) {
    ApplyVolumeToAudioMixer(MasterVolumeParam, volume);
    if (shouldSave)
        MasterVolume.SetValue(volume);
}

void SoundManager::SetBGMVolume(float volume, bool shouldSave) {
    ApplyVolumeToAudioMixer(BGMVolumeParam, volume);
    if (shouldSave)
        BGMVolume.SetValue(volume);
}

void SoundManager::SetSFXVolume(float volume, bool shouldSave) {
    ApplyVolumeToAudioMixer(SFXVolumeParam, volume);
    if (shouldSave)
        SFXVolume.SetValue(volume);
}

// The floor keeps the logarithm finite, so zero and negative volumes all give the same lowest
// level.
float SoundManager::Volume2Db(float volume) {
    // Natural logarithm, as the stored mixes were tuned with it.
    return 20.0f * std::log(std::max(volume, 0.0001f));
}

void SoundManager::ApplyVolumeToAudioMixer(std::string_view param, float volume) {
    if (_audioMixer)
        _audioMixer->SetFloat(param, Volume2Db(volume));
}

void SoundManager::SaveSoundSetting() {
    // Switches are written as 1 or 0 to match ReadSwitch, which accepts only 1 as on.
    Engine::PlayerPrefs::SetInt(IS_ON_MASTER_KEY, IsOnMaster.Value() ? 1 : 0);
    Engine::PlayerPrefs::SetInt(IS_ON_BGM_KEY, IsOnBGM.Value() ? 1 : 0);
    Engine::PlayerPrefs::SetInt(IS_ON_SFX_KEY, IsOnSFX.Value() ? 1 : 0);
    Engine::PlayerPrefs::SetFloat(MASTER_VOLUME_KEY, MasterVolume.Value());
    Engine::PlayerPrefs::SetFloat(BGM_VOLUME_KEY, BGMVolume.Value());
    Engine::PlayerPrefs::SetFloat(SFX_VOLUME_KEY, SFXVolume.Value());
}

std::shared_ptr<const Engine::AudioClip> SoundManager::GetOrAddAudioClip(std::string_view key) {
    if (key.empty()) {
        Debug::LogError("Failed to GetOrAddAudioClip : key is null or empty");
        return nullptr;
    }
    // The map's transparent comparator lets the string_view be looked up without building a
    // string; one is made only when a clip is inserted.
    if (auto it = _audioClipDic.find(key); it != _audioClipDic.end())
        return it->second;
    // A failed load is not cached, so the next request for the same key tries the catalogue again.
    auto loaded = _assets.LoadAsset<Engine::AudioClip>(key);
    if (!loaded) {
        Debug::LogError("Failed to GetOrAddAudioClip : " + std::string(key));
        return nullptr;
    }
    std::shared_ptr<const Engine::AudioClip> clip = *loaded;
    _audioClipDic.emplace(std::string(key), clip);
    return clip;
}

void SoundManager::Play(const std::shared_ptr<const Engine::AudioClip>& clip, SoundType type) {
    if (!clip) {
        Debug::LogError("Failed to Play : AudioClip is null");
        return;
    }
    Engine::AudioSource* source = AudioSourceOf(type);
    // Null for CNT, before StartUp, or once the source has been destroyed; the request is then
    // dropped without a log.
    if (source == nullptr)
        return;
    // One-shots overlap on the shared source, while music has to replace the source's clip and so
    // cuts off the previous track.
    if (type == SoundType::SFX) {
        source->PlayOneShot(clip);
    } else {
        if (source->IsPlaying())
            source->Stop();
        source->clip = clip;
        source->loop = true;
        source->Play();
    }
}

Engine::AudioSource* SoundManager::AudioSourceOf(SoundType type) const {
    // Keeps the index within the two-element array; CNT would be index 2, one past its end.
    if (type != SoundType::BGM && type != SoundType::SFX)
        return nullptr;
    return _audioSources[static_cast<std::size_t>(type)].Get();
}

}  // namespace Quillmoor::System
