/*
 * Fills the manager hub's list and registers the template the hub itself is built from. A refused
 * manager does not stop the others: its simple type name goes onto a shared list, which becomes
 * one error at the end.
 */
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

namespace {

template <typename T>
void Register(std::vector<std::string>& refused) {
    if (!ManagerHub::RegisterManager<T>())
        refused.push_back(SimpleTypeName<T>());
}

}  // namespace

// The first name gets no comma in front, since the list is still empty then: DataManager and
// UIManager give "'DataManager', 'UIManager'".
Engine::Result<void> RefusedManagers(const std::vector<std::string>& names) {
    if (names.empty())
        return Engine::Ok();
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "'" : ", '") + name + "'";
    return Engine::Result<void>::Fail("the manager hub refused " + list + " (listed already)");
}

Engine::Result<void> RegisterCoreManagers() {
    // In priority order, though the hub sorts them anyway.
    std::vector<std::string> refused;
    Register<DataManager>(refused);
    Register<AtlasManager>(refused);
    Register<SaveManager>(refused);
    Register<SceneManager>(refused);
    Register<SoundManager>(refused);
    Register<UIManager>(refused);
    Register<LocalizeManager>(refused);
    return RefusedManagers(refused);
}

Engine::Result<void> RegisterManagerHubTemplate(Engine::Assets& assets, ManagerHubKeys keys) {
    // The keys are captured by value because the builder outlives this call; it runs when the
    // template is instantiated.
    return assets.RegisterTemplate(MANAGER_HUB_TEMPLATE_KEY, [keys](Engine::GameObject& root) {
        auto* hub = root.AddComponent<ManagerHub>();
        hub->audioMixerKey = keys.audioMixerKey;
        hub->sceneDataBaseKey = keys.sceneDataBaseKey;
        hub->atlasDataBaseKey = keys.atlasDataBaseKey;
    });
}

}  // namespace Quillmoor::System
