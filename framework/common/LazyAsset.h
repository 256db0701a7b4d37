// A settings asset loaded on first use from the engine's settings folder and kept for the
// process. A failed load is logged by the settings loader, naming the file and the reason, and
// is remembered: later reads answer the same error instead of logging it again every frame.
#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/Result.h"
#include "engine/Settings.h"

namespace TamselFramework::Common {

template <Engine::SettingsRecord T>
class LazyAsset {
public:
    explicit LazyAsset(std::string resourceName) : _name(std::move(resourceName)) {}

    /// The loaded asset, or the reason it could not be loaded.
    Engine::Result<std::shared_ptr<const T>> Get() {
        std::lock_guard lock(_mutex);
        if (_value)
            return _value;
        if (_error)
            return Engine::Result<std::shared_ptr<const T>>::Fail(*_error);
        auto loaded = Engine::Settings::Load<T>(_name);
        if (!loaded) {
            _error = "resource \"" + _name + "\" could not be loaded: " + loaded.Error();
            return Engine::Result<std::shared_ptr<const T>>::Fail(*_error);
        }
        _value = std::make_shared<const T>(std::move(loaded).Value());
        return _value;
    }

    /// Forgets the asset or the failure; the next Get() loads again.
    void Reset() {
        std::lock_guard lock(_mutex);
        _value.reset();
        _error.reset();
    }

private:
    std::string _name;
    std::mutex _mutex;
    std::shared_ptr<const T> _value;
    std::optional<std::string> _error;
};

}  // namespace TamselFramework::Common
