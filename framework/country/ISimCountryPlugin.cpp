#include "framework/country/ISimCountryPlugin.h"

#include <stdexcept>

namespace TamselFramework::Network {

class HeadlessSimCountryPlugin::Object final : public IJavaObject {
public:
    explicit Object(int& disposed) : _disposed(disposed) {}
    void Dispose() override { ++_disposed; }

private:
    int& _disposed;
};

std::shared_ptr<IJavaObject> HeadlessSimCountryPlugin::CurrentActivity() {
    if (_failAt == Step::CurrentActivity)
        throw std::runtime_error("no current activity");
    ++_handles;
    return std::make_shared<Object>(_disposed);
}

std::shared_ptr<IJavaObject> HeadlessSimCountryPlugin::Instance(IJavaObject&) {
    if (_failAt == Step::Instance)
        throw std::runtime_error(std::string("java.lang.ClassNotFoundException: ") + CLASS_NAME);
    ++_handles;
    return std::make_shared<Object>(_disposed);
}

std::string HeadlessSimCountryPlugin::GetSimIso(IJavaObject&) {
    ++_getSimIsoCalls;
    if (_failAt == Step::GetSimIso)
        throw std::runtime_error("GetSimIso failed");
    return _iso;
}

}  // namespace TamselFramework::Network
