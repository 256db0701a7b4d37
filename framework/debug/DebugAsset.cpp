#include "framework/debug/DebugAsset.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/common/LazyAsset.h"
#include "framework/common/SettingsReader.h"

namespace TamselFramework::Debug {
namespace {

constexpr std::array<std::pair<std::string_view, DebugAsset::ELogLevel>, 3> LEVEL_NAMES{{
    {"LOG", DebugAsset::ELogLevel::LOG},
    {"WARNING", DebugAsset::ELogLevel::WARNING},
    {"ERROR", DebugAsset::ELogLevel::ERROR},
}};

Common::LazyAsset<DebugAsset>& Asset() {
    static Common::LazyAsset<DebugAsset> asset(DebugAsset::RESOURCE_NAME, &DebugAsset::FromJson);
    return asset;
}

}  // namespace

Engine::Result<std::shared_ptr<const DebugAsset>> DebugAsset::Instance() { return Asset().Get(); }

bool DebugAsset::IsValidLogLevel(ELogLevel logLevel) {
    auto instance = Instance();
    if (!instance) return false;
    return (*instance)->Allows(BuildSetting::BuildSetting::Deploy(), logLevel);
}

bool DebugAsset::Allows(BuildSetting::BuildSetting::EDeploy deploy, ELogLevel logLevel) const {
    using EDeploy = BuildSetting::BuildSetting::EDeploy;
    const std::vector<ELogLevel>* levels = nullptr;
    switch (deploy) {
        case EDeploy::DEV: levels = &_devLogLevels; break;
        case EDeploy::STAGE: levels = &_stageLogLevels; break;
        case EDeploy::SERVICE: levels = &_serviceLogLevels; break;
    }
    if (!levels) return false;
    return std::find(levels->begin(), levels->end(), logLevel) != levels->end();
}

Engine::Result<DebugAsset> DebugAsset::FromJson(const nlohmann::json& json) {
    DebugAsset asset;
    Common::SettingsReader reader(json, RESOURCE_NAME);
    auto names = Common::EnumNames<ELogLevel>(LEVEL_NAMES);
    reader.EnumList("devLogLevels", asset._devLogLevels, names);
    reader.EnumList("stageLogLevels", asset._stageLogLevels, names);
    reader.EnumList("serviceLogLevels", asset._serviceLogLevels, names);
    if (auto done = reader.Finish(); !done) return Engine::Error{done.Error()};
    return asset;
}

void DebugAsset::Unload() { Asset().Reset(); }

}  // namespace TamselFramework::Debug
