// A sign-in back end of the platform sign-in manager. Exactly one of the two callbacks runs
// when the platform reports, on whatever thread the platform reports on.
#pragma once
#include <functional>
#include <string>

namespace TamselFramework::Network {

class IPlatformSign {
public:
    virtual ~IPlatformSign() = default;
    /// Configures the platform service.
    virtual void Initialize() = 0;
    /// `successCallback` gets the platform's ID token (possibly empty).
    virtual void SignIn(std::function<void(std::string token)> successCallback,
                        std::function<void()> failedCallback) = 0;
    virtual void SignOut() = 0;
};

}  // namespace TamselFramework::Network
