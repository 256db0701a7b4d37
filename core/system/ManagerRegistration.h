// What the composition root calls before the boot to give the hub its managers and its
// template. The managers of the runtime core are listed here as they are built; the other
// subsystems add theirs beside them.
//
//   Quillmoor::System::RegisterCoreManagers();
//   Quillmoor::System::RegisterManagerHubTemplate(Engine::Assets::Main(), keys);
#pragma once
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Result.h"
#include "engine/Settings.h"

namespace Quillmoor::System {

/// The asset keys the hub's template carries (settings asset "ManagerHub").
struct ManagerHubKeys {
    std::string audioMixerKey;
    std::string sceneDataBaseKey;
    std::string atlasDataBaseKey;

    void Read(Engine::SettingsReader& reader) {
        reader.Field("audioMixerKey", audioMixerKey);
        reader.Field("sceneDataBaseKey", sceneDataBaseKey);
        reader.Field("atlasDataBaseKey", atlasDataBaseKey);
    }
};

/// The hub's template key.
inline constexpr const char* MANAGER_HUB_TEMPLATE_KEY = "ManagerHub";

/// Lists the runtime core's managers in the hub: data, atlas, save, scene, sound, UI
/// and localization. An error naming every manager the hub refused (listed already).
Engine::Result<void> RegisterCoreManagers();

/// The error of a registration the hub refused for the named managers; Ok when none was.
Engine::Result<void> RefusedManagers(const std::vector<std::string>& names);

/// Registers the "ManagerHub" template: an object with the hub on it, holding `keys`.
Engine::Result<void> RegisterManagerHubTemplate(Engine::Assets& assets, ManagerHubKeys keys);

}  // namespace Quillmoor::System
