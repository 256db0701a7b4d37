/*
 * Turns the platform service's yes-or-no authentication into a token or a failure. Initialize
 * hands over both configurations and activates the service, and the manager calls it before
 * SignIn; SignIn reads the token only after a successful answer. The account plugin is just
 * configured here, while signing in and out goes through the service.
 */
#include "framework/signin/PlatformSign_Google.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "framework/common/TamselFrameworkConfig.h"

namespace TamselFramework::Network {

PlatformSign_Google::PlatformSign_Google(std::shared_ptr<IPlatformGameService> service,
                                         std::shared_ptr<IAccountSignInPlugin> accountPlugin)
    : _service(std::move(service)), _accountPlugin(std::move(accountPlugin)) {}

void PlatformSign_Google::Initialize() {
    PlatformGameServiceConfiguration configuration;
    configuration.RequestServerAuthCode = true;
    configuration.ForceRefreshToken = false;
    configuration.EnableSavedGames = true;
    configuration.RequestIdToken = true;
    configuration.RequestEmail = true;
    _service->Initialize(configuration);
    _service->SetDebugLogEnabled(true);
    _service->Activate();

    AccountSignInConfiguration account;
    account.WebClientId = Common::TamselFrameworkConfig::GPGSSignInWebClientID();
    account.RequestEmail = true;
    account.RequestIdToken = true;
    account.UseGameSignIn = false;
    _accountPlugin->Configure(account);
}

void PlatformSign_Google::SignIn(std::function<void(std::string token)> successCallback,
                                 std::function<void()> failedCallback) {
    // Captures the service rather than this, so an answer can still be handled after this object
    // has been replaced by a new one.
    _service->Authenticate([service = _service, successCallback = std::move(successCallback),
                            failedCallback = std::move(failedCallback)](bool success) {
        if (!success) {
            if (failedCallback)
                failedCallback();
            return;
        }
        // The token as the service has it at this moment; it may not be issued yet.
        std::string token;
        // Only the token read is guarded: a std::exception from it becomes a failure, while one
        // thrown by successCallback passes on to the service.
        try {
            token = service->LocalUserIdToken();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("[ PlatformSign_Google ] ") + e.what());
            if (failedCallback)
                failedCallback();
            return;
        }
        if (successCallback)
            successCallback(std::move(token));
    });
}

void PlatformSign_Google::SignOut() {
    _service->SignOut();
}

}  // namespace TamselFramework::Network
