#include "framework/common/TamselFrameworkConfig.h"

#include "framework/common/LazyAsset.h"
#include "framework/common/SettingsReader.h"

namespace TamselFramework::Common {
namespace {

LazyAsset<TamselFrameworkConfig>& Asset() {
    static LazyAsset<TamselFrameworkConfig> asset(TamselFrameworkConfig::RESOURCE_NAME, &TamselFrameworkConfig::FromJson);
    return asset;
}

template <typename Field>
std::string Read(Field field) {
    auto instance = TamselFrameworkConfig::Instance();
    return instance ? (*instance).get()->*field : std::string();
}

}  // namespace

Engine::Result<std::shared_ptr<const TamselFrameworkConfig>> TamselFrameworkConfig::Instance() { return Asset().Get(); }

std::string TamselFrameworkConfig::ProjectCode() { return Read(&TamselFrameworkConfig::_projectCode); }
std::string TamselFrameworkConfig::GPGSSignInWebClientID() { return Read(&TamselFrameworkConfig::_gpgsSignInWebClientID); }
std::string TamselFrameworkConfig::NotificationChannelID() { return Read(&TamselFrameworkConfig::_notificationChannelID); }
std::string TamselFrameworkConfig::UIAutoGeneratorNamespace() {
    return Read(&TamselFrameworkConfig::_uiAutoGeneratorNamespace);
}

Engine::Result<TamselFrameworkConfig> TamselFrameworkConfig::FromJson(const nlohmann::json& json) {
    TamselFrameworkConfig config;
    SettingsReader reader(json, RESOURCE_NAME);
    reader.String("projectCode", config._projectCode);
    reader.String("gpgsSignInWebClientID", config._gpgsSignInWebClientID);
    reader.String("notificationChannelID", config._notificationChannelID);
    reader.String("uiAutoGeneratorNamespace", config._uiAutoGeneratorNamespace);
    if (auto done = reader.Finish(); !done) return Engine::Error{done.Error()};
    return config;
}

void TamselFrameworkConfig::Unload() { Asset().Reset(); }

}  // namespace TamselFramework::Common
