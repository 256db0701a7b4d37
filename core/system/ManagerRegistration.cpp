#include "core/system/ManagerRegistration.h"

#include "core/atlas/AtlasManager.h"
#include "core/data/DataManager.h"
#include "core/data/LocalizeManager.h"
#include "core/save/SaveManager.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"

namespace Quillmoor::System {

bool RegisterCoreManagers() {
    // In priority order, though the hub sorts them anyway.
    bool all = ManagerHub::RegisterManager<DataManager>();
    all = ManagerHub::RegisterManager<AtlasManager>() && all;
    all = ManagerHub::RegisterManager<SaveManager>() && all;
    all = ManagerHub::RegisterManager<SceneManager>() && all;
    all = ManagerHub::RegisterManager<SoundManager>() && all;
    all = ManagerHub::RegisterManager<UIManager>() && all;
    all = ManagerHub::RegisterManager<LocalizeManager>() && all;
    return all;
}

Engine::Result<void> RegisterManagerHubTemplate(Engine::Assets& assets, ManagerHubKeys keys) {
    return assets.RegisterTemplate(MANAGER_HUB_TEMPLATE_KEY, [keys](Engine::GameObject& root) {
        auto* hub = root.AddComponent<ManagerHub>();
        hub->audioMixerKey = keys.audioMixerKey;
        hub->sceneDataBaseKey = keys.sceneDataBaseKey;
        hub->atlasDataBaseKey = keys.atlasDataBaseKey;
    });
}

}  // namespace Quillmoor::System
