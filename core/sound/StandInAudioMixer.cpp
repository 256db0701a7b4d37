/*
 * Registers a factory that builds an audio mixer with the group names and parameter names
 * SoundManager looks up, so its routing and volume calls find their targets.
 */
#include "core/sound/StandInAudioMixer.h"

#include <functional>
#include <memory>
#include <vector>

#include "core/sound/SoundManager.h"
#include "engine/audio/AudioMixer.h"

namespace Quillmoor::System {

Engine::Result<void> RegisterStandInAudioMixer(Engine::Assets& assets, const std::string& key) {
    // The lambda captures the key by value, since it may run after the caller's string is gone.
    return assets.RegisterAsset<Engine::AudioMixer>(
        key, std::function<std::shared_ptr<Engine::AudioMixer>()>([key] {
            return std::make_shared<Engine::AudioMixer>(
                key, std::vector<std::string>{"Master", "BGM", "SFX"},
                std::vector<std::string>{SoundManager::MasterVolumeParam,
                                         SoundManager::BGMVolumeParam,
                                         SoundManager::SFXVolumeParam});
        }));
}

}  // namespace Quillmoor::System
