// The login: from a cold start to a player signed in everywhere and logged in at the game-system
// service, in one call. Five steps run in order, each only after the one before succeeded:
//   1. the app-backend SDK's availability check,
//   2. the platform game-service sign-in,
//   3. the app-back-end sign-in with the platform's ID token,
//   4. a freshly issued app-back-end ID token,
//   5. the multi-channel lookup-login through the server connector (project code, country code,
//      operating-system code, app version and that ID token), at the build's server address.
// The first step that fails calls its own hook and Connect yields false; otherwise the login
// answer's result code decides. Step 5 leaves the token and the hub address with the connector
// and the hub client (even for a refused login); the login itself never connects the hub.
//
// A step whose callback never comes ends, after StepTimeout(), as that step's failure.
//
//   bool loggedIn = co_await IntegrationManager::Instance().Connect();
//
// Main thread only; each step resumes on it.
#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Task.h"
#include "framework/signin/PlatformSignManager.h"
#include "integration/wire/Messages.h"

namespace TamselFramework::Network {

class TamselIntegrationManager {
public:
    using ESignType = PlatformSignManager::ESignType;

    /// How long steps 1 to 4 wait for their callback. Longer than the platform services'
    /// own bounds, which answer a silent SDK with a failure first.
    static constexpr std::chrono::milliseconds STEP_TIMEOUT{120000};

    virtual ~TamselIntegrationManager() = default;
    TamselIntegrationManager(const TamselIntegrationManager&) = delete;
    TamselIntegrationManager& operator=(const TamselIntegrationManager&) = delete;

    /// True when the player is signed in everywhere and the lookup-login succeeded.
    Engine::Task<bool> Connect();
    /// True when the platform sign-in reported success.
    Engine::Task<bool> PlatformSignIn(ESignType signType);
    /// The lookup-login answer, or nothing when the call failed (logged as an error).
    Engine::Task<std::optional<::Integration::MultiChannelLookUpLoginResponse>>
    MultiChannelLookupLogin();

    /// The text as well-formed UTF-8: each ill-formed byte sequence (by the maximal-subpart
    /// rule; an encoded surrogate, say) becomes U+FFFD, the rest is kept unchanged.
    static std::string ToUTF8(std::string_view originalString);

    /// Replaces STEP_TIMEOUT for later steps (tests make it short).
    static void SetStepTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds StepTimeout();

protected:
    TamselIntegrationManager() = default;

    virtual void OnFirebaseCheckFailed() = 0;
    virtual void OnPlatformSignInFailed() = 0;
    virtual void OnFirebaseSignInFailed() = 0;
    virtual void OnFirebaseGetTokenFailed() = 0;
    virtual void OnGameServerSignInFailed() = 0;

private:
    Engine::Task<bool> FirebaseCheck();
    Engine::Task<bool> FirebaseSignIn(ESignType signType);
    Engine::Task<bool> FirebaseGetToken();
};

}  // namespace TamselFramework::Network
