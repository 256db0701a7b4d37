// The mixer the sound manager expects, for as long as the game ships no mixer asset of its
// own: the groups "Master", "BGM" and "SFX" and the three exposed volumes, each at 0 dB.
#pragma once
#include <string>

#include "engine/Assets.h"
#include "engine/Result.h"

namespace Quillmoor::System {

/// Registers that mixer under `key` in `assets`; an error when the key is taken.
Engine::Result<void> RegisterStandInAudioMixer(Engine::Assets& assets, const std::string& key);

}  // namespace Quillmoor::System
