/*
 * Serves the app's identification texts from one cached settings asset. The getters go through
 * FieldOf and Instance() to a shared LazyAsset, so the first read loads it, and the success or
 * failure is kept until Unload(). Empty text can mean a failed load or an empty field; Instance()
 * tells the two apart.
 */
#include "framework/common/TamselFrameworkConfig.h"

#include "framework/common/LazyAsset.h"

namespace TamselFramework::Common {
namespace {

LazyAsset<TamselFrameworkConfig>& Asset() {
    static LazyAsset<TamselFrameworkConfig> asset(TamselFrameworkConfig::RESOURCE_NAME);
    return asset;
}

template <typename Field>
std::string FieldOf(Field field) {
    // Holding the shared pointer keeps the record alive while the field is copied, even if
    // Unload() runs on another thread.
    auto instance = TamselFrameworkConfig::Instance();
    return instance ? (*instance).get()->*field : std::string();
}

}  // namespace

Engine::Result<std::shared_ptr<const TamselFrameworkConfig>> TamselFrameworkConfig::Instance() {
    return Asset().Get();
}

std::string TamselFrameworkConfig::ProjectCode() {
    return FieldOf(&TamselFrameworkConfig::_projectCode);
}
std::string TamselFrameworkConfig::GPGSSignInWebClientID() {
    return FieldOf(&TamselFrameworkConfig::_gpgsSignInWebClientID);
}
std::string TamselFrameworkConfig::NotificationChannelID() {
    return FieldOf(&TamselFrameworkConfig::_notificationChannelID);
}
std::string TamselFrameworkConfig::UIAutoGeneratorNamespace() {
    return FieldOf(&TamselFrameworkConfig::_uiAutoGeneratorNamespace);
}

void TamselFrameworkConfig::Read(Engine::SettingsReader& reader) {
    reader.Field("projectCode", _projectCode);
    reader.Field("gpgsSignInWebClientID", _gpgsSignInWebClientID);
    reader.Field("notificationChannelID", _notificationChannelID);
    reader.Field("uiAutoGeneratorNamespace", _uiAutoGeneratorNamespace);
}

// Drops only the cached pointer; records already handed out by Instance() stay valid.
void TamselFrameworkConfig::Unload() {
    Asset().Reset();
}

}  // namespace TamselFramework::Common
