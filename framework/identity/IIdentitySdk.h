// The app-backend SDK that gives the player an identity on the maker's back end and delivers
// push messages, seen through the calls the identity manager makes. Its asynchronous calls
// complete on the SDK's own threads, and its two push events are raised there too.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/sdk/SdkFuture.h"

namespace TamselFramework::Network {

/// What the dependency check found; only Available means the SDK can run.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

/// A sign-in credential: the provider ("google.com", "apple.com") and its tokens.
struct Credential {
    std::string Provider;
    std::string IdToken;
    std::optional<std::string> AccessToken;
    std::string RawNonce;
};

struct UserProfile {
    std::string DisplayName;
};

class IUser {
public:
    virtual ~IUser() = default;
    virtual std::string UserId() const = 0;
    virtual std::string DisplayName() const = 0;
    /// The user's back-end ID token; `forceRefresh` asks for a freshly issued one.
    virtual Sdk::SdkFuture<std::string> TokenAsync(bool forceRefresh) = 0;
    virtual Sdk::SdkFuture<Sdk::SdkVoid> UpdateUserProfileAsync(const UserProfile& profile) = 0;
};

struct SignInResult {
    std::shared_ptr<IUser> User;
};

class IAuth {
public:
    virtual ~IAuth() = default;
    /// The signed-in user, or null. Any thread.
    virtual std::shared_ptr<IUser> CurrentUser() const = 0;
    virtual void SignOut() = 0;
    virtual Sdk::SdkFuture<SignInResult> SignInAnonymouslyAsync() = 0;
    /// The signed-in user, or null when the back end accepted no one.
    virtual Sdk::SdkFuture<std::shared_ptr<IUser>> SignInWithCredentialAsync(
        const Credential& credential) = 0;
};

struct PushNotification {
    std::string Title;
    std::string Body;
};

/// A pushed message: an optional notification part and a data map.
struct PushMessage {
    std::optional<PushNotification> Notification;
    std::map<std::string, std::string> Data;
};

class IMessaging {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;

    virtual ~IMessaging() = default;
    /// Whether the SDK registers for a push token when it starts.
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
    /// Handlers run on the SDK's thread. Each Add returns an id for its Remove.
    virtual int AddTokenReceived(TokenHandler handler) = 0;
    virtual void RemoveTokenReceived(int id) = 0;
    virtual int AddMessageReceived(MessageHandler handler) = 0;
    virtual void RemoveMessageReceived(int id) = 0;
};

class IIdentitySdk {
public:
    virtual ~IIdentitySdk() = default;
    /// Checks, and where it can fixes, what the SDK needs on the device.
    virtual Sdk::SdkFuture<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    /// The default authentication object; never null.
    virtual std::shared_ptr<IAuth> DefaultAuth() = 0;
    virtual IMessaging& Messaging() = 0;
    /// A credential of the platform game service's ID token, with an optional access token.
    virtual Credential GoogleCredential(const std::string& idToken,
                                        const std::optional<std::string>& accessToken) = 0;
};

}  // namespace TamselFramework::Network
