// A settings asset loaded on first use from FrameworkResources and kept for the process.
// A failed load is reported once (an error naming the resource) and tried again on the next
// use, so a resource folder set later still takes effect.
#pragma once
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Result.h"
#include "framework/common/FrameworkResources.h"

namespace TamselFramework::Common {

template <typename T>
class LazyAsset {
public:
    using Parser = Engine::Result<T> (*)(const nlohmann::json& json);

    LazyAsset(std::string resourceName, Parser parse) : _name(std::move(resourceName)), _parse(parse) {}

    /// The loaded asset, or the reason it could not be loaded.
    Engine::Result<std::shared_ptr<const T>> Get() {
        std::lock_guard lock(_mutex);
        if (_value) return _value;
        auto failed = [&](const std::string& message) {
            if (!_reported) Engine::Log::Error("[ " + _name + " ] " + message);
            _reported = true;
            return Engine::Result<std::shared_ptr<const T>>::Fail(message);
        };
        auto json = FrameworkResources::Load(_name);
        if (!json) return failed(json.Error());
        auto parsed = _parse(*json);
        if (!parsed) return failed(parsed.Error());
        _value = std::make_shared<const T>(std::move(parsed).Value());
        _reported = false;
        return _value;
    }

    /// Forgets the loaded asset; the next Get() loads it again.
    void Reset() {
        std::lock_guard lock(_mutex);
        _value.reset();
        _reported = false;
    }

    const std::string& Name() const { return _name; }

private:
    std::string _name;
    Parser _parse;
    std::mutex _mutex;
    std::shared_ptr<const T> _value;
    bool _reported = false;
};

}  // namespace TamselFramework::Common
