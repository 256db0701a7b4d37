// The identity back end: checks that the app-backend SDK can run, signs the player in
// (anonymously, with the platform game service's ID token, or with the Apple credential),
// fetches a fresh back-end ID token for the login, keeps the push registration token in the
// player preferences, and shows incoming push messages as notifications.
//
// Each operation returns at once and reports its outcome exactly once, on the main thread: the
// SDK's completions are handed to the main thread before anything is recorded, and an SDK that
// never answers ends the operation as a failure after Sdk::SDK_TIMEOUT. The push handlers are
// subscribed once, and the pushes they receive on the SDK's thread are handled on the main one.
//
//   FirebaseManager::Instance().SetToken([](FirebaseTaskState state) {
//       if (state == FirebaseTaskState::Success) Login(FirebaseManager::Instance().AuthToken());
//   });
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Scope.h"
#include "engine/Task.h"
#include "framework/identity/FirebaseTaskState.h"
#include "framework/identity/IIdentitySdk.h"
#include "framework/signin/IAppleSignIn.h"

namespace TamselFramework::Network {

class TamselFirebaseManager {
public:
    /// The player-preference key of the push registration token.
    static constexpr const char* FIRBASE_TOKEN = "FIREBASE_TOKEN";

    virtual ~TamselFirebaseManager();
    TamselFirebaseManager(const TamselFirebaseManager&) = delete;
    TamselFirebaseManager& operator=(const TamselFirebaseManager&) = delete;

    /// The SDK and Apple plugin that managers made from now on use; null restores the headless
    /// ones.
    static void SetSdk(std::shared_ptr<IIdentitySdk> sdk);
    static void SetApplePlugin(std::shared_ptr<IAppleSignInPlugin> plugin);

    /// `callback(true)` when the SDK can run. Subscribes the push handlers whatever the answer.
    void CheckAndFixDependencies(std::function<void(bool)> callback);
    void SignInGuest(std::function<void(FirebaseTaskState)> callback);
    /// Signs in with the platform sign-in's ID token, waiting up to 20 x 500 ms for it.
    void SignInGoogle(std::function<void(FirebaseTaskState)> callback);
    void SignInApple(std::function<void(bool)> callback);
    /// Fetches a freshly issued ID token into AuthToken.
    void SetToken(std::function<void(FirebaseTaskState)> callback);
    /// SetToken without a callback: the task faults with what went wrong.
    Engine::Task<void> SetTokenAsync();
    void SignOut();

    /// Turns on push-token registration and subscribes the push handlers, once.
    void InitMessage();
    /// Main thread. A new push registration token.
    void OnFcmTokenReceived(const std::string& token);
    /// Main thread. A pushed message: shown as a notification.
    void OnFcmMessageReceived(const PushMessage& message);

    /// The push registration token: the last one received, else the stored one.
    std::string FCMToken();

    std::shared_ptr<IAuth> Auth() const { return _auth; }
    std::shared_ptr<IUser> User() const { return _user; }
    void SetUser(std::shared_ptr<IUser> user) { _user = std::move(user); }
    const std::string& AuthToken() const { return _authToken; }

    /// When set, the dependency check signs out a user the SDK still holds from an earlier run.
    static bool NeedSignOut();
    static void SetNeedSignOut(bool value);

protected:
    /// Uses the SDK set by SetSdk (the headless one by default).
    TamselFirebaseManager();

    /// Called on the main thread when a new push registration token has arrived, before it is
    /// stored.
    virtual void TryUpdateFcmToken() = 0;

private:
    Engine::Task<void> CheckAndFixDependenciesRoutine(std::function<void(bool)> callback);
    Engine::Task<void> SignInGuestRoutine(std::function<void(FirebaseTaskState)> callback);
    Engine::Task<void> SignInGoogleRoutine(std::function<void(FirebaseTaskState)> callback);
    Engine::Task<void> SignInAppleRoutine(std::function<void(bool)> callback);
    Engine::Task<void> SetTokenRoutine(std::function<void(FirebaseTaskState)> callback);
    /// The authentication object, or a throw when no dependency check has found the SDK.
    std::shared_ptr<IAuth> RequireAuth() const;
    void Unsubscribe();

    std::shared_ptr<IIdentitySdk> _sdk;
    std::shared_ptr<IAppleSignInPlugin> _applePlugin;
    std::shared_ptr<IAuth> _auth;
    std::shared_ptr<IUser> _user;
    std::string _fcmToken;
    std::string _authToken;
    std::optional<int> _tokenSubscription;
    std::optional<int> _messageSubscription;
    // Read by the SDK's threads before they hand a push to the main thread.
    std::shared_ptr<std::atomic<bool>> _alive;
    // The routines die with the manager.
    Engine::Scope _routines;
};

}  // namespace TamselFramework::Network
