// The Android Java plugin that reports the SIM's country, reached through the engine's Java
// bridge: the current activity, the static "instance" of "com.example.mcc.MccMain" made with it,
// and that object's "GetSimIso", which answers a two-letter code, or "--" without a SIM. Any
// step may throw (the class missing, a bridge error).
#pragma once
#include <memory>
#include <string>

namespace TamselFramework::Network {

/// A handle on a Java object; Dispose releases it.
class IJavaObject {
public:
    virtual ~IJavaObject() = default;
    virtual void Dispose() = 0;
};

class ISimCountryPlugin {
public:
    static constexpr const char* CLASS_NAME = "com.example.mcc.MccMain";
    static constexpr const char* NO_SIM = "--";

    virtual ~ISimCountryPlugin() = default;
    /// The engine's current Android activity.
    virtual std::shared_ptr<IJavaObject> CurrentActivity() = 0;
    /// The static "instance" of CLASS_NAME, called with the activity.
    virtual std::shared_ptr<IJavaObject> Instance(IJavaObject& activity) = 0;
    /// "GetSimIso" called on the plugin object.
    virtual std::string GetSimIso(IJavaObject& pluginInstance) = 0;
};

/// No phone, no SIM: answers "--" unless a test scripts a code or a failing step. Records the
/// calls and the disposals.
class HeadlessSimCountryPlugin final : public ISimCountryPlugin {
public:
    enum class Step { None, CurrentActivity, Instance, GetSimIso };

    std::shared_ptr<IJavaObject> CurrentActivity() override;
    std::shared_ptr<IJavaObject> Instance(IJavaObject& activity) override;
    std::string GetSimIso(IJavaObject& pluginInstance) override;

    void SetSimIso(std::string iso) { _iso = std::move(iso); }
    /// The step that throws from now on.
    void FailAt(Step step) { _failAt = step; }

    int GetSimIsoCalls() const { return _getSimIsoCalls; }
    int Disposed() const { return _disposed; }
    int Handles() const { return _handles; }

private:
    class Object;

    std::string _iso = NO_SIM;
    Step _failAt = Step::None;
    int _getSimIsoCalls = 0;
    int _handles = 0;
    int _disposed = 0;
};

}  // namespace TamselFramework::Network
