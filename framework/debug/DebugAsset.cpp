#include "framework/debug/DebugAsset.h"

#include <algorithm>
#include <utility>

#include "framework/common/LazyAsset.h"

namespace TamselFramework::Debug {
namespace {

Common::LazyAsset<DebugAsset>& Asset() {
    static Common::LazyAsset<DebugAsset> asset(DebugAsset::RESOURCE_NAME);
    return asset;
}

}  // namespace

Engine::Result<std::shared_ptr<const DebugAsset>> DebugAsset::Instance() {
    return Asset().Get();
}

bool DebugAsset::IsValidLogLevel(ELogLevel logLevel) {
    auto instance = Instance();
    if (!instance)
        return false;
    return (*instance)->Allows(BuildSetting::BuildSetting::Deploy(), logLevel);
}

bool DebugAsset::Allows(BuildSetting::BuildSetting::EDeploy deploy, ELogLevel logLevel) const {
    using EDeploy = BuildSetting::BuildSetting::EDeploy;
    const std::vector<ELogLevel>* levels = nullptr;
    switch (deploy) {
        case EDeploy::DEV:
            levels = &_devLogLevels;
            break;
        case EDeploy::STAGE:
            levels = &_stageLogLevels;
            break;
        case EDeploy::SERVICE:
            levels = &_serviceLogLevels;
            break;
    }
    if (!levels)
        return false;
    return std::find(levels->begin(), levels->end(), logLevel) != levels->end();
}

void DebugAsset::Read(Engine::SettingsReader& reader) {
    reader.Field("devLogLevels", _devLogLevels);
    reader.Field("stageLogLevels", _stageLogLevels);
    reader.Field("serviceLogLevels", _serviceLogLevels);
}

void DebugAsset::Unload() {
    Asset().Reset();
}

}  // namespace TamselFramework::Debug
