// The platform game-service sign-in: configures the service and the account plugin with the
// app's web client id, and authenticates the local user.
#pragma once
#include <memory>

#include "framework/signin/IPlatformGameService.h"
#include "framework/signin/IPlatformSign.h"

namespace TamselFramework::Network {

class PlatformSign_Google final : public IPlatformSign {
public:
    PlatformSign_Google(std::shared_ptr<IPlatformGameService> service,
                        std::shared_ptr<IAccountSignInPlugin> accountPlugin);

    void Initialize() override;
    void SignIn(std::function<void(std::string token)> successCallback,
                std::function<void()> failedCallback) override;
    void SignOut() override;

private:
    std::shared_ptr<IPlatformGameService> _service;
    std::shared_ptr<IAccountSignInPlugin> _accountPlugin;
};

}  // namespace TamselFramework::Network
