// What identifies the app to the maker's services and to the platform: the project code sent with
// the login, the sign-in web client id and the local-notification channel id. Loaded on first use
// from the settings asset "TamselFrameworkConfig"; a missing asset is logged once, naming it, and
// the getters then answer empty text.
#pragma once
#include <memory>
#include <string>

#include "engine/Result.h"
#include "engine/Settings.h"

namespace TamselFramework::Common {

class TamselFrameworkConfig {
public:
    static constexpr const char* RESOURCE_NAME = "TamselFrameworkConfig";

    /// The loaded asset, or the reason it could not be loaded.
    static Engine::Result<std::shared_ptr<const TamselFrameworkConfig>> Instance();

    static std::string ProjectCode();
    static std::string GPGSSignInWebClientID();
    static std::string NotificationChannelID();
    static std::string UIAutoGeneratorNamespace();

    void Read(Engine::SettingsReader& reader);

    /// Forgets the loaded asset, so the next read loads it again.
    static void Unload();

    std::string _projectCode;
    std::string _gpgsSignInWebClientID;
    std::string _notificationChannelID;
    std::string _uiAutoGeneratorNamespace;
};

}  // namespace TamselFramework::Common
