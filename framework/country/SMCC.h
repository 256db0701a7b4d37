// Reads the SIM's country through the Java plugin when the component is added, then releases
// the Java handles. GetISO makes a scene object for it, reads the code and destroys the object
// again.
#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "framework/country/ISimCountryPlugin.h"

namespace TamselFramework::Network {

class SMCC final : public Engine::Component {
public:
    /// The plugin components made from now on use; null restores the headless one.
    static void SetPlugin(std::shared_ptr<ISimCountryPlugin> plugin);

    /// The SIM's country as the plugin reports it ("--" without a SIM), empty when it failed.
    /// Main thread.
    static std::string GetISO();

    std::string iso;

protected:
    /// The creation step: activity, plugin object, "GetSimIso", then every handle released.
    void Awake() override;

private:
    std::shared_ptr<IJavaObject> PluginInstance;
    std::shared_ptr<IJavaObject> HostActivity;
};

}  // namespace TamselFramework::Network
