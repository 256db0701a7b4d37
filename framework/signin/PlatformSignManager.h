// Signs the player in to the platform game service and keeps the ID token it issues, which the
// identity back end exchanges for its own sign-in. The framework's single component, on an
// object named "TamselFramework.Network.PlatformSignManager (Singleton)" kept across scenes.
//
// The platform answers on its own thread; the answer is handed to the main thread before the
// token is stored and a callback runs, and exactly one callback runs: a platform that never
// answers ends as a failure after Sdk::SDK_TIMEOUT.
//
//   PlatformSignManager::Instance()->SignIn(PlatformSignManager::ESignType::ANDROID_GOOGLE,
//                                          [] { Signed(); }, [] { Failed(); });
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/common/SingleComponent.h"
#include "framework/identity/IIdentitySdk.h"
#include "framework/signin/IAppleSignIn.h"
#include "framework/signin/IPlatformGameService.h"
#include "framework/signin/IPlatformSign.h"

namespace TamselFramework::Network {

class PlatformSignManager final : public Common::SingleComponent<PlatformSignManager> {
public:
    static constexpr std::string_view FULL_TYPE_NAME =
        "TamselFramework.Network.PlatformSignManager";

    /// Which platform account to sign in with.
    enum class ESignType { ANDROID_GOOGLE = 0, IOS_APPLE = 1, IOS_GOOGLE = 2 };

    PlatformSignManager();
    ~PlatformSignManager() override;

    /// The platform service and account plugin the next Initialize uses; null restores the
    /// headless ones.
    static void SetSdk(std::shared_ptr<IPlatformGameService> service,
                       std::shared_ptr<IAccountSignInPlugin> accountPlugin);
    /// Where the Apple credentials come from; null restores the Android source, which has none.
    static void SetAppleCredentials(std::shared_ptr<IAppleCredentialSource> source);

    /// Makes a new sign-in back end and configures the platform service with it.
    void Initialize();
    /// Initialises on first use. ANDROID_GOOGLE and IOS_APPLE sign in to the platform game
    /// service; IOS_GOOGLE is refused with an error. Callbacks run on the main thread.
    void SignIn(ESignType signType, std::function<void()> successCallback,
                std::function<void()> failedCallback);
    /// Initialises on first use, then signs the platform account out. `Token` is kept.
    void SignOut();
    /// Token = the local user's ID token as the service has it now (empty while it has none).
    void TryGetToken();

    std::optional<Credential> TryGetAppleFirebaseCredential();
    std::optional<AppleIdCredential> TryGetAppleIdCredential();

    /// The ID token of the last successful sign-in or of the last TryGetToken.
    const std::string& Token() const { return _token; }

private:
    std::unique_ptr<IPlatformSign> _platformSign;
    std::string _token;
};

}  // namespace TamselFramework::Network
