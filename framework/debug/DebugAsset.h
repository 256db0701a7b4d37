// The log levels that pass the framework's log facade, one list per deploy level. Loaded on
// first use from the settings asset "Debug". A missing asset is logged once, naming it, and then
// nothing passes, as with empty lists.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Result.h"
#include "engine/Settings.h"
#include "framework/buildsetting/BuildSetting.h"

namespace TamselFramework::Debug {

class DebugAsset {
public:
    static constexpr const char* RESOURCE_NAME = "Debug";

    enum class ELogLevel { LOG = 0, WARNING = 1, ERROR = 2 };

    /// The loaded asset, or the reason it could not be loaded.
    static Engine::Result<std::shared_ptr<const DebugAsset>> Instance();

    /// Whether `logLevel` is in the list of the build's deploy level.
    static bool IsValidLogLevel(ELogLevel logLevel);

    /// Whether `logLevel` is in the list of `deploy`.
    bool Allows(BuildSetting::BuildSetting::EDeploy deploy, ELogLevel logLevel) const;

    void Read(Engine::SettingsReader& reader);

    /// Forgets the loaded asset, so the next call loads it again.
    static void Unload();

    std::vector<ELogLevel> _devLogLevels;
    std::vector<ELogLevel> _stageLogLevels;
    std::vector<ELogLevel> _serviceLogLevels;
};

}  // namespace TamselFramework::Debug

template <>
struct Engine::EnumNames<TamselFramework::Debug::DebugAsset::ELogLevel> {
    using E = TamselFramework::Debug::DebugAsset::ELogLevel;
    static constexpr std::pair<const char*, E> VALUES[] = {
        {"LOG", E::LOG}, {"WARNING", E::WARNING}, {"ERROR", E::ERROR}};
};
