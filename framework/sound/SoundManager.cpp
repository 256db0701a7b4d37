/*
 * Loads two clip tables once and plays from them by name. Initialize must come first: until then
 * both tables are empty, so every name is treated as unknown. An effect goes from its table to the
 * first idle player, while music goes to its one player and replaces what that held. The tables
 * hold what is played, and _loadedClips holds what must go back to the catalogue in OnDestroy.
 */
#include "framework/sound/SoundManager.h"

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace TamselFramework::Sound {

namespace {

// "Sounds/Sfx/Hit" is known as "Hit".
std::string ClipName(const std::string& key) {
    // A key without a slash is its own name, and one ending in a slash gives an empty name.
    std::size_t slash = key.rfind('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

}  // namespace

Engine::AudioSource* SoundManager::MakePlayer(const char* name) {
    auto* object = Engine::GameObject::Create(name, gameObject());
    return object->AddComponent<Engine::AudioSource>();
}

void SoundManager::Initialize() {
    if (_isInitialized)
        return;
    _bgmPlayer = MakePlayer("BGM_Player");
    _sfxPlayerList.clear();
    for (int i = 0; i < SFX_PLAYER_COUNT; ++i)
        _sfxPlayerList.emplace_back(MakePlayer("SFX_Player"));
    // The preferences are read just this once, so changing them later does not alter the
    // multipliers.
    masterVolumeSFX = static_cast<float>(Engine::PlayerPrefs::GetInt(SFX_PREF, 1));
    masterVolumeBGM = static_cast<float>(Engine::PlayerPrefs::GetInt(BGM_PREF, 1));
    LoadClips(BGM_FOLDER, _bgmAudioClipsDic);
    LoadClips(SFX_FOLDER, _sfxAudioClipsDic);
    _isInitialized = true;
}

void SoundManager::LoadClips(const char* folder, ClipMap& clips) {
    Engine::Assets& assets = Engine::Assets::Main();
    for (const std::string& key : assets.KeysWithLabel(folder)) {
        auto loaded = assets.LoadAsset<Engine::AudioClip>(key);
        if (!loaded)
            continue;  // the catalogue has logged why
        std::shared_ptr<Engine::AudioClip> clip = std::move(loaded).Value();
        const std::string name = ClipName(key);
        if (clips.contains(name)) {
            Engine::Log::Warning("[ SoundManager ] " + std::string(folder) +
                                 " has two clips named " + name + "; the first is kept.");
            // The duplicate is not recorded in _loadedClips, so it has to be given back here.
            assets.Release(clip);
            continue;
        }
        _loadedClips.push_back(clip);
        // Players tell their clips apart by name, so each carries the name it is played by.
        if (clip->name == name) {
            clips.emplace(name, clip);
        } else {
            // A copy is renamed instead of the catalogue's own object, which stays unchanged in
            // _loadedClips for its release.
            auto named = std::make_shared<Engine::AudioClip>(*clip);
            named->name = name;
            clips.emplace(name, std::move(named));
        }
    }
}

void SoundManager::PlaySFX(std::string_view inName, bool isAllowDuplicate, float volume) {
    auto it = _sfxAudioClipsDic.find(inName);
    if (it == _sfxAudioClipsDic.end()) {
        Engine::Log::Info(std::string(inName) + " is not Contained sfxAudioClipsDic");
        return;
    }
    if (!isAllowDuplicate && IsSFXPlaying(inName))
        return;
    Engine::AudioSource* player = GetSFXAudioSource();
    if (player == nullptr)
        return;
    player->loop = false;
    player->clip = it->second;
    // With a multiplier of 1 and a volume of 0.5 the player gets 0.5; with a multiplier of 0 it
    // gets 0 and Play is still called.
    player->volume = masterVolumeSFX * volume;
    player->Play();
}

bool SoundManager::IsSFXPlaying(std::string_view inName) const {
    for (const auto& entry : _sfxPlayerList) {
        const Engine::AudioSource* player = entry.Get();
        // A player keeps its clip after finishing, so a matching name alone is not enough;
        // IsPlaying decides.
        if (player != nullptr && player->clip && player->clip->name == inName &&
            player->IsPlaying())
            return true;
    }
    return false;
}

Engine::AudioSource* SoundManager::GetSFXAudioSource() const {
    for (const auto& entry : _sfxPlayerList) {
        Engine::AudioSource* player = entry.Get();
        if (player != nullptr && !player->IsPlaying())
            return player;
    }
    return nullptr;
}

void SoundManager::PlayBGM(std::string_view inName, float volume) {
    auto it = _bgmAudioClipsDic.find(inName);
    if (it == _bgmAudioClipsDic.end()) {
        Engine::Log::Info(std::string(inName) + " is not Contained bgmAudioClipsDic");
        return;
    }
    Engine::AudioSource* player = _bgmPlayer.Get();
    if (player == nullptr)
        return;
    player->loop = true;
    player->volume = masterVolumeBGM * volume;
    player->clip = it->second;
    player->Play();
}

void SoundManager::SetBGMVolume(float inVolume) {
    // Computed from the multiplier, not the current volume, so repeated calls do not compound: 0.5
    // set twice stays 0.5 with a multiplier of 1. The next PlayBGM overwrites it.
    if (Engine::AudioSource* player = _bgmPlayer.Get())
        player->volume = masterVolumeBGM * inVolume;
}

std::vector<Engine::AudioSource*> SoundManager::SFXPlayers() const {
    std::vector<Engine::AudioSource*> players;
    for (const auto& entry : _sfxPlayerList) {
        if (Engine::AudioSource* player = entry.Get())
            players.push_back(player);
    }
    return players;
}

void SoundManager::OnDestroy() {
    // Releases the catalogue's objects, not the renamed copies held by the tables.
    for (const auto& clip : _loadedClips)
        Engine::Assets::Main().Release(clip);
    _loadedClips.clear();
}

}  // namespace TamselFramework::Sound
