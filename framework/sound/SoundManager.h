// The framework's own small sound player, apart from the game's sound manager: one looping
// music player and four one-shot effect players, playing clips by name from the resource
// folders "Sounds/Bgm" and "Sounds/Sfx" (catalogue labels of those names; a clip is known by
// the last part of its key). Music and effect volumes are multiplied by the player preferences
// "BGM" and "SFX" (whole numbers, 1 when unset), which it reads and never writes.
//
//   auto& sound = TamselFramework::Sound::SoundManager::Instance();
//   sound.Initialize();
//   sound.PlaySFX("SampleSound", true, 1.0f);   // dropped silently while all four players play
//
// Main thread only.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/common/SingleComponent.h"

namespace TamselFramework::Sound {

class SoundManager final : public Common::SingleComponent<SoundManager> {
public:
    static constexpr std::string_view FULL_TYPE_NAME = "TamselFramework.Sound.SoundManager";
    static constexpr int SFX_PLAYER_COUNT = 4;
    static constexpr const char* BGM_FOLDER = "Sounds/Bgm";
    static constexpr const char* SFX_FOLDER = "Sounds/Sfx";
    static constexpr const char* BGM_PREF = "BGM";
    static constexpr const char* SFX_PREF = "SFX";

    SoundManager() = default;

    /// Makes the players under this object, reads the two multipliers and loads the clips of
    /// both folders; once, later calls do nothing.
    void Initialize();

    /// Plays the effect once on the first free player at masterVolumeSFX × `volume`. Without
    /// `isAllowDuplicate`, nothing plays while the same effect still plays; with every player
    /// busy nothing plays. An unknown name is logged.
    void PlaySFX(std::string_view inName, bool isAllowDuplicate, float volume);
    /// Whether some effect player plays the effect of that name.
    bool IsSFXPlaying(std::string_view inName) const;
    /// The first effect player that is not playing; null when all are.
    Engine::AudioSource* GetSFXAudioSource() const;

    /// Loops the music from its start at masterVolumeBGM × `volume`, also when it already
    /// plays. An unknown name is logged.
    void PlayBGM(std::string_view inName, float volume);
    /// The music player's volume becomes masterVolumeBGM × `inVolume`.
    void SetBGMVolume(float inVolume);

    bool IsInitialized() const { return _isInitialized; }
    Engine::AudioSource* BGMPlayer() const { return _bgmPlayer.Get(); }
    /// The effect players, in creation order.
    std::vector<Engine::AudioSource*> SFXPlayers() const;

    float masterVolumeBGM = 1.0f;
    float masterVolumeSFX = 1.0f;

protected:
    void OnDestroy() override;

private:
    using ClipMap = std::map<std::string, std::shared_ptr<const Engine::AudioClip>, std::less<>>;

    Engine::AudioSource* MakePlayer(const char* name);
    void LoadClips(const char* folder, ClipMap& clips);

    bool _isInitialized = false;
    Engine::Ref<Engine::AudioSource> _bgmPlayer;
    std::vector<Engine::Ref<Engine::AudioSource>> _sfxPlayerList;
    ClipMap _bgmAudioClipsDic;
    ClipMap _sfxAudioClipsDic;
    /// The assets as the catalogue gave them, released with this manager.
    std::vector<std::shared_ptr<Engine::AudioClip>> _loadedClips;
};

}  // namespace TamselFramework::Sound
