// The platform game service and the account sign-in plugin, seen through the calls the platform
// sign-in makes. The service answers an authentication on its own thread, whenever it decides.
#pragma once
#include <functional>
#include <string>

namespace TamselFramework::Network {

/// The options the game asks of the platform game service.
struct PlatformGameServiceConfiguration {
    bool RequestServerAuthCode = false;
    bool ForceRefreshToken = false;
    bool EnableSavedGames = false;
    bool RequestIdToken = false;
    bool RequestEmail = false;
    bool operator==(const PlatformGameServiceConfiguration&) const = default;
};

class IPlatformGameService {
public:
    virtual ~IPlatformGameService() = default;
    virtual void Initialize(const PlatformGameServiceConfiguration& configuration) = 0;
    virtual void SetDebugLogEnabled(bool enabled) = 0;
    /// Makes it the engine's social platform.
    virtual void Activate() = 0;
    /// Authenticates the local user; `onDone(success)` runs once, on any thread.
    virtual void Authenticate(std::function<void(bool success)> onDone) = 0;
    /// The local user's ID token now, empty while there is none. Any thread. Throws before
    /// Initialize.
    virtual std::string LocalUserIdToken() const = 0;
    virtual void SignOut() = 0;
};

struct AccountSignInConfiguration {
    std::string WebClientId;
    bool RequestEmail = false;
    bool RequestIdToken = false;
    bool UseGameSignIn = false;
    bool operator==(const AccountSignInConfiguration&) const = default;
};

class IAccountSignInPlugin {
public:
    virtual ~IAccountSignInPlugin() = default;
    virtual void Configure(const AccountSignInConfiguration& configuration) = 0;
};

}  // namespace TamselFramework::Network
