#include "framework/country/SMCC.h"

#include <exception>
#include <mutex>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace TamselFramework::Network {
namespace {

std::mutex g_pluginMutex;
std::shared_ptr<ISimCountryPlugin> g_plugin;

std::shared_ptr<ISimCountryPlugin> CurrentPlugin() {
    std::lock_guard lock(g_pluginMutex);
    if (!g_plugin)
        g_plugin = std::make_shared<HeadlessSimCountryPlugin>();
    return g_plugin;
}

}  // namespace

void SMCC::SetPlugin(std::shared_ptr<ISimCountryPlugin> plugin) {
    std::lock_guard lock(g_pluginMutex);
    g_plugin = std::move(plugin);
}

std::string SMCC::GetISO() {
    auto* object = Engine::GameObject::Create();
    std::string iso = object->AddComponent<SMCC>()->iso;
    // One look-up, one object: nothing is left behind in the scene.
    Engine::Destroy(object);
    return iso;
}

void SMCC::Awake() {
    auto plugin = CurrentPlugin();
    try {
        HostActivity = plugin->CurrentActivity();
        PluginInstance = plugin->Instance(*HostActivity);
        iso = plugin->GetSimIso(*PluginInstance);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[ SMCC ] The SIM country could not be read: ") + e.what());
    }
    if (PluginInstance)
        PluginInstance->Dispose();
    if (HostActivity)
        HostActivity->Dispose();
    PluginInstance.reset();
    HostActivity.reset();
}

}  // namespace TamselFramework::Network
