// The app-backend SDK with no back end: what the identity manager runs on here. By default the
// dependency check finds the SDK available, sign-ins yield a user and the ID token is
// "headless-id-token", each at once. Tests script every answer (a value, a throw with or
// without a nested exception, completion on the SDK's own thread, later by hand, or never),
// read the record of calls, and raise the push events from any thread.
#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/identity/IIdentitySdk.h"
#include "framework/sdk/ScriptedCall.h"
#include "framework/sdk/SdkWorker.h"

namespace TamselFramework::Network {

class HeadlessIdentitySdk final : public IIdentitySdk {
public:
    HeadlessIdentitySdk();
    ~HeadlessIdentitySdk() override;

    Sdk::SdkFuture<DependencyStatus> CheckAndFixDependenciesAsync() override;
    std::shared_ptr<IAuth> DefaultAuth() override;
    IMessaging& Messaging() override;
    Credential GoogleCredential(const std::string& idToken,
                                const std::optional<std::string>& accessToken) override;

    // Scripts.
    Sdk::ScriptedCall<DependencyStatus>& Dependencies() { return _dependencies; }
    /// Whether a sign-in (anonymous or by credential) yields a user.
    Sdk::ScriptedCall<bool>& SignIns() { return _signIns; }
    Sdk::ScriptedCall<std::string>& IdTokens() { return _idTokens; }
    Sdk::ScriptedCall<Sdk::SdkVoid>& ProfileUpdates() { return _profileUpdates; }

    /// Signs a user in without a call, as if one was kept from an earlier run.
    void SetCurrentUser(const std::string& userId);

    // Push events, raised on the calling thread, or on the SDK's own thread.
    void RaiseTokenReceived(const std::string& token);
    void RaiseMessageReceived(const PushMessage& message);
    void RaiseTokenReceivedOnSdkThread(const std::string& token);
    void RaiseMessageReceivedOnSdkThread(const PushMessage& message);
    int TokenHandlerCount() const;
    int MessageHandlerCount() const;

    // Record.
    /// "CheckAndFixDependencies", "SignOut", "SignInAnonymously",
    /// "SignInWithCredential:<provider>", "Token:<forceRefresh>", "UpdateUserProfile:<name>",
    /// "TokenRegistrationOnInit:<enabled>".
    std::vector<std::string> Calls() const;
    std::vector<Credential> Credentials() const;
    /// Blocks until the SDK's thread has finished what was handed to it.
    void WaitIdle() { _worker.WaitIdle(); }
    std::thread::id SdkThread() const { return _worker.ThreadId(); }

private:
    class User;
    class Auth;
    class MessagingImpl;
    friend class User;
    friend class Auth;
    friend class MessagingImpl;

    void Record(std::string call);

    mutable std::mutex _mutex;
    std::vector<std::string> _calls;
    std::vector<Credential> _credentials;
    Sdk::ScriptedCall<DependencyStatus> _dependencies;
    Sdk::ScriptedCall<bool> _signIns;
    Sdk::ScriptedCall<std::string> _idTokens;
    Sdk::ScriptedCall<Sdk::SdkVoid> _profileUpdates;
    std::shared_ptr<Auth> _auth;
    std::unique_ptr<MessagingImpl> _messaging;
    // Last: its thread stops before the state it touches goes away.
    Sdk::SdkWorker _worker;
};

}  // namespace TamselFramework::Network
